/*
 * Walks the tree depth first and finishes the tweens of each descendant, leaving those on the root
 * itself alone.
 */
#include "game/gui/CompleteTweensBelow.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

void CompleteTweensBelow(const SceneObject& root) {
    for (const auto& child : root.Children()) {
        Tweens().Complete(child->transform);
        // Tweens aimed at a component are completed separately from those on the transform.
        for (const auto& component : child->Components()) Tweens().Complete(*component);
        CompleteTweensBelow(*child);
    }
}

}  // namespace stackora
