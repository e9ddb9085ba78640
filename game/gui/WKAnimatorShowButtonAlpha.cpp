/*
 * Finds the WKGuiObject on its own object when Run is called and passes on the delay; the fade
 * itself is up to that component.
 */
#include "game/gui/WKAnimatorShowButtonAlpha.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/WKGuiObject.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorShowButtonAlpha, WKShowGuiTweenBase, FIELD(delay));

void WKAnimatorShowButtonAlpha::Run() {
    WKGuiObject* gui = Object().GetComponent<WKGuiObject>();
    if (!gui) {
        Log::Error(NOT_A_GUI_OBJECT_ERROR);
        return;
    }
    gui->RunShowWithAlphaAnim(delay);
}

}  // namespace stackora
