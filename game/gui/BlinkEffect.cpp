/*
 * Creates the sparkle object and queues all its tweens in the constructor, in two halves of equal
 * length. Growth and fade-in fill the first half, and their delayed opposites the second. The
 * rotation spans both and carries the clean-up.
 */
#include "game/gui/BlinkEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/AssetNames.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKUtils.h"

namespace stackora {

namespace {
constexpr float HALF_LIFE = 0.3f;
constexpr float PEAK_ALPHA = 0.3f;
constexpr float TURN = 180;  // degrees over the whole life
}  // namespace

BlinkEffect::BlinkEffect(Transform& layer, Vec3 pos, float scale) {
    SceneObject* blink = WKUtils::CreateResource(AssetNames::COIN_BLINK, layer);
    if (!blink) return;  // logged by CreateResource
    Transform& t = blink->transform;
    t.SetLocalPosition(pos);
    // Starts at nothing, so the sparkle isn't seen at full size before the first tween step.
    t.SetLocalScale({0, 0, 0});
    SpriteRenderer* sprite = blink->GetComponent<SpriteRenderer>();

    Tweens().ScaleLocal(t, scale, HALF_LIFE).SetEase(Ease::Linear);
    // Waits out the growth: up from 0 to 0.3 s, down from 0.3 to 0.6 s.
    Tweens().ScaleLocal(t, 0, HALF_LIFE).SetDelay(HALF_LIFE).SetEase(Ease::Linear);
    if (sprite) {
        sprite->SetColor(WKConstants::TRANSPARENT_COLOR);
        TweenAlpha(*sprite, PEAK_ALPHA, HALF_LIFE).SetEase(Ease::Linear);
        TweenAlpha(*sprite, 0, HALF_LIFE).SetDelay(HALF_LIFE).SetEase(Ease::Linear);
    }
    // The picture may be gone before the turn ends, so the callback looks it up again through this
    // reference.
    Ref<SpriteRenderer> picture(sprite);
    Tweens().RotateLocal(t, TURN, 2 * HALF_LIFE).SetEase(Ease::Linear).OnComplete([picture] {
        if (SpriteRenderer* p = picture.Get()) p->GetScene().Destroy(p);
    });
}

}  // namespace stackora
