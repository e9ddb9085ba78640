/*
 * Drops shapes through injected mouse events in three steps, press, move and release, one for each
 * Update. While no drag is under way, it first tries to start a run from the main menu and, with
 * autoplay, to get past the screens that lie between runs. Those helpers return true while their
 * screen is up, which holds back the next drop. They share tapped_, the last screen tapped, and
 * wait until a screen has been up for END_SCREEN_SECONDS before they tap it.
 */
#include "game/frame/ScriptedPlay.h"

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/overlay/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/services/DesktopRewardedVideo.h"
#include "engine/services/RewardedVideoStandIn.h"
#include "engine/services/Services.h"
#include "game/frame/TapToContinueState.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/ContinueForAdsState.h"
#include "game/gameplay/LoseState.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"
#include "game/gui/WKFlatRoundButton.h"
#include "game/menus/MainMenuState.h"
#include "game/progression/CharacterUnlockedState.h"
#include "game/scene/ForcedBuyFirstUpgradeState.h"
#include "game/progression/ChallengeDescriptionState.h"
#include "game/progression/DailyChallengeRewardState.h"
#include "game/progression/SelectChallengeState.h"

namespace stackora {

namespace {
enum { DOWN, MOVE, UP };
}

// Maps virtual coordinates, with the origin in the middle and 1000 units across, to pixels. In a
// window 750 pixels wide, x = -500 becomes 0, x = 0 becomes 375 and x = 500 becomes 750. Height is
// scaled the same way by SCREEN_HEIGHT.
void ScriptedPlay::Inject(int kind, Vec2 v) {
    Engine& engine = Engine::Current();
    float w = static_cast<float>(engine.GetRenderer().PixelWidth());
    float h = static_cast<float>(engine.GetRenderer().PixelHeight());
    Vec2 pixels{(v.x + 500) * w / 1000, (v.y + WKConstants::SCREEN_HEIGHT / 2) * h / WKConstants::SCREEN_HEIGHT};
    Input& input = engine.GetInput();
    if (kind == DOWN) input.InjectMouseDown(pixels);
    else if (kind == MOVE) input.InjectMouseMove(pixels);
    else input.InjectMouseUp(pixels);
}

// Both events go in during the same frame, unlike the menu tap, which is spread over two Updates.
void ScriptedPlay::Tap(Vec2 v) {
    Inject(DOWN, v);
    Inject(UP, v);
}

bool ScriptedPlay::TapThroughEndOfRun() {
    Engine& engine = Engine::Current();
    WKStateManager* manager = WKStateManager::GetInstance();
    WKGameState* top = manager ? manager->GetTopState() : nullptr;
    auto* offer = dynamic_cast<ContinueForAdsState*>(top);
    // The overlay comes before the screens: while it shows, the bot taps nothing but the video's
    // close button. That tap is not held to once by tapped_, so it repeats each frame until the
    // overlay is gone.
    if (engine.GetOverlay().IsShowing()) {
        // The second chance's video has played to its end once its reward has taken the
        // second-chance screen away; then it is closed.
        auto* video = dynamic_cast<DesktopRewardedVideo*>(engine.GetServices().rewardedVideo.get());
        if (video && video->StandIn() && !offer) Tap(video->StandIn()->CloseButtonPosition());
        return true;
    }
    if (!offer && !dynamic_cast<LoseState*>(top)) return false;
    // A null top has already returned above, since both casts give null for it, so liveTime can be
    // read here.
    if (tapped_ == top || top->liveTime < END_SCREEN_SECONDS) return true;
    tapped_ = top;
    // Low on the screen, where "tap to restart" is, no button takes a touch: there it
    // leaves the lose screen and declines the second chance.
    Vec2 away{0, -WKConstants::SCREEN_HEIGHT * 0.4f};
    // Without a window to aim at, the offer is declined even when acceptSecondChance is set.
    bool accept = offer && acceptSecondChance && offer->window;
    Tap(accept ? offer->window->GetTransform().GetPosition().XY() : away);
    return true;
}

bool ScriptedPlay::TapThroughFirstPurchase() {
    WKStateManager* manager = WKStateManager::GetInstance();
    WKGameState* top = manager ? manager->GetTopState() : nullptr;
    auto* forced = dynamic_cast<ForcedBuyFirstUpgradeState*>(top);
    if (!forced && !dynamic_cast<TapToContinueState*>(top)) return false;
    // The forced purchase and the screen after it are different states, so tapped_ lets each have
    // its own tap.
    if (tapped_ == top || top->liveTime < END_SCREEN_SECONDS) return true;
    tapped_ = top;
    // The forced screen's only way on is its button; after the show any tap continues.
    Tap(forced && forced->buttonUpgrade ? forced->buttonUpgrade->GetTransform().GetPosition().XY() : Vec2{0, 0});
    return true;
}

bool ScriptedPlay::TapThroughChallengeScreens() {
    WKStateManager* manager = WKStateManager::GetInstance();
    WKGameState* top = manager ? manager->GetTopState() : nullptr;
    // The names are those TapButton looks for in the screen's gui list. With no top state all
    // three casts fail and the result is null.
    const char* button = dynamic_cast<ChallengeDescriptionState*>(top)   ? "play"
                         : dynamic_cast<DailyChallengeRewardState*>(top) ? "ok"
                         : dynamic_cast<SelectChallengeState*>(top)      ? "back"
                                                                         : nullptr;
    if (!button) return false;
    if (tapped_ == top || top->liveTime < END_SCREEN_SECONDS) return true;
    tapped_ = top;
    TapButton(*top, button);
    return true;
}

void ScriptedPlay::TapButton(WKGameState& screen, const char* name) {
    for (const auto& g : screen.gui) {
        // Empty entries are skipped, and the search ends at the first object of that name; if it
        // has no hit box, nothing is tapped.
        if (!g || g->Object().Name() != name) continue;
        if (std::optional<WKHitBox> box = g->GetHitBox()) Tap(box->centre);
        return;
    }
}

bool ScriptedPlay::CloseCharacterAnnouncement() {
    WKStateManager* manager = WKStateManager::GetInstance();
    auto* announcement = dynamic_cast<CharacterUnlockedState*>(manager ? manager->GetTopState() : nullptr);
    if (!announcement) return false;
    // A second in, its close button has grown in and takes touches.
    if (tapped_ == announcement || announcement->liveTime < END_SCREEN_SECONDS || !announcement->buttonClose)
        return true;
    tapped_ = announcement;
    Tap(announcement->buttonClose->GetTransform().GetPosition().XY());
    return true;
}

// With three drops given, this turns false once dropsDone reaches 3, unless autoplay goes on.
bool ScriptedPlay::WantsMoreDrops() const { return autoplay || dropsDone < static_cast<int>(drops.size()); }

bool ScriptedPlay::TapToPlayOnMainMenu() {
    // The middle of the screen is play area: no button or panel of the menu lies there.
    constexpr Vec2 PLAY_AREA{0, 0};
    // The release comes before any check of the menu: the press may already have taken the menu
    // away, and the button must not stay down.
    if (menuTapDown_) {
        Inject(UP, PLAY_AREA);
        menuTapDown_ = false;
        return true;
    }
    MainMenuState* menu = MainMenuState::GetInstance();
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!menu || !manager || manager->GetTopState() != menu || menu->transitionNow || !WantsMoreDrops()) return false;
    Inject(DOWN, PLAY_AREA);
    menuTapDown_ = true;
    return true;
}

