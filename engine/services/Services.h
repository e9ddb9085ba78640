#pragma once
// The outside services the game calls, one of each kind (haptics live beside them, in
// Engine::Haptics). The engine builds the desktop backends; a test may put a recording
// fake into any slot before the game first uses it. The game looks a service up at
// each call, except the rewarded video's listener, which the ads facade registers
// when it starts.

#include <memory>
#include <string>

#include "engine/app/EngineConfig.h"
#include "engine/services/Analytics.h"
#include "engine/services/Leaderboard.h"
#include "engine/services/Notifications.h"
#include "engine/services/Review.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/Store.h"

namespace stackora {

class MainThreadQueue;
class Overlay;
class Scene;

struct Services {
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";
    static constexpr const char* LEADERBOARD_FILE = "leaderboard.sqlite";
    // The desktop store's purchases not yet delivered.
    static constexpr const char* STORE_FILE = "store.sqlite";
    // What the desktop store sells, in the asset folders.
    static constexpr const char* STORE_PRODUCTS = "store/products.json";

    std::unique_ptr<IRewardedVideo> rewardedVideo;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<ILeaderboard> leaderboard;
    std::unique_ptr<IReview> review;
    std::unique_ptr<INotifications> notifications;
    std::unique_ptr<IStore> store;

    // Once a frame, from the engine: services that keep time.
    void Update(float dt);

    // The desktop's backends. With config.persistentPreferences the analytics, the
    // leaderboard and the store's record are files in `dataDirectory`; without, they
    // live in memory. Scene, overlay and queue must outlive the services; `halfHeight`
    // is half the screen's height in virtual units (the stand-ins' layout).
    static std::unique_ptr<Services> Desktop(const EngineConfig& config, const std::string& dataDirectory,
                                             Scene& scene, Overlay& overlay, MainThreadQueue& mainThread,
                                             float halfHeight);
};

}  // namespace stackora
