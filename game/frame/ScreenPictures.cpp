/*
 * Goes through a fixed list of prefabs and asks the renderer's image cache to prefetch every
 * picture each one uses. It needs the current engine with its renderer and resources in place.
 */
#include "game/frame/ScreenPictures.h"

#include <string_view>

#include "engine/app/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/resources/PrefabPictures.h"

namespace stackora {

namespace {
// Most likely first: the queue is worked through in this order.
constexpr std::string_view SCREENS[] = {
    "states/playstate",
    "states/losestate",
    "states/continueforadsstate",
    "states/selectchallengestate",
    "challenge_button",
    "states/challengedescriptionstate",
    "states/selectcharacterstate",
    "character_button",
    "states/characterdescriptionstate",
    "states/characterunlockstate",
    "states/coinsshopstate",
    "states/boostersshopstate",
    "states/boostersstate",
    "states/optionsstate",
    "states/leaderboardstate",
    "states/forcedbuyfirstupgradestate",
    "states/dailyrewardstate",
    "states/quitstate",
};
}  // namespace

void PrepareScreenPictures() {
    Engine& engine = Engine::Current();
    Renderer& renderer = engine.GetRenderer();
    if (!renderer.HasWindow()) return;
    // Each picture is asked for at the base scale times its own: a base of 1.5 and a picture scale
    // of 2 give 3. A picture used by several screens is requested once for each use.
    ImageCache& images = renderer.Images();
    for (std::string_view screen : SCREENS)
        for (const PrefabPicture& picture : PicturesOfPrefab(engine.GetResources(), screen))
            images.Prefetch(picture.name, images.BaseScale() * picture.scale);
}

}  // namespace stackora
