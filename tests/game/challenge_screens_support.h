#pragma once
// Helpers for the challenge screens' tests: a player past the first launch on the main
// menu, the way into the challenge list, and the screen on top by its class.

#include "game/progression/GameDataKeys.h"
#include "game/progression/PreferenceCodec.h"
#include "game/progression/SelectChallengeState.h"
#include "screen_test_support.h"

namespace stackora::testing {

class ChallengeScreensTest : public ScreenTest {
protected:
    void SetUp() override { SelectChallengeState::lastBallsY = SelectChallengeState::NO_POSITION; }
    void TearDown() override {
        ScreenTest::TearDown();
        SelectChallengeState::lastBallsY = SelectChallengeState::NO_POSITION;
    }

    // The main menu of a player who has played before (no tutorial, no reward due).
    void StartOnMenu(uint64_t seed = 1) {
        engine.reset();  // a test may start again
        StartGame(seed, [this] {
            PreferenceEntries prefs(engine->Prefs());
            prefs.SetBool(game_data_keys::PLAYER_PREFS, true);
            prefs.SetBool(game_data_keys::NEED_SHOW_TUTORIAL, false);
        });
        Frames(40);  // the menu's buttons grow in
    }
    template <class T>
    T* Top() {
        return dynamic_cast<T*>(Manager().GetTopState());
    }
    // Runs until a screen of class T is on top (and, for the list, its grid has risen
    // into place); null when none came.
    template <class T>
    T* WaitFor(int frames = 600) {
        RunUntil(
            [this] {
                T* top = Top<T>();
                if constexpr (std::is_same_v<T, SelectChallengeState>) return top && !top->showing;
                return top != nullptr;
            },
            frames);
        return Top<T>();
    }
    // The menu's challenges button, then the fade to the list.
    SelectChallengeState* OpenList() {
        Press("challenges");
        return WaitFor<SelectChallengeState>();
    }
};

}  // namespace stackora::testing
