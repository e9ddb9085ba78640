#pragma once
// The hot-air balloon: it hangs where the scene put it until its bottom edge enters
// the top of the play camera's view, then sinks 20 units a second and comes to rest at
// y 150. A purchase show pauses it while it blinks. Runs on the engine's frame clock.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Camera;
class SpriteRenderer;

class AerostatController : public Component {
public:
    static constexpr float SINK_SPEED = 20;
    static constexpr float REST_Y = 150;

    void Awake() override;
    void Update(float dt) override;
    void PauseAnimation() { paused = true; }
    void ResumeAnimation() {
        paused = false;
        waiting = false;
    }

    bool paused = false;
    Ref<Camera> gameCamera;
    // Whose drawn bounds say when it shows: the sprite of its own object.
    Ref<SpriteRenderer> sprite;
    bool waiting = true;
};

}  // namespace stackora
