/*
 * Helpers that let tests wait on other threads, inspect log output and use throwaway folders. The
 * log and folder helpers do their setup in the constructor and undo it in the destructor, so a
 * test only has to keep the object in scope.
 */
#include "support/TestSupport.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace fb::test {

// The condition is tested before the clock, so it runs at least once even with zero seconds. The
// steady clock keeps the deadline unaffected by changes to the system time.
bool waitUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

LogCapture::LogCapture() {
    engine::Log::setEchoEnabled(false);
    // The sink holds this object's address, so the destructor has to remove it before lines_ goes
    // away.
    sink_ =
        engine::Log::addSink([this](engine::LogLevel l, const std::string& m) { lines_.emplace_back(l, m); });
}

LogCapture::~LogCapture() {
    engine::Log::removeSink(sink_);
    engine::Log::setEchoEnabled(true);
}

bool LogCapture::contains(const std::string& text) const {
    return count(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
int LogCapture::count(const std::string& text) const {
    int n = 0;
    for (const auto& [level, line] : lines_) {
        if (line.find(text) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

int LogCapture::countAt(engine::LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) {
        n += l.first == level;
    }
    return n;
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fastbreak-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so it needs a writable string.
    char* made = ::mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing a filesystem error out of
    // the destructor.
    std::filesystem::remove_all(path_, ec);
}

} // namespace fb::test
