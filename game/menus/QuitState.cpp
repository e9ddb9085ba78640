/*
 * Every control leads to one of two endings: Yes saves and asks the platform to quit, while the
 * others play the hide animation and pop the dialog when a timer runs out.
 */
#include "game/menus/QuitState.h"

#include <memory>

#include "engine/app/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gui/WKButtonUpDownText.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(QuitState, WKGameState, FIELD(buttonYes), FIELD(buttonNo), FIELD(buttonClose));

namespace {
constexpr float HIDE_TIME = 0.5f;
}

void QuitState::Init() {
    if (buttonYes) buttonYes->SetHandler([this] { OnYesTouch(); });
    // The cast gives both list elements the same pointer type, which the braced list needs.
    for (WKGuiObject* button : {static_cast<WKGuiObject*>(buttonNo.Get()), buttonClose.Get()})
        if (button) button->SetHandler([this] { OnNoTouch(); });
}

void QuitState::OnYesTouch() {
    GameData::GetInstance().Save();
    // The platform ends the frame loop in order (on phones and in browsers it owns it).
    Engine::Current().GetPlatform().Quit();
}

void QuitState::OnNoTouch() {
    if (closing) return;
    // Set before the timer is added: another touch within the 0.5 seconds would otherwise add a
    // second timer and ask for a second pop.
    closing = true;
    RunHideGuiTweens();
    AddUpdatable(std::make_shared<WKTimer>(
        [] {
            if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PopState();
        },
        HIDE_TIME, 1));
}

}  // namespace stackora
