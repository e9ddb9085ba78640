#pragma once
// The end of an endless run, over the play state: the score, the best score (a ribbon
// for a new one), an offer to double the run's coins for a rewarded video, the
// leaderboard, and a touch anywhere else (or the back key) to go back to the main menu.
// The play state pushes it and calls InitData once, which records the game.

#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;
class TextLabel;
class WKGuiObject;

class LoseState : public WKGameState {
public:
    // The lose screen shown last; null once it is gone.
    static LoseState* GetInstance() { return g_instance; }
    // The double reward is offered from this many coins made in a run on.
    static constexpr int DOUBLE_REWARD_MIN_COINS = 5;

    // Fills the screen for a run that scored `score` and earned `coins_made`, and
    // records the game (which saves).
    void InitData(int score, int coins_made);
    void OnRestartTouch();
    void OnLeaderboardTouch();
    void OnDoubleRewardTouch();
    // The video was watched: the coins again, saved at once.
    void DoubleReward();

    void Init() override;
    bool OnMouseDown(Vec2 pos) override;
    // Low on the screen, where "tap to restart" is and no button lies.
    std::optional<Vec2> GoOnPoint() const override;
    void OnAndroidBackTouch() override { OnRestartTouch(); }
    void OnDestroy() override;

    Ref<TextLabel> scoreLabel, bestScoreLabel, rewardValueText;
    Ref<SpriteRenderer> bestScoreRibbon;
    // `shader` is the veil over the finished tower, in the background's colour.
    Ref<SceneObject> bestScorePanel, tapToRestartLabel, shader;
    Ref<WKGuiObject> buttonLeaderboard, doubleRewardButton;
    int rewardedValue = 0;

private:
    void ShowBestScore(bool newBest);

    static inline LoseState* g_instance = nullptr;
};

}  // namespace stackora
