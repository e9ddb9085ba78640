/*
 * Builds tweens and setters for component properties on top of the running engine's TweenManager.
 * Whole values pass the component's own getter and setter to the manager, while alpha goes through
 * lambdas that read the current colour and write it back with a new alpha.
 */
#include "engine/tween/ComponentTweens.h"

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace stackora {

TweenManager& Tweens() { return Engine::Current().Tweens(); }

namespace {
// Every step rereads the colour, so a colour set by other code during the fade survives. A colour
// tween on the same target writes alpha too; whichever of the two was made later is applied last
// in an update.
template <class C>
TweenHandle AlphaOf(C& target, float alpha, float duration) {
    return Tweens().To<float>(
        target, [&target] { return target.GetColor().a; },
        [&target](float a) { target.SetColor(target.GetColor().WithAlpha(a)); }, alpha, duration);
}
}  // namespace

TweenHandle TweenColor(SpriteRenderer& sprite, Color end, float duration) {
    return Tweens().To(sprite, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, end, duration);
}

TweenHandle TweenAlpha(SpriteRenderer& sprite, float alpha, float duration) { return AlphaOf(sprite, alpha, duration); }

TweenHandle TweenColor(TextLabel& label, Color end, float duration) {
    return Tweens().To(label, &TextLabel::GetColor, &TextLabel::SetColor, end, duration);
}

TweenHandle TweenAlpha(TextLabel& label, float alpha, float duration) { return AlphaOf(label, alpha, duration); }

// Works on the material colour, so it can run beside a TweenAlpha of the same object without
// either overwriting the other's value.
TweenHandle TweenMaterialAlpha(Renderable& renderer, float alpha, float duration) {
    return Tweens().To<float>(
        renderer, [&renderer] { return renderer.GetMaterialColor().a; },
        [&renderer](float a) { renderer.SetMaterialColor(renderer.GetMaterialColor().WithAlpha(a)); }, alpha, duration);
}

TweenHandle TweenOrthographicSize(Camera& camera, float size, float duration) {
    return Tweens().To(camera, &Camera::GetOrthographicSize, &Camera::SetOrthographicSize, size, duration);
}

void SetAlpha(SpriteRenderer& sprite, float alpha) { sprite.SetColor(sprite.GetColor().WithAlpha(alpha)); }
void SetAlpha(TextLabel& label, float alpha) { label.SetColor(label.GetColor().WithAlpha(alpha)); }

}  // namespace stackora
