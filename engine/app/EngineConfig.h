#pragma once
// How an Engine is put together: which video, audio and preferences backends,
// the screen size in pixels, and where data lives.

#include <cstdint>
#include <string>
#include <vector>

namespace stackora {

enum class VideoMode {
    Window,     // a real SDL window
    Offscreen,  // SDL software renderer onto a surface; screenshots as PNG
    Null,       // no pixels; exact bounds and text metrics only
};

enum class AudioMode {
    Mixer,  // SDL_mixer
    Null,   // nothing audible, but clips still report playing for their length
};

// How the desktop's rewarded-video stand-in behaves (--ads).
enum class RewardedVideoMode {
    Works,       // a video is ready a few seconds after start-up and plays when shown
    NeverLoads,  // no video ever loads (--ads none)
    ShowFails,   // a video loads, but showing it fails (--ads fail)
};

// How the desktop's store behaves (--store).
enum class StoreMode {
    Works,             // it answers with its products, and a confirmed purchase is paid
    NeverInitializes,  // no store on this device: initialisation fails (--store none)
    PurchasesFail,     // it initialises, but every payment is declined (--store fail)
};

struct EngineConfig {
    VideoMode video = VideoMode::Null;
    AudioMode audio = AudioMode::Null;
    int width = 540;   // pixels
    int height = 960;  // pixels
    bool fullscreen = false;
    std::string windowTitle = "Stackora";
    // The window's icon, a picture of the assets (see WindowIcon.h); empty: none.
    std::string windowIcon = "icons/stackora";
    // Empty: the platform's per-user data directory.
    std::string dataDir;
    // false: preferences live in memory only (tests); so do the leaderboard and the
    // analytics events.
    bool persistentPreferences = false;
    RewardedVideoMode rewardedVideo = RewardedVideoMode::Works;
    StoreMode store = StoreMode::Works;
    // Empty: the device's preferred language.
    std::string languageOverride;
    uint64_t seed = 1;
    // Searched in order for resources; empty: the built-in asset folders.
    std::vector<std::string> assetDirs;
};

}  // namespace stackora
