/*
 * Ties an object's removal to a tween's completion, checking a weak handle before it destroys
 * anything.
 */
#include "game/gameplay/EffectLifetime.h"

#include "engine/scene/Scene.h"

namespace stackora {

void DestroyOnComplete(const TweenHandle& tween, SceneObject& object) {
    Ref<SceneObject> doomed(&object);
    tween.OnComplete([doomed] {
        if (doomed) doomed->GetScene().Destroy(doomed.Get());
    });
}

}  // namespace stackora