void ScriptedPlay::Update(float) {
    // Tried only between drags, so the menu's press and release never mix with those of a drop.
    if (step_ == Step::WaitForShape && TapToPlayOnMainMenu()) return;
    PlayState* play = PlayState::GetInstance();
    switch (step_) {
        case Step::WaitForShape: {
            if (autoplay && (TapThroughEndOfRun() || TapThroughFirstPurchase() || TapThroughChallengeScreens() ||
                             CloseCharacterAnnouncement()))
                return;
            // A drop needs a shape that is spawned but not yet held, in a play state that waits
            // for input.
            if (!play || play->state != GamePlayState::waitInput || !play->spawnedShape || play->currentShape) return;
            if (!WantsMoreDrops()) return;
            bool scripted = dropsDone < static_cast<int>(drops.size());
            // The bot aims at the middle of the flat top of the tower.
            offset_ = scripted ? drops[dropsDone] : play->CalcXForBonusBalk();
            Inject(DOWN, {0, 0});
            step_ = Step::Drag;
            return;
        }
        case Step::Drag:
            // A held shape one frame after the press shows that the touch reached the play state.
            pickedUp_ = play && play->currentShape;
            Inject(MOVE, {offset_, 0});
            step_ = Step::Release;
            return;
        case Step::Release:
            Inject(UP, {offset_, 0});
            // A touch that picked up nothing is not counted, so the same entry of drops is used
            // again on the next try.
            if (pickedUp_) ++dropsDone;
            step_ = Step::WaitForShape;
            return;
    }
}

}  // namespace stackora
