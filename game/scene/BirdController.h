#pragma once
// A bird of a flock, or the airship: it waits where the scene put it until the play
// camera has climbed past `activationHeight`, then crosses the sky with `velocity`
// and never turns back. A purchase show pauses it while it blinks; resuming lets it
// fly at once, whatever the camera's height. Runs on the engine's frame clock.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Camera;
class WKFrameAnimation;

class BirdController : public Component {
public:
    void Awake() override;
    void Update(float dt) override;
    void PauseAnimation();
    void ResumeAnimation();

    bool paused = false;
    bool waiting = true;
    Ref<Camera> gameCamera;
    // The wing beats; the bird's own when the resource names none.
    Ref<WKFrameAnimation> frameAnimation;
    float startY = 0;            // set in the resource
    Vec3 velocity;               // units per second in the bird's own axes; set in the resource
    float activationHeight = 0;  // camera height at which it sets off; set in the resource
};

}  // namespace stackora
