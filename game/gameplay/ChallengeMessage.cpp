/*
 * Plays the whole message from Awake: sets the text whose key a subclass gives, starts the fades
 * and the unfolding, and ties the object's destruction to the last fade.
 */
#include "game/gameplay/ChallengeMessage.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "game/gameplay/EffectLifetime.h"
#include "game/gameplay/ShrinkToWidth.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

STACKORA_COMPONENT(ChallengeMessage, Component, FIELD(text), FIELD(back));

namespace {
template <class T>
TweenHandle FadeInAndOut(T& target) {
    SetAlpha(target, 0);
    TweenAlpha(target, 1, 0.3f);
    // Both tweens are started now; the delay holds this one until 2.2 s, so the target has faded
    // out at 2.5 s.
    return TweenAlpha(target, 0, 0.3f).SetDelay(ChallengeMessage::SHOW_TIME);
}
}  // namespace

void ChallengeMessage::Awake() {
    TweenHandle last;
    for (SpriteRenderer* picture : Pictures())
        if (picture) last = FadeInAndOut(*picture);
    if (TextLabel* label = text.Get()) {
        label->SetText(WKStringManager::GetInstance().GetString(TextKey()));
        ShrinkToWidth(*label, MAX_TEXT_WIDTH);
        last = FadeInAndOut(*label);
    }
    Transform& t = GetTransform();
    t.SetLocalScale({1, 0, 1});
    Tweens().ScaleLocalY(t, 1, 0.4f);
    // The fades share the same timing, so the last one started can stand for all. With neither
    // picture nor text there is no tween to wait for, and the object goes at once.
    if (last.IsActive()) DestroyOnComplete(last, Object());
    else GetScene().Destroy(&Object());
}

}  // namespace stackora
