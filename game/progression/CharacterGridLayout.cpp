#include "game/progression/CharacterGridLayout.h"

#include <algorithm>

namespace stackora {

namespace {
constexpr float COLUMN_X[CharacterGridLayout::COLS_COUNT] = {-310, 0, 310};

// Lays `count` buttons out in rows from `y` down; y steps one pitch after every full row.
void LayOutRows(int count, float& y, std::vector<Vec2>& out) {
    for (int k = 0; k < count; ++k) {
        out.push_back({COLUMN_X[k % CharacterGridLayout::COLS_COUNT], y});
        if (k % CharacterGridLayout::COLS_COUNT == CharacterGridLayout::COLS_COUNT - 1)
            y -= CharacterGridLayout::ICONS_DISTANCE_Y;
    }
}

int RowsOf(int count) { return (count + CharacterGridLayout::COLS_COUNT - 1) / CharacterGridLayout::COLS_COUNT; }
}  // namespace

CharacterGridLayout CharacterGridLayout::Compute(int freeCount, int paidCount, float topBorderY) {
    CharacterGridLayout grid;
    freeCount = std::max(freeCount, 0);
    paidCount = std::max(paidCount, 0);
    float y = topBorderY - FIRST_ROW_BELOW_BAND;
    LayOutRows(freeCount, y, grid.freeButtons);
    // One more step closes the free grid: freeCount / 3 + 1 steps in all.
    y -= ICONS_DISTANCE_Y;
    grid.dottedLine = {0, y + DOTTED_LINE_ABOVE_END};
    y -= PAID_GAP;
    LayOutRows(paidCount, y, grid.paidButtons);
    // Counted as the steps taken, so the last paid row can always be scrolled into view
    // (a free count that fills its last row takes a step more than its rows).
    grid.rowsCount = freeCount / COLS_COUNT + 1;
    grid.paidOffset = ICONS_DISTANCE_Y * RowsOf(paidCount) + PAID_GAP;
    return grid;
}

float CharacterGridLayout::LayerBottomY(float visibleHeight, float layerTopY) const {
    return std::max(layerTopY, paidOffset + ICONS_DISTANCE_Y * rowsCount - visibleHeight);
}

}  // namespace stackora
