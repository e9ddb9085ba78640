#include "game/gui/WKAnimatorShowBlinkHint.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorShowBlinkHint, WKShowGuiTweenBase, FIELD(liveTime), FIELD(delay), FIELD(blinkPicture));

void WKAnimatorShowBlinkHint::Update(float dt) {
    delay -= dt;
    if (delay > 0) return;
    liveTime += dt;
    // The picture shows and hides by its renderer, so an object it shares keeps running.
    if (SpriteRenderer* picture = blinkPicture.Get()) picture->SetEnabled(liveTime - std::floor(liveTime) > 0.5f);
}

}  // namespace stackora
