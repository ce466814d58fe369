#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace fb::engine {
namespace {
struct LogState {
    std::FILE* file = nullptr;
    LogLevel echoLevel = LogLevel::Info;
    bool echo = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};
LogState& state() {
    static LogState s;
    return s;
}
} // namespace

const char* toString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::info(std::string_view m) {
    write(LogLevel::Info, m);
}
void Log::warning(std::string_view m) {
    write(LogLevel::Warning, m);
}
void Log::error(std::string_view m) {
    write(LogLevel::Error, m);
}

void Log::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    const std::string line(message);
    if (s.echo && level >= s.echoLevel) {
        std::fprintf(stderr, "[%s] %s\n", toString(level), line.c_str());
    }
    if (s.file) {
        std::fprintf(s.file, "[%s] %s\n", toString(level), line.c_str());
        std::fflush(s.file);
    }
    for (auto& [id, sink] : s.sinks) {
        sink(level, line);
    }
}

bool Log::openFile(const std::string& path) {
    closeFile();
    state().file = std::fopen(path.c_str(), "a");
    return state().file != nullptr;
}

void Log::closeFile() {
    if (state().file) {
        std::fclose(state().file);
        state().file = nullptr;
    }
}

void Log::setEchoLevel(LogLevel level) {
    state().echoLevel = level;
}
void Log::setEchoEnabled(bool enabled) {
    state().echo = enabled;
}

int Log::addSink(Sink sink) {
    const int id = state().nextSink++;
    state().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    state().sinks.erase(id);
}

} // namespace fb::engine
