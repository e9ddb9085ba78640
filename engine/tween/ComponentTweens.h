#pragma once
// Tweens of the engine's components: colours and alphas of sprites, labels and
// materials, and a camera's size. Each keeps the other colour channels as they are
// when it starts.

#include "engine/tween/TweenManager.h"

namespace stackora {

class SpriteRenderer;
class TextLabel;
class Renderable;
class Camera;

// The running engine's tween manager.
TweenManager& Tweens();

TweenHandle TweenColor(SpriteRenderer& sprite, Color end, float duration);
TweenHandle TweenAlpha(SpriteRenderer& sprite, float alpha, float duration);
TweenHandle TweenColor(TextLabel& label, Color end, float duration);
TweenHandle TweenAlpha(TextLabel& label, float alpha, float duration);
// The material colour multiplies the tint (trails fade this way).
TweenHandle TweenMaterialAlpha(Renderable& renderer, float alpha, float duration);
TweenHandle TweenOrthographicSize(Camera& camera, float size, float duration);

// Sets only the alpha, keeping the colour.
void SetAlpha(SpriteRenderer& sprite, float alpha);
void SetAlpha(TextLabel& label, float alpha);

}  // namespace stackora
