#pragma once
// Touches and taps that tools (scripts, the monkey) give the game, in window pixels
// counted from the top-left corner with y down, as a screenshot reads them. They take
// the path of a player's touches and arrive at the start of the next frame.

#include <cstdint>

#include "engine/core/Math.h"

namespace stackora {

enum class TouchPhase { Down, Move, Up };

void InjectTouch(TouchPhase phase, int64_t finger, Vec2 windowPixel);
// The window pixel of a point of the virtual screen (1000 units wide, origin at the
// centre, y up), for what is not under the GUI camera (the overlay's buttons).
Vec2 VirtualToWindowPixel(Vec2 virtualPos);

}  // namespace stackora
