/*
 * Picks a random size, delay and length once on waking, then leaves the whole run to tweens.
 * SetColor can be called separately and tints whichever of the two pictures exist.
 */
#include "game/gameplay/SnotController.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(SnotController, Component, FIELD(body), FIELD(circle));

void SnotController::Awake() {
    Random& rng = Random::Global();
    float scale = rng.Range(0.2f, 0.8f);
    GetTransform().SetLocalScale({scale, scale, scale});
    float delay = rng.Range(0.0f, 1.0f);
    float length = rng.Range(100.0f, 200.0f);
    if (SpriteRenderer* drop = circle.Get()) Tweens().MoveLocalY(drop->GetTransform(), -length, 4).SetDelay(delay);
    if (SpriteRenderer* stretch = body.Get()) {
        // Shares delay and duration with the drop to stay attached to it. For length 128 the scale
        // becomes 2 and the centre moves to -64, so the body spans 0 to -128, where the drop ends.
        Tweens().ScaleLocalY(stretch->GetTransform(), length / BODY_HEIGHT, 4).SetDelay(delay);
        Tweens().MoveLocalY(stretch->GetTransform(), -length / 2, 4).SetDelay(delay);
    }
}

void SnotController::SetColor(Color color) {
    for (SpriteRenderer* picture : {body.Get(), circle.Get()})
        if (picture) picture->SetColor(color);
}

}  // namespace stackora
