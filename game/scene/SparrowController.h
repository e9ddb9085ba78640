#pragma once
// A sparrow on the pedestal: it fidgets (pictures 0 to 12, once every 3 to 5 s) until
// the first shape of a run falls, then flaps away (pictures 13 to 20 in a loop) with
// `velocity` and never comes back. Runs on the engine's frame clock.
//
// Its object carries the WKFrameAnimation before this component, so that the flip-book
// has started when the sparrow sets its first range.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class WKFrameAnimation;

class SparrowController : public Component {
public:
    static constexpr int LAST_PERCHED_FRAME = 12;
    static constexpr int FIRST_FLYING_FRAME = 13, LAST_FLYING_FRAME = 20;
    static constexpr float LONGEST_TAKE_OFF_DELAY = 0.2f;

    void Start() override;
    void Update(float dt) override;
    // Only the first call counts: 0 to 0.2 s later the sparrow takes off.
    void FlyAway();

    bool waiting = true;
    Ref<WKFrameAnimation> frameAnimation;
    Vec3 velocity;  // units per second once flying; set in the resource
    float timeToAnim = 0;
    bool activated = false;

private:
    void PlayPerched();
    void TakeOff();

    float takeOffIn = -1;  // seconds until take-off; negative: none pending
};

}  // namespace stackora
