/*
 * Animates two texts that fade in, stay and fade out while being held at a fixed height in the
 * play camera's view. Awake starts the fades, and LateUpdate repositions the texts after the
 * frame's updates. SetColor has to come before SetPower, which works out its brighter or darker
 * target from the counter's colour at that moment.
 */
#include "game/gameplay/PerfectEffect.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/gameplay/PlayState.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(PerfectEffect, Component, FIELD(label), FIELD(counterLabel), FIELD(gameCamera));

namespace {
Color Shifted(Color c, float by, float alpha) { return {c.r + by, c.g + by, c.b + by, alpha}; }
Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

void PlaceAt(TextLabel* text, float y) {
    if (text) text->GetTransform().SetLocalPosition({0, y, 0});
}
}  // namespace

void PerfectEffect::Awake() {
    if (!gameCamera)
        if (PlayState* play = PlayState::GetInstance()) gameCamera = play->GetGameCamera();
    for (TextLabel* text : {label.Get(), counterLabel.Get()}) {
        if (!text) continue;
        SetAlpha(*text, 0);
        TweenAlpha(*text, 1, 0.3f).SetEase(Ease::Linear);
        TweenAlpha(*text, 0, 0.4f).SetDelay(1).SetEase(Ease::Linear);
    }
    // Places the texts at once, without waiting for the first LateUpdate.
    FollowCamera();
}

void PerfectEffect::LateUpdate(float) { FollowCamera(); }

void PerfectEffect::FollowCamera() {
    float cameraY = gameCamera ? gameCamera->GetTransform().GetPosition().y : 0;
    // Subtracting the camera's height turns a world height into one relative to the view: with the
    // camera at 100 the label sits at -55 and the counter at -145.
    PlaceAt(label.Get(), 45 - cameraY);
    PlaceAt(counterLabel.Get(), -45 - cameraY);
}

void PerfectEffect::SetColor(Color shapeColor) {
    // A channel of 0.5 becomes 0.73 at night and 0.37 by day.
    float by = GameData::GetInstance().IsNightMode() ? 0.23f : -0.13f;
    for (TextLabel* text : {label.Get(), counterLabel.Get()})
        if (text) text->SetColor(Shifted(shapeColor, by, text->GetColor().a));
}

void PerfectEffect::SetPower(int power) {
    TextLabel* counter = counterLabel.Get();
    if (!counter) return;
    if (power < 2) {
        counter->SetText("");
        return;
    }
    counter->SetText("x" + std::to_string(power));
    Transform& t = counter->GetTransform();
    Tweens().ScaleLocal(t, 1.7f, 0.25f).SetDelay(0.4f);
    // The delay is 0.4 + 0.25, so the shrink back to normal size starts just as the swell ends.
    Tweens().ScaleLocal(t, 1, 0.25f).SetDelay(0.65f);
    // Only the red, green and blue change: the alpha belongs to the fades.
    float by = GameData::GetInstance().IsNightMode() ? 0.15f : -0.05f;
    Vec3 target = Rgb(Shifted(counter->GetColor(), by, 1));
    // The setter reads the alpha afresh at each step, so this tween and the fades can run side by
    // side on one colour.
    Tweens()
        .To<Vec3>(
            *counter, [counter] { return Rgb(counter->GetColor()); },
            [counter](Vec3 rgb) { counter->SetColor({rgb.x, rgb.y, rgb.z, counter->GetColor().a}); }, target, 0.25f)
        .SetDelay(0.4f)
        .SetEase(Ease::Linear);
}

}  // namespace stackora
