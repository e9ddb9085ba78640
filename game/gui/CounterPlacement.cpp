/*
 * Computes a counter's left edge from its text width and sets an object beside it.
 */
#include "game/gui/CounterPlacement.h"

#include "engine/render/TextLabel.h"
#include "engine/scene/Transform.h"

namespace stackora {

void PlaceLeftOfCounter(Transform& object, const TextLabel& counter, float gap) {
    const Transform& t = counter.GetTransform();
    const Transform* parent = t.GetParent();
    float parentX = parent ? parent->GetLocalPosition().x : 0;
    // Parent at 100, counter at 50 and text 80 wide give 70; a gap of 10 puts the object at 60.
    float left = parentX + t.GetLocalPosition().x - counter.GetPreferredWidth();
    Vec3 p = object.GetLocalPosition();
    object.SetLocalPosition({left - gap, p.y, p.z});
}

}  // namespace stackora
