/*
 * Looks up the WKGuiObject when Run is called and hands it the delay; the length and curve of the
 * fade are not set here.
 */
#include "game/gui/WKAnimatorHideButtonAlpha.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/WKGuiObject.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorHideButtonAlpha, WKHideGuiTweenBase, FIELD(delay));

void WKAnimatorHideButtonAlpha::Run() {
    WKGuiObject* gui = Object().GetComponent<WKGuiObject>();
    if (!gui) {
        Log::Error(NOT_A_GUI_OBJECT_ERROR);
        return;
    }
    gui->RunHideWithAlphaAnim(delay);
}

}  // namespace stackora
