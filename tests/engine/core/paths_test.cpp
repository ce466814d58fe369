#include "engine/core/Paths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fb::engine {
namespace {

mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

// Sets a umask for the test's lifetime.
class UmaskFixture : public ::testing::Test {
protected:
    void SetUp() override { saved_ = ::umask(0); }
    void TearDown() override {
        ::umask(saved_);
        Paths::setDataDir("");
    }

private:
    mode_t saved_ = 0;
};

using PathsTest = UmaskFixture;

// Every folder made for the player's files is owner-only, the parents too, even under umask 000.
TEST_F(PathsTest, EveryFolderMadeForTheDataIsOwnerOnly) {
    test::TempDir dir;
    Paths::setDataDir(dir.file("a/b/c"));
    ASSERT_TRUE(Paths::ensureDataDir());
    for (const char* made : {"a", "a/b", "a/b/c"}) {
        EXPECT_EQ(0700u, modeOf(dir.file(made))) << made;
    }
    // A folder that was there already keeps its mode.
    ::chmod(dir.file("a").c_str(), 0755);
    Paths::setDataDir(dir.file("a/d/"));
    ASSERT_TRUE(Paths::ensureDataDir());
    EXPECT_EQ(0755u, modeOf(dir.file("a")));
    EXPECT_EQ(0700u, modeOf(dir.file("a/d")));
}

TEST_F(PathsTest, AFileWhereAFolderShouldBeIsNamed) {
    test::LogCapture log;
    test::TempDir dir;
    std::ofstream(dir.file("taken")) << "x";
    for (const std::string& wanted : {dir.file("taken"), dir.file("taken/deeper")}) {
        Paths::setDataDir(wanted);
        std::string why;
        EXPECT_FALSE(Paths::ensureDataDir(&why));
        EXPECT_EQ(dir.file("taken") + " is a file, not a folder", why);
    }
    EXPECT_TRUE(log.contains("is a file, not a folder"));
}

} // namespace
} // namespace fb::engine
