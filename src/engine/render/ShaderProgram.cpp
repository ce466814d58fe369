/*
 * Builds a GL program from two shader sources and cleans up after itself on each failure.
 * compile() handles one stage and returns 0 when it fails; linkShaderProgram runs it twice, links
 * the results and hands the program to the caller, who then owns it.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

namespace fb::engine {

namespace {
unsigned compile(GLenum type, const std::string& source, const std::string& what) {
    const unsigned s = glCreateShader(type);
    const char* text = source.c_str();
    // A null length array means the text ends at its zero byte. GL copies it, so the string need
    // not outlive the call.
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // A longer driver message is cut to fit, with its closing zero.
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::error(what + ": " + (type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " shader did not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

unsigned linkShaderProgram(const std::string& vertexSource, const std::string& fragmentSource,
                           const std::string& what) {
    const unsigned vs = compile(GL_VERTEX_SHADER, vertexSource, what);
    // Skipped when the vertex stage failed, so a zero fs covers both failures.
    const unsigned fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, what) : 0;
    if (!fs) {
        if (vs) {
            glDeleteShader(vs);
        }
        return 0;
    }
    const unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Flagged for deletion; they go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::error(what + ": shaders did not link: " + log);
        // The attached shaders are already flagged, so this frees them as well.
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace fb::engine
