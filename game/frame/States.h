/*
 * Names the prefab of each screen in one place, so that code asks for a screen by constant and not
 * by a typed path. The state manager's PushState and ChangeState take such a path, instantiate the
 * prefab and look for a WKGameState on the new object. A wrong path shows up when the screen is
 * pushed, not when the code is built.
 */
#pragma once
// Resource paths of the screens.

namespace stackora {

// A plain holder of constants with no state of its own. The members are constexpr and so
// implicitly inline, which lets many files include them without a separate definition.
struct States {
    // Pushed first at start-up, so it lies at the bottom of the stack under the main menu.
    static constexpr const char* PLAY_STATE = "prefabs/states/playstate";
    static constexpr const char* AR_PLAY_STATE = "prefabs/states/ar_playstate";
    // Pushed straight after PLAY_STATE at start-up, which makes it the top state and the one that
    // gets input.
    static constexpr const char* MAIN_MENU_STATE = "prefabs/states/mainmenustate";
    static constexpr const char* OPTIONS_STATE = "prefabs/states/optionsstate";
    static constexpr const char* LOSE_STATE = "prefabs/states/losestate";
    static constexpr const char* CREDITS_STATE = "prefabs/states/creditsstate";
    static constexpr const char* PAUSE_STATE = "prefabs/states/pausestate";
    static constexpr const char* GIFT_STATE = "prefabs/states/giftstate";
    static constexpr const char* CONTINUE_FOR_ADS_STATE = "prefabs/states/continueforadsstate";
    static constexpr const char* QUIT_STATE = "prefabs/states/quitstate";
    static constexpr const char* RATE_STATE = "prefabs/states/ratestate";
    static constexpr const char* SELECT_CHALLENGE_STATE = "prefabs/states/selectchallengestate";
    static constexpr const char* SELECT_CHARACTER_STATE = "prefabs/states/selectcharacterstate";
    // As with the other paths, the prefab's object must itself carry the state component;
    // PushState doesn't search its children and returns null without one.
    static constexpr const char* MESSAGE_STATE = "prefabs/states/messagestate";
    static constexpr const char* CHALLENGE_DESCRIPTION_STATE = "prefabs/states/challengedescriptionstate";
    static constexpr const char* CHARACTER_DESCRIPTION_STATE = "prefabs/states/characterdescriptionstate";
    static constexpr const char* TAP_TO_CONTINUE_STATE = "prefabs/states/taptocontinuestate";
    static constexpr const char* TUTORIAL_ANIMATION_STATE = "prefabs/states/tutorialanimationstate";
    static constexpr const char* FORCED_BUY_FIRST_UPGRADE_STATE = "prefabs/states/forcedbuyfirstupgradestate";
    static constexpr const char* CHARACTER_UNLOCK_STATE = "prefabs/states/characterunlockstate";
    static constexpr const char* WANT_TO_BE_NOTIFIED_STATE = "prefabs/states/wanttobenotifiedstate";
    static constexpr const char* CHEAT_STATE = "prefabs/states/cheatstate";
    static constexpr const char* BOOSTERS_STATE = "prefabs/states/boostersstate";
    static constexpr const char* DAILY_CHALLENGE_REWARD_STATE = "prefabs/states/dailychallengerewardstate";
    static constexpr const char* DAILY_REWARD_STATE = "prefabs/states/dailyrewardstate";
    static constexpr const char* BOOSTERS_SHOP_STATE = "prefabs/states/boostersshopstate";
    static constexpr const char* COINS_SHOP_STATE = "prefabs/states/coinsshopstate";
    static constexpr const char* FORCE_SHOW_CHALLENGES_STATE = "prefabs/states/forceshowchallengesstate";
    static constexpr const char* AR_LOSE_STATE = "prefabs/states/ar_losestate";
    static constexpr const char* FIND_SURFACE_STATE = "prefabs/states/findsurfacestate";
    // The desktop's leaderboard view.
    static constexpr const char* LEADERBOARD_STATE = "prefabs/states/leaderboardstate";
};

}  // namespace stackora
