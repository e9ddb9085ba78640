#pragma once
// The controller's left stick as steps of the menu focus, as the arrow keys give them:
// a push past PUSH is one step; held there it steps again after FIRST_REPEAT and then
// every REPEAT; it counts as pushed anew only once it came back inside RELEASE, so a
// stick that wavers round the threshold does not step twice.

#include <optional>

#include "game/frame/KeyFocus.h"

namespace stackora {

class StickSteps {
public:
    static constexpr float PUSH = 0.6f;
    static constexpr float RELEASE = 0.35f;
    static constexpr float FIRST_REPEAT = 0.45f;  // seconds
    static constexpr float REPEAT = 0.18f;

    // The step of this frame, if any, for the stick at (x, y) (-1..1, y down), `dt`
    // seconds after the last call. The stick leans the way of its larger deflection.
    std::optional<FocusMove> Update(float x, float y, float dt);

private:
    std::optional<FocusMove> held_;
    float wait_ = 0;
};

}  // namespace stackora
