#pragma once
// "Are you sure you want to exit?": opened by the main menu's back key. Yes saves and
// ends the program through the platform's orderly quit; No, the close button and the
// back key close the dialog, once.

#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class WKButtonUpDownText;
class WKGuiObject;

class QuitState : public WKGameState {
public:
    void Init() override;
    void OnYesTouch();
    // Ignored once closing has started.
    void OnNoTouch();
    void OnAndroidBackTouch() override { OnNoTouch(); }

    Ref<WKButtonUpDownText> buttonYes;
    Ref<WKButtonUpDownText> buttonNo;
    Ref<WKGuiObject> buttonClose;
    bool closing = false;
};

}  // namespace stackora
