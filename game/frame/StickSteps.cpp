/*
 * Turns stick positions into focus steps by remembering the direction held and a countdown to its
 * next repeat.
 */
#include "game/frame/StickSteps.h"

#include <cmath>

namespace stackora {

std::optional<FocusMove> StickSteps::Update(float x, float y, float dt) {
    bool sideways = std::fabs(x) >= std::fabs(y);
    float lean = sideways ? std::fabs(x) : std::fabs(y);
    if (lean < RELEASE) {
        held_.reset();
        return std::nullopt;
    }
    std::optional<FocusMove> way;
    if (lean >= PUSH) way = sideways ? (x < 0 ? FocusMove::Left : FocusMove::Right) : (y < 0 ? FocusMove::Up : FocusMove::Down);
    if (way && way != held_) {
        held_ = way;
        wait_ = FIRST_REPEAT;
        return way;
    }
    if (!held_ || way != held_) return std::nullopt;  // between the thresholds: neither pushed nor let go
    wait_ -= dt;
    if (wait_ > 0) return std::nullopt;
    // Adding instead of assigning keeps the overshoot: a wait of 0.01 less a dt of 0.03 leaves
    // -0.02, so the next is 0.16.
    wait_ += REPEAT;
    return held_;
}

}  // namespace stackora
