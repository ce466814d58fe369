#include "engine/core/Resources.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace fb::engine {
namespace {

struct Picture {
    std::string path;
};
struct Tune {};

TEST(ResourcesTest, AMissingPathWarnsOnlyWhereItsKindOfResourceIsMade) {
    Resources::clearAll();
    test::LogCapture logs;
    Resources::provide<Picture>("Logo/",
                                [](const std::string& p) { return std::make_shared<Picture>(Picture{p}); });
    EXPECT_EQ("Logo/3", Resources::load<Picture>("Logo/3")->path);
    EXPECT_EQ(nullptr, Resources::load<Picture>("Clothe/clothe1"));
    EXPECT_EQ(1, logs.count("no resource at path: Clothe/clothe1"));
    // No tune is made in this run at all, as a headless run draws no picture: asking is no fault.
    EXPECT_EQ(nullptr, Resources::load<Tune>("Music/main"));
    EXPECT_EQ(1, logs.countAt(LogLevel::Warning));
    Resources::clearAll();
}

} // namespace
} // namespace fb::engine
