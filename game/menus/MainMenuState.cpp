// MainMenuState: building the menu, tap to play, the buttons to other screens and the
// coins shop button's place.

#include "game/menus/MainMenuState.h"

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/States.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gameplay/PlayState.h"
#include "game/gui/CounterPlacement.h"
#include "game/gui/WKAnimatorShowScaleHint.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/menus/AdsManager.h"
#include "game/menus/GameAnalytics.h"
#include "game/menus/MainMenuTransitions.h"
#include "game/menus/OptionsState.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/DailyChallengePicks.h"
#include "game/progression/GameData.h"
#include "game/scene/ForcedBuyFirstUpgradeState.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

// Members left out of this list, such as transitionNow, start from their initialisers in the
// header.
STACKORA_COMPONENT(MainMenuState, WKGameState, FIELD(nextUpgradeCooldown), FIELD(bestScoreText),
                   FIELD(bestScoreCrown), FIELD(buttonUpgrade), FIELD(buttonOptions), FIELD(buttonChallenges),
                   FIELD(buttonCharacters), FIELD(buttonBoosters), FIELD(buttonNightModeChanger),
                   FIELD(tapToStartLabel), FIELD(challengeMark), FIELD(upgradeMark), FIELD(charactersMark),
                   FIELD(bestScoreLabel), FIELD(upgradePrice), FIELD(priceGroup), FIELD(iconUpgradeUp),
                   FIELD(upgradeNumber), FIELD(buttonsGO), FIELD(buttonStarsShop), FIELD(buttonLeaderboard));

namespace {

// Some kinds of button take touches while hidden; a hidden one must not.
void HideButton(WKGuiObject* button) {
    if (!button) return;
    button->Object().SetActive(false);
    button->inputEnabled = false;
}

// Walks the whole tree under the object but leaves tweens on the object itself running.
void KillTweensBelow(const SceneObject& object) {
    for (const auto& child : object.Children()) {
        Tweens().KillAllOn(*child);
        KillTweensBelow(*child);
    }
}

// The forced first purchase buys through the live menu's own upgrade touch. The hook is
// defined (through the header above) before this in this file, so it is initialised
// before it is filled here.
[[maybe_unused]] const bool forcedPurchaseHooked = [] {
    // The menu is looked up when the hook is called, not when it is filled: at program start no
    // menu exists yet.
    ForcedBuyFirstUpgradeState::mainMenuUpgradeTouch = [] {
        if (MainMenuState* menu = MainMenuState::GetInstance()) menu->OnUpgradeTouch();
        else Log::Error("forced first upgrade: no main menu is live; nothing is bought");
    };
    return true;
}();

}  // namespace

void MainMenuState::Init() {
    g_instance = this;
    // The options screen turns the gear of whichever menu is live when it closes.
    OptionsState::menuOptionsButton = [] {
        // Captures nothing and asks for the live menu at each call, so the hook stays usable after
        // this menu is gone. It gives null when there is no menu or no options button.
        MainMenuState* menu = GetInstance();
        return menu && menu->buttonOptions ? &menu->buttonOptions->Object() : nullptr;
    };
    GameData& data = GameData::GetInstance();
    if (ChallengesBadgeHidden()) SetShown(challengeMark.Get(), false);
    InitUpgradeButton();
    BindHandlers();
    if (bestScoreLabel) bestScoreLabel->SetText(std::to_string(data.GetBestScore()));
    if (data.NeedShowTutorial()) HideForFirstLaunch();
    // An affordable upgrade takes precedence over the challenges badge, which is hidden here
    // whatever ChallengesBadgeHidden said. With no upgrade bought yet the purchase is forced, and
    // the check for a new character is left out on that path.
    if (data.CanBuyUpgrade()) {
        if (data.GetUpgradesPurchased() == 0) ForceBuyUpgrade();
        else data.CheckNewCharacterUnlocked();
        SetShown(challengeMark.Get(), false);
    } else {
        data.CheckNewCharacterUnlocked();
    }
    SetShown(charactersMark.Get(), false);
    InitCharacterButton();
    UpdateLogic(0);
    SetShown(bestScoreCrown.Get(), true);
    SetShown(bestScoreText.Get(), true);
}

