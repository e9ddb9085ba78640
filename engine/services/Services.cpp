/*
 * Assembles the desktop's services and passes frame time on to two of them. Desktop fills the
 * slots in turn, with config.persistentPreferences deciding between files under the data directory
 * and records kept in memory. Update then hands each frame's dt to the rewarded video and the
 * store, skipping a slot that is empty.
 */
#include "engine/services/Services.h"

#include "engine/app/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/resources/AssetPaths.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/DesktopReview.h"
#include "engine/services/DesktopRewardedVideo.h"
#include "engine/services/DesktopStore.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/LocalLeaderboard.h"
#include "engine/services/RecordingAnalytics.h"

namespace stackora {

void Services::Update(float dt) {
    if (rewardedVideo) rewardedVideo->Update(dt);
    if (store) store->Update(dt);
}

std::unique_ptr<Services> Services::Desktop(const EngineConfig& config, const std::string& dataDirectory,
                                            Scene& scene, Overlay& overlay, MainThreadQueue& mainThread,
                                            float halfHeight) {
    auto services = std::make_unique<Services>();
    Services* self = services.get();
    services->rewardedVideo =
        std::make_unique<DesktopRewardedVideo>(config.rewardedVideo, scene, overlay, mainThread, halfHeight);
    bool onDisk = config.persistentPreferences;
    if (onDisk) services->analytics = std::make_unique<JsonLinesAnalytics>(dataDirectory + "/" + ANALYTICS_FILE);
    else services->analytics = std::make_unique<RecordingAnalytics>();
    services->leaderboard =
        std::make_unique<LocalLeaderboard>(onDisk ? dataDirectory + "/" + LEADERBOARD_FILE : ":memory:", mainThread);
    // The callback looks in the analytics slot at each call, so a backend put there later is the
    // one it returns. `self` stays good after the return, because moving the unique_ptr leaves the
    // Services object where it is.
    services->review = std::make_unique<DesktopReview>(mainThread, [self]() -> IAnalytics& { return *self->analytics; });
    services->notifications = std::make_unique<DesktopNotifications>();
    DesktopStore::Setup store;
    store.mode = config.store;
    store.catalogueFile = AssetPaths(config.assetDirs).Resolve(STORE_PRODUCTS);
    // With the data directory "/data" this gives "/data/store.sqlite"; without files on disk the
    // field keeps its default.
    if (onDisk) store.ledgerFile = dataDirectory + "/" + STORE_FILE;
    // Asked when the store starts, once the platform knows the player's locale.
    store.locale = [] { return Engine::HasCurrent() ? Engine::Current().GetPlatform().PreciseLocale() : std::string(); };
    store.halfHeight = halfHeight;
    services->store = std::make_unique<DesktopStore>(std::move(store), scene, overlay, mainThread);
    return services;
}

}  // namespace stackora
