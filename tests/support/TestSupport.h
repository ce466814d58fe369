#pragma once
#include "engine/core/Log.h"

#include <functional>
#include <string>
#include <vector>

namespace fb::test {

// The sanitizer build runs every test several times slower; long soaks take a lighter setting there.
#ifdef FB_SANITIZE
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

// Captures log lines for the lifetime of the object (and keeps them off stderr).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& text) const;
    int count(const std::string& text) const;
    int countAt(engine::LogLevel level) const;
    const std::vector<std::pair<engine::LogLevel, std::string>>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    int sink_;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

// Polls `done` until it holds or `seconds` of wall time have passed; whether it held. For what
// another thread finishes (an audio device writing its file), never a fixed sleep.
bool waitUntil(const std::function<bool()>& done, double seconds = 10);

// A fresh, empty folder under the system temp folder, removed at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace fb::test
