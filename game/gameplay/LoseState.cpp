/*
 * Shows the result of a lost run and offers to double its coins for a rewarded video. InitData
 * records the run in the game data before it fills the labels, and keeps the coin amount for a
 * later touch on the reward button. A touch that the base class doesn't take starts the restart
 * transition. The reward is paid and saved even if this screen has gone by the time the video
 * ends.
 */
#include "game/gameplay/LoseState.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/LoseToMainMenuTransitionState.h"
#include "game/gameplay/PlayState.h"
#include "game/gui/WKGuiObject.h"
#include "game/menus/AdsManager.h"
#include "game/menus/StatisticsEvents.h"
#include "game/menus/StatisticsManager.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(LoseState, WKGameState, FIELD(scoreLabel), FIELD(bestScoreLabel), FIELD(rewardValueText),
                   FIELD(bestScoreRibbon), FIELD(bestScorePanel), FIELD(tapToRestartLabel), FIELD(shader),
                   FIELD(buttonLeaderboard), FIELD(doubleRewardButton));

namespace {
void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The coins of a watched video, saved at once: the next save point may never come
// (the program closed on the lose screen).
void AddCoinsAndSave(int coins) {
    GameData::GetInstance().AddCoins(coins);
    GameData::GetInstance().Save();
}
}  // namespace

// Takes the colour from night mode but keeps the veil's own alpha, so its transparency stays as
// set up.
void LoseState::Init() {
    SpriteRenderer* veil = shader ? shader->GetComponent<SpriteRenderer>() : nullptr;
    if (!veil) return;
    Color background = GameData::GetInstance().IsNightMode() ? WKConstants::NIGHT_COLOR : Color::White();
    veil->SetColor(background.WithAlpha(veil->GetColor().a));
}

void LoseState::InitData(int score, int coins_made) {
    g_instance = this;

    AdsManager* ads = AdsManager::GetInstance();
    // The offer needs enough coins, an ads manager and a video ready to show; otherwise the button
    // is hidden and rewardedValue isn't set.
    bool offerDouble = coins_made >= DOUBLE_REWARD_MIN_COINS && ads && ads->CanShowRewardedVideoAds();
    if (WKGuiObject* button = doubleRewardButton.Get()) {
        SetActive(&button->Object(), offerDouble);
        if (offerDouble) button->SetHandler([this] { OnDoubleRewardTouch(); });
    }
    if (offerDouble) {
        rewardedValue = coins_made;
        if (TextLabel* text = rewardValueText.Get()) text->SetText("+" + std::to_string(coins_made));
    }

    // Called before GetBestScore is read, so the label includes whatever this run changed.
    bool newBest = GameData::GetInstance().OnEndGame(score);
    if (TextLabel* label = scoreLabel.Get()) label->SetText(std::to_string(score));
    if (TextLabel* label = bestScoreLabel.Get())
        label->SetText(std::to_string(GameData::GetInstance().GetBestScore()));
    ShowBestScore(newBest);

    if (WKGuiObject* button = buttonLeaderboard.Get()) {
        button->SetHandler([this] { OnLeaderboardTouch(); });
        // Centres the button horizontally in its parent, keeping its height and depth.
        Transform& t = button->GetTransform();
        Vec3 p = t.GetLocalPosition();
        t.SetLocalPosition({0, p.y, p.z});
    }
    GameData::GetInstance().CheckNewCharacterUnlocked();
}

// The ribbon and the best score label exclude each other. A best of 7 moves the panel to x = 60
// and 42 moves it to 35, while 128 leaves it where it was.
void LoseState::ShowBestScore(bool newBest) {
    if (SpriteRenderer* ribbon = bestScoreRibbon.Get()) SetActive(&ribbon->Object(), newBest);
    if (TextLabel* label = bestScoreLabel.Get()) SetActive(&label->Object(), !newBest);
    if (newBest) return;
    // Short numbers move the panel right, so "BEST" and the number stay centred together.
    size_t digits = std::to_string(GameData::GetInstance().GetBestScore()).size();
    if (SceneObject* panel = bestScorePanel.Get()) {
        if (digits == 2) panel->transform.SetLocalPosition({35, 0, 0});
        else if (digits == 1) panel->transform.SetLocalPosition({60, 0, 0});
    }
}

// Pushes the transition on top; this screen isn't popped here.
void LoseState::OnRestartTouch() {
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushState<LoseToMainMenuTransitionState>();
}

// With a SCREEN_HEIGHT of 1600 this is y = -640, a tenth of the height above the bottom edge at
// -800.
std::optional<Vec2> LoseState::GoOnPoint() const { return Vec2{0, -WKConstants::SCREEN_HEIGHT * 0.4f}; }

// The base goes first so that a button under the finger gets the touch. A touch that restarts
// still returns false.
bool LoseState::OnMouseDown(Vec2 pos) {
    bool taken = WKGameState::OnMouseDown(pos);
    if (!taken) OnRestartTouch();
    return taken;
}

void LoseState::OnLeaderboardTouch() {
    AchievementsManager::GetInstance().ShowLeaderboardsUI();
    StatisticsManager::GetInstance().Report(StatisticsEvents::LEADERBOARDS_TOUCH);
}

void LoseState::OnDoubleRewardTouch() {
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads) return;
    // The handle tells whether the screen outlived the video, and the copied amount lets the coins
    // be paid when it didn't, since rewardedValue is gone with the screen.
    Ref<LoseState> self(this);
    int coins = rewardedValue;
    ads->ShowRewardedVideo(
        [self, coins] {
            if (self) self->DoubleReward();
            else AddCoinsAndSave(coins);  // the screen went while the video played; the reward stands
        },
        nullptr);
}

// Pays before any check, so a covered screen or a missing manager skips just the visual part.
void LoseState::DoubleReward() {
    AddCoinsAndSave(rewardedValue);
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager || manager->GetTopState() != this) return;
    // Hidden once paid, so the same run can't be doubled again from this button.
    if (WKGuiObject* button = doubleRewardButton.Get()) button->Object().SetActive(false);
    if (PlayState* play = PlayState::GetInstance()) {
        int coins = GameData::GetInstance().GetCoins();
        // The coins are already added, so the count starts from the total less the reward: with
        // 130 now and a reward of 30 it runs from 100 to 130.
        play->AnimateCoinsTo(coins - rewardedValue, coins);
    }
}

void LoseState::OnDestroy() {
    // A newer lose screen may have taken the pointer in InitData; it is then left in place.
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace stackora
