/*
 * Makes two passes over the labels: the first finds the smallest local x scale, the second writes
 * it to x and y of each label that still exists.
 */
#include "game/gui/WKAnimatorTextScaleOrganizer.h"

#include <algorithm>

#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorTextScaleOrganizer, WKShowGuiTweenBase, FIELD(allTexts));

void WKAnimatorTextScaleOrganizer::Run() {
    if (allTexts.empty()) return;
    // Also a ceiling: scales of 1.2, 0.8 and 1 all become 0.8.
    float smallest = 1000;
    for (const Ref<TextLabel>& label : allTexts)
        if (label) smallest = std::min(smallest, label->GetTransform().GetLocalScale().x);
    // Only the screen axes count: the depth scale becomes 0.
    for (const Ref<TextLabel>& label : allTexts)
        if (label) label->GetTransform().SetLocalScale({smallest, smallest, 0});
}

}  // namespace stackora
