/*
 * Checks the log file on disk: its permissions, its change to a second file when it grows too
 * long, and the cutting of huge lines. Each test opens a log in a temporary directory, writes
 * through Log and closes it before measuring sizes. Log and the umask are shared by the process,
 * so the fixture closes the file and restores the mask.
 */
#include "engine/core/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fb::engine {
namespace {

namespace fs = std::filesystem;

// If stat fails, the zeroed struct yields mode 0, which does not match the expected 0600.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

class LogFile : public ::testing::Test {
protected:
    // With an empty umask the file shows exactly the mode it was created with; a strict mask such
    // as 077 would hide a mode that is too wide.
    void SetUp() override { saved_ = ::umask(0); }
    void TearDown() override {
        Log::closeFile();
        ::umask(saved_);
    }
    test::LogCapture quiet; // keeps the lines off the terminal
    test::TempDir dir;

private:
    mode_t saved_ = 0;
};

TEST_F(LogFile, IsOwnerOnlyWhateverTheUmaskOrItsOldMode) {
    const std::string path = dir.file("fastbreak.log");
    ASSERT_TRUE(Log::openFile(path));
    Log::info("hello");
    EXPECT_EQ(0600u, modeOf(path));
    Log::closeFile();
    ::chmod(path.c_str(), 0666);
    // The mode passed when opening a file counts only on creation, so an existing file has to be
    // narrowed separately.
    ASSERT_TRUE(Log::openFile(path));
    EXPECT_EQ(0600u, modeOf(path));
}

// A long session, or many short ones, keep one file of about the limit and the one before it.
TEST_F(LogFile, KeepsToItsLimitWithOnePreviousFile) {
    const std::string path = dir.file("fastbreak.log");
    ASSERT_TRUE(Log::openFile(path));
    const std::string line(1000, 'x');
    for (int i = 0; i < 3000; ++i) { // about three limits' worth
        Log::info(line);
    }
    Log::info("last line");
    Log::closeFile();
    EXPECT_LE(fs::file_size(path), static_cast<std::uintmax_t>(Log::kFileLimit));
    // The switch happens between lines, so the older file may miss the limit by about a line; 2000
    // bytes leave room for the 1000 characters and their prefix.
    EXPECT_GT(fs::file_size(path + ".1"), static_cast<std::uintmax_t>(Log::kFileLimit) - 2000);
    EXPECT_LE(fs::file_size(path + ".1"), static_cast<std::uintmax_t>(Log::kFileLimit) + 2000);
    EXPECT_EQ(0600u, modeOf(path + ".1"));
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, text.find("last line"));

    // A file already past the limit (an older game's) is set aside when the game starts.
    std::ofstream(path, std::ios::trunc) << std::string(Log::kFileLimit + 10, 'o');
    ASSERT_TRUE(Log::openFile(path));
    Log::info("fresh");
    Log::closeFile();
    EXPECT_LT(fs::file_size(path), 100u);
    // The exact size shows that the old file was moved whole and replaced the .1 left by the first
    // part.
    EXPECT_EQ(static_cast<std::uintmax_t>(Log::kFileLimit + 10), fs::file_size(path + ".1"));
}

TEST_F(LogFile, AHugeLineKeepsItsStartAndSaysWhatWasCut) {
    const std::string path = dir.file("fastbreak.log");
    ASSERT_TRUE(Log::openFile(path));
    Log::error(std::string(10 * 1000 * 1000, 'z'));
    Log::closeFile();
    // The 100 bytes on top leave room for the line's prefix and the note about the cut.
    EXPECT_LT(fs::file_size(path), Log::kLineLimit + 100);
    ASSERT_EQ(1u, quiet.lines().size());
    EXPECT_NE(std::string::npos, quiet.lines()[0].second.find("more bytes)"));
}

} // namespace
} // namespace fb::engine
