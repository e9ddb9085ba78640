/*
 * Holds the numbers and names that screens share, as constants fixed at build time and as inline
 * variables that can change while the program runs. The screen values belong to the second kind:
 * the state manager calls ComputeScreenValues before it pushes its first screen, and code that
 * runs earlier sees the defaults.
 */
#pragma once
// Game-wide constants, and the values computed from the screen at start-up.

#include <string>

#include "engine/core/Math.h"

namespace stackora {

struct WKConstants {
    static constexpr int PERFECTS_IN_A_ROW_FOR_BURNING = 4;
    static constexpr float SMALL_SHAPES_SCALE = 0.45f;
    static constexpr float BIG_SHAPES_SCALE = 1.3f;

    // Depths of scene layers (a larger z is farther away).
    static constexpr float FOG_Z = 0.3f;
    static constexpr float GOAL_LINE_Z = 0.1f;
    static constexpr float AIM_Z = 0.15f;
    static constexpr float AEROSTAT_Z = 0.25f;
    static constexpr float MOON_Z = 0.25f;
    static constexpr float LIGHTHOUSE_Z = 0.2f;
    static constexpr float WATER_BACK_Z = 0.1f;
    static constexpr float BOAT_Z = 0.0f;
    // The water is layered by depth: back at 0.1, boat at 0, front at -0.1. Whatever is to float
    // between the two sheets needs a z between those values.
    static constexpr float WATER_FRONT_Z = -0.1f;
    static constexpr float WATER_Z = 0.0f;
    // Just in front of the boat's depth but still behind the front water at -0.1; the shark at
    // -0.02 is a little nearer again.
    static constexpr float FISH_Z = -0.01f;
    // Shared with SPARROW_Z as the nearest depth in this group, so splashes lie in front of the
    // front water.
    static constexpr float WATER_SPLASH_Z = -0.2f;
    // A hair nearer than the moon and the aerostat at 0.25, so clouds pass in front of them.
    static constexpr float CLOUD_Z = 0.24f;
    static constexpr float SHARK_Z = -0.02f;
    static constexpr float BIRD_Z = 0.2f;
    static constexpr float SPARROW_Z = -0.2f;

    static constexpr float MOON_X = -350, MOON_Y = 2400;
    static constexpr float STATION_X = -207, STATION_Y = 4324;
    static constexpr float SATURN_X = 350, SATURN_Y = 3500;
    static constexpr float AEROSTAT_X = 350, AEROSTAT_Y = 1200;

    static constexpr float CONTINUE_WITH_ADS_TIMER = 5.0f;
    static constexpr float TIME_BONUS_VALUE = 6.5f;
    static constexpr float DISTANCE_TO_HIGHLIGHT = 170;
    // The square of DISTANCE_TO_HIGHLIGHT, 170 * 170 = 28900, for comparing squared distances
    // without a root. Change both together.
    static constexpr float DISTANCE_TO_HIGHLIGHT_SQR = 28900;
    static constexpr float HIDE_OBJECTS_TIME = 0.3f;
    static constexpr float ENEMY_RADIUS = 75;
    static constexpr float COIN_RADIUS = 30;
    static constexpr float MAGNET_DISTANCE = 35;
    static constexpr float TOP_FIELD_POSITION = 225;
    static constexpr float BOTTOM_FIELD_POSITION = -380;
    static constexpr float FIELD_WIDTH = 1000;
    static constexpr float FIELD_HEIGHT = 550;
    // The matching height is computed from the screen's aspect ratio, so the image keeps the
    // screen's proportions.
    static constexpr int SHARE_IMAGE_WIDTH = 500;
    static constexpr float TRANSITION_TIME = 0.25f;
    // The same 1000 x 1333 that the default screen values describe and that H_DIFF is measured
    // against.
    static constexpr float ASSETS_WIDTH = 1000, ASSETS_HEIGHT = 1333;
    static constexpr float MUSIC_VOLUME = 0.4f;
    static constexpr int ADS_AMOUNT = 25;

