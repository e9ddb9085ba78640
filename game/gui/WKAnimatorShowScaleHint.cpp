/*
 * Update switches between two states by `anim`: while it is false, `delay` runs down to the next
 * wobble; while it is true, a sine of `liveTime` sets the scale until StopAnim ends it.
 */
#include "game/gui/WKAnimatorShowScaleHint.h"

#include <cmath>

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorShowScaleHint, WKShowGuiTweenBase, FIELD(liveTime), FIELD(delay), FIELD(anim),
                   FIELD(scaleOffset), FIELD(scaleStartValue));

namespace {
constexpr float WOBBLE_SPEED = 14;          // radians a second
constexpr float WOBBLE_ANGLE = 9.424778f;  // 3 pi: one and a half periods
constexpr float PAUSE_AFTER_WOBBLE = 1.5f;
}  // namespace

void WKAnimatorShowScaleHint::Update(float dt) {
    liveTime += dt;
    // Runs on during a wobble too, which has no effect because StopAnim sets it anew.
    delay -= dt;
    if (delay < 0 && !anim) StartAnim();
    if (!anim) return;
    SetScale(scaleStartValue + std::sin(liveTime * WOBBLE_SPEED) * scaleOffset);
    // After three half swings the sine is back near 0, so the reset to the start value hardly
    // shows.
    if (liveTime * WOBBLE_SPEED >= WOBBLE_ANGLE) StopAnim();
}

void WKAnimatorShowScaleHint::StartAnim() {
    if (anim) return;
    // With the clock at 0 the sine is 0 too, so the wobble sets out from `scaleStartValue`.
    liveTime = 0;
    anim = true;
}

void WKAnimatorShowScaleHint::StopAnim() {
    anim = false;
    delay = PAUSE_AFTER_WOBBLE;
    SetScale(scaleStartValue);
}

void WKAnimatorShowScaleHint::SetScale(float scale) { GetTransform().SetLocalScale({scale, scale, scale}); }

}  // namespace stackora
