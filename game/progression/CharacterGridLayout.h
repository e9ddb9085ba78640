#pragma once
// Where the character screen puts its buttons: rows of three, the free characters
// first, then under a dotted line the paid ones; and how far the grid may scroll.
// Positions are local to the container that scrolls, whose resting y is 0.

#include <vector>

#include "engine/core/Math.h"

namespace stackora {

struct CharacterGridLayout {
    static constexpr int COLS_COUNT = 3;
    static constexpr float ICONS_DISTANCE_Y = 310;  // row pitch, and the columns' spacing
    static constexpr float FIRST_ROW_BELOW_BAND = 140;
    static constexpr float PAID_GAP = 200;          // from the free grid's end to the first paid row
    static constexpr float DOTTED_LINE_ABOVE_END = 55;

    // `topBorderY`: the lower edge of the top band, where the grid starts.
    static CharacterGridLayout Compute(int freeCount, int paidCount, float topBorderY);

    // The largest y the container may scroll to for a window `visibleHeight` tall between
    // the bands (never above the resting y `layerTopY`).
    float LayerBottomY(float visibleHeight, float layerTopY) const;

    std::vector<Vec2> freeButtons;  // by character id
    std::vector<Vec2> paidButtons;
    Vec2 dottedLine;
    // Row pitches the free grid takes, its closing step included (see Compute).
    int rowsCount = 0;
    float paidOffset = 0;  // height of the paid section
};

}  // namespace stackora
