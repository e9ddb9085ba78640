#pragma once
// The main menu, over the idle play state: the best score, the upgrade button with the
// price and number of the next scene upgrade, the buttons to the other screens, the
// day/night switch and the leaderboard. A tap anywhere else on the play area starts an
// endless run. Its work is split over several files: the menu and its touches
// (MainMenuState.cpp), the upgrade button (MainMenuUpgradeButton.cpp), the characters
// button (MainMenuCharacterButton.cpp) and night mode (MainMenuNightMode.cpp).

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;
class TextLabel;
class Transform;
class WKButtonUpDownIcon;
class WKGuiObject;

class MainMenuState : public WKGameState {
public:
    // The live menu: set by Init, null once it is popped (or the stack is rebuilt).
    static MainMenuState* GetInstance() { return g_instance; }
    // A touch this close to the bottom edge of the screen never starts a run.
    static constexpr float BOTTOM_NO_PLAY_ZONE = 120;
    // The coins shop button sits this far left of the coin counter's left edge.
    static constexpr float STARS_SHOP_GAP = 40;

    void Init() override;
    bool OnMouseDown(Vec2 pos) override;
    // The play area: the middle of the screen, where no button or panel lies.
    std::optional<Vec2> GoOnPoint() const override { return Vec2{0, 0}; }
    void ForceUpdateLogic(float dt) override;
    void OnAndroidBackTouch() override;
    void Cleanup() override;
    void OnDestroy() override;

    void OnUpgradeTouch();
    void OnOptionsTouch();
    void OnChallengesTouch();
    void OnBoostersTouch();
    void OnStarsShopTouch();
    void OnCharactersTouch();
    void OnChangeNightMode();
    void OnTopTouch();
    void RunGame();
    void GoUpgrades();
    void ForceBuyUpgrade();
    void InitUpgradeButton();
    void HighlightUpgradeButton();
    void InitCharacterButton();
    // Runs the night-mode painters and sprite changers below `transform` (not on it).
    void RunPainter(Transform& transform);
    void KillTweensRunHideAnim();

    Ref<TextLabel> nextUpgradeCooldown;
    Ref<SceneObject> bestScoreText;
    Ref<SceneObject> bestScoreCrown;
    Ref<WKButtonUpDownIcon> buttonUpgrade;
    Ref<WKButtonUpDownIcon> buttonOptions;
    Ref<WKButtonUpDownIcon> buttonChallenges;
    Ref<WKButtonUpDownIcon> buttonCharacters;
    Ref<WKButtonUpDownIcon> buttonBoosters;
    Ref<WKGuiObject> buttonNightModeChanger;
    Ref<SceneObject> tapToStartLabel;
    bool transitionNow = false;
    Ref<SpriteRenderer> challengeMark;
    Ref<SpriteRenderer> upgradeMark;
    Ref<SpriteRenderer> charactersMark;
    Ref<TextLabel> bestScoreLabel;
    Ref<TextLabel> upgradePrice;
    Ref<SceneObject> priceGroup;
    Ref<SceneObject> iconUpgradeUp;
    Ref<TextLabel> upgradeNumber;
    Ref<SceneObject> buttonsGO;
    Ref<WKGuiObject> buttonStarsShop;
    // The leaderboard control, bound to OnTopTouch.
    Ref<WKGuiObject> buttonLeaderboard;

private:
    bool ChallengesBadgeHidden() const;
    void BindHandlers();
    void HideForFirstLaunch();
    // Whether a picture or text of any screen lies under the finger (Renderer::RenderersAt
    // over the GUI camera's layers; decorations that are no pointer targets don't count).
    bool UiElementUnderPointer(Vec2 pos) const;
    void PlaceStarsShopButton();
    // After the purchase's hop: the hide animations, the coin count-down, then GoUpgrades.
    void LeaveForUpgradeShow();
    // Activates or deactivates the object (of the component); nothing for none.
    static void SetShown(SceneObject* object, bool shown);
    static void SetShown(Component* component, bool shown);
    // A one-shot timer on this menu that calls `action` while the menu still exists.
    void After(float seconds, void (MainMenuState::*action)());

    static inline MainMenuState* g_instance = nullptr;
};

}  // namespace stackora
