#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace fb::engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log: every line goes to stderr (from the echo level up), to the log file when one
// is open, and to any sinks (tests capture lines through a sink). A line longer than kLineLimit
// keeps its start and says how much was cut.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static constexpr std::size_t kLineLimit = 2000;

    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    static void write(LogLevel level, std::string_view message);

    // Appends to `path` (created owner-only). The file keeps to about kFileLimit bytes: past it,
    // the file becomes `path`.1 (replacing the one before) and a fresh one starts.
    static constexpr long kFileLimit = 1 << 20;
    static bool openFile(const std::string& path);
    static void closeFile();
    static void setEchoLevel(LogLevel level);
    static void setEchoEnabled(bool enabled);

    static int addSink(Sink sink);
    static void removeSink(int id);
};

const char* toString(LogLevel level);

} // namespace fb::engine
