#include "content/textures/NumberSheet.h"
#include "game/data/DataFixtures.h"
#include "game/data/LoadData.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

// The shirt numbers the table places must be the ones the drawn sheet holds.
TEST(NumberSheetTest, TableOffsetsPickTheCellsOfTheDrawnSheet) {
    test::loadAuthoredTables();
    for (int n = 0; n < LoadData::NumberCount; ++n) {
        const glm::vec2 drawn = content::NumberSheetLayout::offset(n);
        EXPECT_NEAR(drawn.x, LoadData::numberOffsetX[n], 1e-5f) << n;
        EXPECT_NEAR(drawn.y, LoadData::numberOffsetY[n], 1e-5f) << n;
        const glm::vec2 mirrored = content::NumberSheetLayout::mirrorOffset(n);
        EXPECT_NEAR(mirrored.x, LoadData::numberMirrorOffsetX[n], 1e-5f) << n;
        EXPECT_NEAR(mirrored.y, LoadData::numberMirrorOffsetY[n], 1e-5f) << n;
    }
}

} // namespace
} // namespace fb
