#pragma once
// The water around the pedestal: two wave layers scroll in opposite directions at 25
// units a second, repeating every wave length (a nineteenth of the front layer's
// width), and bob 4 units in opposite phase. The ground around it shows only once the
// lose animation zooms the camera out. Runs on the engine's frame clock.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;

class WaterController : public Component {
public:
    static constexpr int WAVES_PER_LAYER = 19;

    void Awake() override;
    void Update(float dt) override;
    // Shows the left, right and bottom ground; the scale itself is not needed.
    void SetCameraScale(float scale);

    Ref<SpriteRenderer> frontLayer, backLayer;
    Ref<SceneObject> physics;  // the water's trigger
    float liveTime = 0;
    float waveSize = 0;
    static constexpr float frontVelocity = 25, backVelocity = -25;
    float backLayerY = 0, frontLayerY = 0;
    Ref<SpriteRenderer> leftGround, rightGround, bottomGround;
    static constexpr float sinAmplitude = 4;
};

}  // namespace stackora
