#pragma once
// Names of the game's sounds; a sound named N is the clip "sound/" + N.

namespace stackora {

struct Sounds {
    static constexpr const char* MUSIC = "music";
    static constexpr const char* BUY_UPGRADE = "buy_upgrade";
    static constexpr const char* CLICK = "click";
    static constexpr const char* COIN = "coin";
    static constexpr const char* HIGHLIGHT_BASE = "correct_";
    static constexpr const char* NEW_BEST = "new_best";
    static constexpr const char* FALLING = "fall";
    static constexpr const char* WATER_SPLASH = "water_splash";
};

}  // namespace stackora