void MainMenuState::SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void MainMenuState::SetShown(Component* component, bool shown) {
    if (component) SetShown(&component->Object(), shown);
}

void MainMenuState::Cleanup() {
    // A newer menu may have run Init before this one is destroyed; clearing without the test would
    // wipe out the newer menu's entry. The test also makes a second call harmless, as OnDestroy
    // comes here too.
    if (g_instance == this) g_instance = nullptr;
}

void MainMenuState::OnDestroy() { Cleanup(); }

// One reason is enough to hide the badge. With a best score above 0, challenges left and none
// played, it can first show once GamesPlayed is 5.
bool MainMenuState::ChallengesBadgeHidden() const {
    const GameData& data = GameData::GetInstance();
    return data.GetChallengesCompleted() == NORMAL_CHALLENGE_COUNT || data.GetBestScore() == 0 ||
           data.challengePlayed || data.GamesPlayed() <= 4;
}

void MainMenuState::BindHandlers() {
    // The handler is captured by value, since the stored function outlives this call and its
    // parameters.
    auto bind = [this](WKGuiObject* button, void (MainMenuState::*handler)()) {
        // The buttons belong to this menu's tree and go with it.
        if (button) button->SetHandler([this, handler] { (this->*handler)(); });
    };
    bind(buttonUpgrade.Get(), &MainMenuState::OnUpgradeTouch);
    bind(buttonOptions.Get(), &MainMenuState::OnOptionsTouch);
    bind(buttonChallenges.Get(), &MainMenuState::OnChallengesTouch);
    bind(buttonBoosters.Get(), &MainMenuState::OnBoostersTouch);
    bind(buttonStarsShop.Get(), &MainMenuState::OnStarsShopTouch);
    bind(buttonNightModeChanger.Get(), &MainMenuState::OnChangeNightMode);
    bind(buttonCharacters.Get(), &MainMenuState::OnCharactersTouch);
    bind(buttonLeaderboard.Get(), &MainMenuState::OnTopTouch);
}

// A first launch shows only the best score and the hint: the player learns to play first.
void MainMenuState::HideForFirstLaunch() {
    std::initializer_list<WKGuiObject*> buttons = {
        buttonUpgrade.Get(),    buttonChallenges.Get(), buttonOptions.Get(), buttonNightModeChanger.Get(),
        buttonCharacters.Get(), buttonStarsShop.Get(),  buttonBoosters.Get(), buttonLeaderboard.Get()};
    for (WKGuiObject* button : buttons) HideButton(button);
}

// Starts a run only when every test lets the tap through: no button took it, it is above the
// bottom zone, no picture or text lies under it, and the menu isn't leaving already. True means
// the touch is used up.
bool MainMenuState::OnMouseDown(Vec2 pos) {
    if (WKGameState::OnMouseDown(pos)) return true;
    // Here y is 0 at the middle of the screen and grows upwards. With a height of 1000 the limit
    // would be -500 + 120 = -380, so a tap at -400 is ignored.
    if (pos.y < -WKConstants::SCREEN_HEIGHT * 0.5f + BOTTOM_NO_PLAY_ZONE) return false;
    if (UiElementUnderPointer(pos)) return true;
    // KillTweensRunHideAnim sets this flag, so a second tap during the 0.6 s wait can't start a
    // second timer or report another run.
    if (transitionNow) return false;
    KillTweensRunHideAnim();
    After(0.6f, &MainMenuState::RunGame);
    GameAnalytics::EndlessRunStarted();
    return false;
}

bool MainMenuState::UiElementUnderPointer(Vec2 pos) const {
    WKStateManager* manager = WKStateManager::GetInstance();
    Camera* camera = manager ? manager->camera2D.Get() : nullptr;
    // Without a GUI camera nothing counts as hit, and the tap may start a run.
    if (!camera) return false;
    // The touch is relative to the camera. With the camera at x 1000, a touch at x -50 is looked
    // up at x 950.
    Vec2 world = pos + camera->GetTransform().GetPosition().XY();
    return !Engine::Current().GetRenderer().RenderersAt(GetScene(), world, camera->GetCullingMask()).empty();
}

