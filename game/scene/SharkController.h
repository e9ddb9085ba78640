#pragma once
// The shark: over and over it rises from the deep on a random side, rests a second just
// under the surface and swims out of the view on the other side. Its moves are tweens,
// so they run on the engine's frame clock. The picture faces left.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace stackora {

class SharkController : public Component {
public:
    static constexpr float SURFACE_Y = -630;  // where it rests
    static constexpr float PARKED_Y = -680;   // where a purchase show holds it
    static constexpr float SIDE_X = 700;      // outside the view
    static constexpr float DEPTH = 100;       // how much deeper it comes in and leaves

    // The first crossing begins 3 s after it appears. In Start, not Awake: whoever
    // creates it puts it at the origin once it is awake.
    void Start() override { RunAnimation(3); }
    // One crossing that begins `delay` seconds from now; the next follows 5 s after it left.
    void RunAnimation(float delay);
    // Stops where it is and holds it at (100, -680), facing left, the way it will leave.
    void PauseMovingAnimation();
    // Half a second later it leaves to the left; a new crossing begins 3 s after that.
    void ResumeMovingAnimation();

    bool paused = false;
    Vec3 origPos;  // the rest point of the crossing under way
};

}  // namespace stackora
