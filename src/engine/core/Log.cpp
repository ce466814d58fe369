/*
 * Funnels each message through write, which cuts it to the line limit and then hands it to stderr,
 * to the open file and to the sinks, in that order. Level, path, byte count and sinks share one
 * function-local static, built on first use, so logging also works while other statics are being
 * set up. The byte count decides when writeToFile closes the file and lets openLogFile rotate it.
 * No lock guards the shared state.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fb::engine {
namespace {
struct LogState {
    std::FILE* file = nullptr;
    std::string path;
    long fileBytes = 0;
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

namespace {
// Owner-only, appending; the previous file takes over when this one is past the limit.
std::FILE* openLogFile(const std::string& path, long& bytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && st.st_size >= Log::kFileLimit) {
        std::rename(path.c_str(), (path + ".1").c_str());
    }
    // The mode here counts only when the file is created; fchmod then gives an existing file the
    // same mode. O_CLOEXEC keeps the descriptor out of programs started by exec.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return nullptr;
    }
    ::fchmod(fd, 0600);
    // Counting resumes from what the file already holds: one opened at 1,000,000 bytes has 48,576
    // left before it reaches the limit of 1,048,576.
    bytes = ::fstat(fd, &st) == 0 ? static_cast<long>(st.st_size) : 0;
    std::FILE* f = ::fdopen(fd, "a");
    if (!f) {
        ::close(fd);
    }
    return f;
}

void writeToFile(LogState& s, LogLevel level, const std::string& line) {
    // Needs an open file. The size is tested before writing, so the last line may carry the file
    // past the limit.
    if (s.fileBytes >= Log::kFileLimit) {
        std::fclose(s.file);
        s.file = openLogFile(s.path, s.fileBytes);
        // The file stays null after a failed reopen, so write skips it from then on while echo and
        // sinks carry on.
        if (!s.file) {
            return;
        }
    }
    const int n = std::fprintf(s.file, "[%s] %s\n", toString(level), line.c_str());
    std::fflush(s.file);
    s.fileBytes += n > 0 ? n : 0;
}
} // namespace

void Log::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    std::string line(message.substr(0, kLineLimit));
    if (message.size() > kLineLimit) {
        // A message of 2500 bytes becomes its first 2000 followed by "... (500 more bytes)".
        line += "... (" + std::to_string(message.size() - kLineLimit) + " more bytes)";
    }
    if (s.echo && level >= s.echoLevel) {
        std::fprintf(stderr, "[%s] %s\n", toString(level), line.c_str());
    }
    if (s.file) {
        writeToFile(s, level, line);
    }
    for (auto& [id, sink] : s.sinks) {
        sink(level, line);
    }
}

bool Log::openFile(const std::string& path) {
    closeFile();
    LogState& s = state();
    s.file = openLogFile(path, s.fileBytes);
    s.path = s.file ? path : std::string();
    return s.file != nullptr;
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
    // Ids count up and are not reused, so a stale id cannot remove a newer sink.
    const int id = state().nextSink++;
    state().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    state().sinks.erase(id);
}

} // namespace fb::engine
