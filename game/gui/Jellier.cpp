/*
 * Drives a picture's scale with a fading sine and ends itself when the angle reaches the limit or
 * the picture is gone. Init must come first, as it records the scale to settle at.
 */
#include "game/gui/Jellier.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace stackora {

STACKORA_COMPONENT(Jellier, WKSceneObject, FIELD(obj), FIELD(jellyScale), FIELD(speed), FIELD(origScale));

namespace {
constexpr float WOBBLE_ANGLE = 9.424778f;  // 3 pi: one and a half periods
}

void Jellier::Init(SpriteRenderer* ob, float wobbleSpeed, float scale) {
    obj = Ref<SpriteRenderer>(ob);
    speed = wobbleSpeed;
    jellyScale = scale;
    if (ob) origScale = ob->GetTransform().GetLocalScale().x;
}

void Jellier::UpdateLogic(float dt) {
    WKSceneObject::UpdateLogic(dt);
    // The base update may have ended the wobble.
    if (killed) return;
    SpriteRenderer* sprite = obj.Get();
    if (!sprite) {
        KillObject();
        return;
    }
    Transform& t = sprite->GetTransform();
    float angle = liveTime * speed;
    if (angle >= WOBBLE_ANGLE) {
        t.SetLocalScale({origScale, origScale, origScale});
        KillObject();
        return;
    }
    // With scale 0.3 and original scale 1, at angle pi/2 the fade is 5/6, so a is 0.25: x becomes
    // 1.25 and y 0.75.
    float a = std::sin(angle) * jellyScale * (WOBBLE_ANGLE - angle) / WOBBLE_ANGLE;
    t.SetLocalScale({origScale + a, origScale - a, t.GetLocalScale().z});
}

void Jellier::OnDead() {
    if (!IsBeingDestroyed()) GetScene().Destroy(this);
}

}  // namespace stackora