    // These strings are built at run time before main starts, unlike the constexpr numbers, so a
    // static initialiser in another file can't count on them being ready.
    static inline const std::string CLOCK_TAG = "Clock";
    static inline const std::string ENEMY_TAG = "Enemy";
    static inline const std::string HERO_TAG = "Player";
    static inline const std::string COIN_TAG = "Coin";
    static inline const std::string FINISH_TAG = "LevelEnd";
    static inline const std::string FINISH_ANIM_TAG = "FinishAnim";

    static constexpr int COINS_PER_GOAL = 5;
    static constexpr int COINS_PER_GOAL_STEP = 2;
    static constexpr int COINS_PER_CHALLENGE = 20;
    static inline const std::string COINS_PACK_1 = "com.larkwind.starspack1";
    static inline const std::string COINS_PACK_2 = "com.larkwind.starspack2";
    static inline const std::string COINS_PACK_3 = "com.larkwind.starspack3";
    static inline const std::string COINS_PACK_4 = "com.larkwind.starspack4";
    static constexpr int PACK_VALUE_1 = 300, PACK_VALUE_2 = 1100, PACK_VALUE_3 = 1800, PACK_VALUE_4 = 4000;

    static constexpr Color NIGHT_COLOR{0.17f, 0.17f, 0.17f, 1};
    // The channels are 125, 151 and 161 out of 256.
    static constexpr Color DAY_GRAY_COLOR{0.48828125f, 0.58984375f, 0.62890625f, 1};
    // The z repeats BIRD_Z; keep the two equal if either changes.
    static constexpr Vec3 BIRD_POSITION{600, 900, 0.2f};
    static constexpr float BOAT_Y = -530;
    // White with no alpha: raising the alpha alone brings a sprite in with its own colours,
    // untinted.
    static constexpr Color TRANSPARENT_COLOR{1, 1, 1, 0};

    // Switches for development builds.
    static inline bool DEBUG_MODE = false;
    static inline bool FORBID_TETRIS_SHAPES = false;
    static inline bool PERMANENT_HIGH_GRAVITY = false;
    static inline int SPECIAL_SHAPES_PERCENTAGE = 15;

    // Computed from the screen at start-up (ComputeScreenValues); these defaults are the
    // 1000 x 1333 layout the artwork is drawn for.
    static inline float ASPECT_RATIO = 1.333f;
    static inline float SCREEN_HEIGHT = 1333;
    // Half of what the screen has beyond a height of 1333, negative on shorter screens. Added at
    // the top and the bottom, it makes up the whole difference.
    static inline float H_DIFF = 0;
    // True from a ratio of 1.5, which is a virtual height of 1500, and there H_DIFF is 83.5.
    static inline bool LONG_DEVICE = false;
    // The fraction is cut off: 1.333 * 500 = 666.5 becomes 666.
    static inline int SHARE_IMAGE_HEIGHT = 666;

    // Deployment settings of the outside services.
    static inline std::string IOS_LEADERBOARD_ID = "stackora.best_score";
    static inline std::string IOS_AR_LEADERBOARD_ID = "stackora.best_score_ar";
    static inline std::string LEADERBOARD_ID_ANDROID = "stackora_best_score";
    // The board kept on the desktop (and other systems without a store's service).
    static inline std::string DESKTOP_LEADERBOARD_ID = "best_score";
    static inline std::string ANDROID_DOWNLOAD_URL = "https://play.example.invalid/stackora";
    static inline std::string IOS_DOWNLOAD_URL = "https://apps.example.invalid/stackora";
    static inline std::string IOS_APP_ID = "0";

    // The virtual screen is 1000 units wide; its height follows the device's aspect ratio.
    static void ComputeScreenValues(int pixelWidth, int pixelHeight);
};

}  // namespace stackora
