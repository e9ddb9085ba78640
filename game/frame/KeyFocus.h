#pragma once
// Which button the keys move the focus to. Buttons are boxes in window pixels (y down);
// the arrows go to the nearest box that lies that way, Tab and Shift-Tab through them
// in reading order (top to bottom, then left to right), wrapping round.

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace stackora {

enum class FocusMove { Left, Right, Up, Down, Next, Previous };

// The index in `boxes` the focus moves to from `current` (none: nothing has focus yet,
// and any move takes the box nearest `start` for an arrow, the first in reading order
// for Tab, the last for Shift-Tab). None when there is no box; an arrow that finds
// none that way leaves it at `current`.
std::optional<size_t> MoveFocus(const std::vector<Rect>& boxes, std::optional<size_t> current, FocusMove move,
                                Vec2 start);

}  // namespace stackora
