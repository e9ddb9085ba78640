// Where the character screen puts its buttons and how far its grid scrolls.

#include <gtest/gtest.h>

#include <vector>

#include "game/progression/CharacterGridLayout.h"

using namespace stackora;

namespace {

constexpr float TOP = 500;  // the lower edge of the top band

TEST(CharacterGridLayout, PutsThreeAPieceFreeFirstAndThePaidOnesUnderTheLine) {
    struct Case {
        const char* what;
        int freeCount, paidCount;
        std::vector<std::pair<int, Vec2>> free, paid;  // index, position
        float line;
        int rows;
        float paidOffset;
    };
    // Rows 310 apart from 140 below the band; a step closes the free grid (f / 3 + 1 in
    // all), the line 55 above where it ends, the paid rows from 200 further down.
    const std::vector<Case> cases = {
        {"the catalogue", 30, 12,
         {{0, {-310, 360}}, {1, {0, 360}}, {2, {310, 360}}, {3, {-310, 50}}, {29, {310, 360 - 9 * 310}}},
         {{0, {-310, 360 - 3410 - 200}}, {11, {310, 360 - 3410 - 200 - 930}}},
         360 - 3410 + 55, 11, 310 * 4 + 200},
        {"a short last row", 4, 2,
         {{3, {-310, 50}}},
         {{0, {-310, 360 - 620 - 200}}, {1, {0, 360 - 620 - 200}}},
         360 - 620 + 55, 2, 310 + 200},
        {"nothing to buy", 1, 0, {{0, {-310, 360}}}, {}, 360 - 310 + 55, 1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterGridLayout grid = CharacterGridLayout::Compute(c.freeCount, c.paidCount, TOP);
        ASSERT_EQ(grid.freeButtons.size(), size_t(c.freeCount));
        ASSERT_EQ(grid.paidButtons.size(), size_t(c.paidCount));
        for (auto [k, at] : c.free) EXPECT_EQ(grid.freeButtons[k], at) << "free " << k;
        for (auto [k, at] : c.paid) EXPECT_EQ(grid.paidButtons[k], at) << "paid " << k;
        EXPECT_EQ(grid.dottedLine, (Vec2{0, c.line}));
        EXPECT_EQ(grid.rowsCount, c.rows);
        EXPECT_EQ(grid.paidOffset, c.paidOffset);
    }
}

// Scrolled as far as it goes, the lowest button is whole above the bottom band, and a
// grid that fits the window doesn't scroll at all.
TEST(CharacterGridLayout, ScrollsJustFarEnoughToShowTheLastRow) {
    constexpr float HALF_BUTTON = 130, LAYER_TOP = -40, WINDOW = 1300;
    for (int freeCount : {28, 29, 30, 31})
        for (int paidCount : {1, 12}) {
            SCOPED_TRACE(testing::Message() << freeCount << " free, " << paidCount << " paid");
            CharacterGridLayout grid = CharacterGridLayout::Compute(freeCount, paidCount, TOP);
            float lowest = grid.paidButtons.back().y;
            float scrolled = grid.LayerBottomY(WINDOW, LAYER_TOP);
            EXPECT_GE(lowest - HALF_BUTTON + scrolled, TOP - WINDOW);
            EXPECT_LE(lowest - HALF_BUTTON + scrolled, TOP - WINDOW + CharacterGridLayout::ICONS_DISTANCE_Y);
        }
    EXPECT_EQ(CharacterGridLayout::Compute(2, 0, TOP).LayerBottomY(WINDOW, LAYER_TOP), LAYER_TOP);
}

}  // namespace
