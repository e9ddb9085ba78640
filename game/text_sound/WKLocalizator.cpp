/*
 * Looks up a text, puts it on the label beside this component and scales the object down if the
 * result is too wide.
 */
#include "game/text_sound/WKLocalizator.h"

#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

STACKORA_COMPONENT(WKLocalizator, WKShowGuiTweenBase, FIELD(textID), FIELD(maxWidth));

void WKLocalizator::Run() {
    TextLabel* label = Object().GetComponent<TextLabel>();
    if (!label) {
        Log::Error("object has no text component");
        return;
    }
    label->SetText(WKStringManager::GetInstance().GetString(textID));
    float width = label->GetPreferredWidth();
    if (width > maxWidth) {
        // A label 500 wide with maxWidth 400 gets scale 0.8. It replaces the x and y scale instead
        // of multiplying them.
        float scale = maxWidth / width;
        Vec3 s = GetTransform().GetLocalScale();
        GetTransform().SetLocalScale({scale, scale, s.z});
    }
}

}  // namespace stackora
