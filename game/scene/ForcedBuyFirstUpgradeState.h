#pragma once
// The first purchase, pressed on the player: opened by the main menu over itself when
// the water is affordable and nothing is bought yet. Its upgrade button is the only way
// on; the back key and touches elsewhere do nothing. The button closes this screen and
// hands over to the menu's own purchase.

#include <functional>

#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class SceneObject;
class TextLabel;
class WKGuiObject;

class ForcedBuyFirstUpgradeState : public WKGameState {
public:
    static constexpr float BUTTON_X = -270;
    static constexpr float CLOSE_DELAY = 0.3f;

    void Init() override;
    void UpdateLogic(float dt) override;
    void OnUpgradeTouch();

    Ref<WKGuiObject> buttonUpgrade;
    Ref<SceneObject> hintArrow;
    Ref<TextLabel> upgradePrice, upgradeNumber, tapToUpgradeText;

    // The main menu's OnUpgradeTouch, which starts the purchase. Filled by the menu once
    // at start-up; it stays for the whole program. While it is empty the touch is
    // logged and only closes this screen.
    static inline std::function<void()> mainMenuUpgradeTouch;
};

}  // namespace stackora
