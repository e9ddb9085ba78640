#pragma once
// A fish that wanders under the water: straight legs of 100 to 500 units at a constant
// 1/0.006 units a second, turned along its way and never upside down. The picture
// faces right. Runs on the engine's frame clock.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace stackora {

class FishController : public Component {
public:
    static constexpr float SECONDS_PER_UNIT = 0.006f;
    static constexpr float SHORTEST_LEG = 100, LONGEST_LEG = 500;

    // Sets off from (200, -710). In Start, not Awake: whoever creates it puts it at the
    // origin once it is awake.
    void Start() override;
    void Update(float dt) override;
    void StopMovingAnimation() { paused = true; }
    void ResumeMovingAnimation() { paused = false; }
    // Anywhere across the width, between 30 units above the screen's bottom and y -650.
    static Vec3 RandomPos();
    void InitOrientation();
    void InitNewMovingGoal();

    Vec3 from, to;
    float moveTime = 0;
    float liveTime = 0;
    bool paused = false;
};

}  // namespace stackora
