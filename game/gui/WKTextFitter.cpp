/*
 * Compares the label's preferred width with maxWidth and sets a smaller scale if it is wider: 1250
 * against 1000 gives 0.8 for x and y, while z is kept.
 */
#include "game/gui/WKTextFitter.h"

#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKTextFitter, Component, FIELD(maxWidth));

void WKTextFitter::Fit() {
    TextLabel* label = Object().GetComponent<TextLabel>();
    if (!label) return;
    float width = label->GetPreferredWidth();
    if (width <= maxWidth) return;
    float scale = maxWidth / width;
    Vec3 s = GetTransform().GetLocalScale();
    GetTransform().SetLocalScale({scale, scale, s.z});
}

}  // namespace stackora
