/*
 * Fades a label and an icon in and out while the whole object pops up from zero scale, then
 * destroys the object when the last fade ends. Awake starts all of this by itself; SetText only
 * changes the label.
 */
#include "game/gameplay/CoinsEffect.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "game/gameplay/EffectLifetime.h"

namespace stackora {

STACKORA_COMPONENT(CoinsEffect, Component, FIELD(label), FIELD(coinIcon));

void CoinsEffect::Awake() {
    TweenHandle last;
    if (TextLabel* text = label.Get()) {
        SetAlpha(*text, 0);
        TweenAlpha(*text, 1, 0.2f);
        // Both fade-outs end at 0.5 + 0.5 = 1 s, so whichever handle is kept last marks the end.
        last = TweenAlpha(*text, 0, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    }
    if (SpriteRenderer* coin = coinIcon.Get()) {
        coin->SetColor({1, 1, 1, 0});
        TweenAlpha(*coin, 1, 0.2f);
        last = TweenAlpha(*coin, 0, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    }
    Transform& t = GetTransform();
    t.SetLocalScale({0, 0, 0});
    Tweens().ScaleLocal(t, 1.7f, 0.3f).SetEase(Ease::OutBack);
    // With neither a label nor an icon no fade was started, so nothing would ever complete; the
    // object is destroyed at once instead.
    if (last.IsActive()) DestroyOnComplete(last, Object());
    else GetScene().Destroy(&Object());
}

void CoinsEffect::SetText(int coins) {
    if (TextLabel* text = label.Get()) text->SetText("+" + std::to_string(coins));
}

}  // namespace stackora