void MainMenuState::After(float seconds, void (MainMenuState::*action)()) {
    // A weak hold on the menu: the timer's callback checks it, so a callback that fires after the
    // menu is destroyed does nothing.
    Ref<MainMenuState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self, action] {
            if (MainMenuState* menu = self.Get()) (menu->*action)();
        },
        seconds, 1));
}

// Ends the wait that OnMouseDown began. The menu goes off the stack first, so the play state is no
// longer covered when its run starts; no member of this menu is used after the pop.
void MainMenuState::RunGame() {
    // Timers count only while the menu is on top, so the top state is this menu.
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PopState();
    if (PlayState* play = PlayState::GetInstance()) play->RunGame();
}

// The order matters: old tweens are killed before RunHideGuiTweens, since killing them afterwards
// would stop the hide animations as well.
void MainMenuState::KillTweensRunHideAnim() {
    transitionNow = true;
    KillTweensBelow(Object());
    // The pulse of an affordable upgrade would fight the button's hide animation.
    if (buttonUpgrade)
        if (auto* hint = buttonUpgrade->Object().GetComponent<WKAnimatorShowScaleHint>()) GetScene().Destroy(hint);
    RunHideGuiTweens();
}

void MainMenuState::ForceBuyUpgrade() {
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushState(States::FORCED_BUY_FIRST_UPGRADE_STATE);
    SetShown(tapToStartLabel.Get(), false);
}

void MainMenuState::OnOptionsTouch() {
    // In debug mode the button runs the ads test instead, and the options screen doesn't open.
    if (WKConstants::DEBUG_MODE) {
        if (AdsManager* ads = AdsManager::GetInstance()) ads->Test();
        return;
    }
    if (WKButtonUpDownIcon* button = buttonOptions.Get()) {
        // The options screen turns it back; one unit nearer keeps it over that screen.
        Transform& t = button->GetTransform();
        // The target is taken from the present angle: a gear at 0 turns to -90 in half a second.
        // OptionsState reaches the same gear through the menuOptionsButton hook set in Init.
        Tweens().RotateLocal(t, t.GetLocalRotation() - 90, 0.5f);
        Vec3 p = t.GetLocalPosition();
        t.SetLocalPosition({p.x, p.y, p.z - 1});
    }
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushState(States::OPTIONS_STATE);
}

void MainMenuState::OnAndroidBackTouch() {
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushState(States::QUIT_STATE);
}

void MainMenuState::OnChallengesTouch() {
    MainMenuTransitions::Push(MainMenuTransitions::toChallenges, "MainMenuToChallengesTransitionState");
}

// The hook is filled at program start by the transition's own file, so this one needn't know the
// class. It pushes the shade-in state, whose OnEndShow replaces the stack with the boosters shop
// and pushes the shade-out over it.
void MainMenuState::OnBoostersTouch() {
    MainMenuTransitions::Push(MainMenuTransitions::toBoosters, "MainMenuToBoostersTransitionState");
}

void MainMenuState::OnCharactersTouch() {
    MainMenuTransitions::Push(MainMenuTransitions::toCharacters, "MainMenuToCharactersTransitionState");
}

void MainMenuState::OnStarsShopTouch() {
    // This handler plays the click itself, unlike the handlers for the other three transitions.
    if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound(Sounds::CLICK, 1);
    MainMenuTransitions::Push(MainMenuTransitions::toStarsShop, "MainMenuToStarsShopTransitionState");
}

void MainMenuState::OnTopTouch() { AchievementsManager::GetInstance().ShowLeaderboardsUI(); }

// Placing the button on each forced update lets it follow the coin counter, whose left edge can
// shift as the number gains or loses digits.
void MainMenuState::ForceUpdateLogic(float dt) {
    WKGameState::ForceUpdateLogic(dt);
    PlaceStarsShopButton();
}

void MainMenuState::PlaceStarsShopButton() {
    PlayState* play = PlayState::GetInstance();
    TextLabel* coins = play ? play->coinsText.Get() : nullptr;
    WKGuiObject* button = buttonStarsShop.Get();
    // With no play state, counter or button the place is left as it was.
    if (coins && button) PlaceLeftOfCounter(button->GetTransform(), *coins, STARS_SHOP_GAP);
}

}  // namespace stackora
