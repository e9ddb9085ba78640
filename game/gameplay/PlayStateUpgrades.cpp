// PlayState: putting the bought scene upgrades into the scene (no show, no sound), the
// coin counter counting a purchase down, the sparrows' take-off, the shark hiding from
// the zoom-out, and the splash of a body that falls into the water.

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/SplashController.h"
#include "game/gui/TextAnimator.h"
#include "game/progression/GameData.h"
#include "game/scene/BirdController.h"
#include "game/scene/Clouds.h"
#include "game/scene/SharkController.h"
#include "game/scene/SparrowController.h"
#include "game/scene/WaterController.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

namespace {
using K = WKConstants;

// Passes a null object straight through, so a failed CreateUpgradeObject can be wrapped in this
// call without a check of its own.
SceneObject* Place(SceneObject* object, Vec3 position) {
    if (object) object->transform.SetLocalPosition(position);
    return object;
}

template <class T>
Ref<T> ComponentOf(SceneObject* object) {
    // The Ref is empty both for a null object and for one without the component, so callers need a
    // single test.
    return Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

constexpr int SPLASH_DROPS = 7;
constexpr float SPLASH_SPREAD = 50;
}  // namespace

// Has to run before the purchase is booked, because it reads the current coins and the price of
// the next upgrade. With 120 coins and a price of 50 the counter runs from 120 to 70 in 0.8 s. A
// negative price starts no animation.
void PlayState::AnimateCoinsForBuyUprade() {
    int coins = GameData::GetInstance().GetCoins();
    int price = GameData::GetInstance().GetNextUpgradePrice();
    if (coinsText && price >= 0) AddUpdatable(std::make_shared<TextAnimator>(coins, coins - price, coinsText.Get(), 0.8f));
}

// Everything made here becomes a child of the layer, so the positions given to Place are in the
// layer's coordinates. Without a layer the result is null.
SceneObject* PlayState::CreateUpgradeObject(const std::string& name) {
    return layer ? CreateResource(name, layer->transform) : nullptr;
}

// A null object is passed over silently, while a missing sprite or an index outside the list is
// logged and leaves the old picture in place.
void PlayState::SetLook(SceneObject* object, const std::vector<std::string>& looks, int index) {
    if (!object) return;
    SpriteRenderer* sprite = object->GetComponent<SpriteRenderer>();
    if (!sprite || index < 0 || index >= static_cast<int>(looks.size())) {
        Log::Error("no look " + std::to_string(index) + " for " + object->Name() + " (the play state has " +
                   std::to_string(looks.size()) + ")");
        return;
    }
    sprite->SetPicture(looks[index]);
}

void PlayState::CreateWater() { water = ComponentOf<WaterController>(Place(CreateUpgradeObject("water"), {0, 0, 0})); }

// Creates the one lighthouse object; the later levels change only its picture. They do nothing if
// this has not run before them.
void PlayState::SpawnLighthouse1() {
    lighthouse = Place(CreateUpgradeObject("lighthouse_1"), {350, -384, K::LIGHTHOUSE_Z});
    SetLook(lighthouse.Get(), lighthouses, 0);
}

void PlayState::UpdateLightHouse1() { SetLook(lighthouse.Get(), lighthouses, 0); }
void PlayState::SpawnLighthouse2() { SetLook(lighthouse.Get(), lighthouses, 1); }
void PlayState::SpawnLighthouse3() { SetLook(lighthouse.Get(), lighthouses, 2); }
void PlayState::SpawnLighthouse4() { SetLook(lighthouse.Get(), lighthouses, 3); }

// The id is used directly as a zero-based index into pedestals.
void PlayState::SetPedestalID(int id) { SetLook(pedestal.Get(), pedestals, id); }

SceneObject* PlayState::SpawnSparrows1() {
    SceneObject* sparrow = Place(CreateUpgradeObject("sparrow_1"), {-112, -438, K::SPARROW_Z});
    // FlyAwaySparrows reaches the birds through this list, so a sparrow left out of it would stay
    // behind at take-off.
    if (auto controller = ComponentOf<SparrowController>(sparrow)) sparrows.push_back(controller);
    return sparrow;
}

SceneObject* PlayState::SpawnSparrows2() {
    SceneObject* sparrow = Place(CreateUpgradeObject("sparrow_2"), {150, -438, K::SPARROW_Z});
    if (auto controller = ComponentOf<SparrowController>(sparrow)) sparrows.push_back(controller);
    return sparrow;
}

void PlayState::CreateClouds() {
    clouds = std::make_shared<Clouds>();
    // The camera and the layer are handed over before the first clouds are spawned.
    clouds->SetCamera(gameCamera.Get());
    clouds->SetLayer(cloudsLayer.Get());
    AddUpdatable(clouds);
    clouds->SpawnStartClouds();
}

SceneObject* PlayState::SpawnAerostat() {
    return Place(CreateUpgradeObject("aerostat"), {K::AEROSTAT_X, K::AEROSTAT_Y, K::AEROSTAT_Z});
}

// As with the lighthouse, the object is made once and kept; SpawnBoat2 and ShowBoatUpgrade2 only
// change its picture.
void PlayState::SpawnBoat1() {
    boat = Place(CreateUpgradeObject("boat_1"), {-370, K::BOAT_Y, K::BOAT_Z});
    SetLook(boat.Get(), boats, 0);
}

void PlayState::UpdateBoat1() { SetLook(boat.Get(), boats, 0); }
void PlayState::SpawnBoat2() { SetLook(boat.Get(), boats, 1); }

void PlayState::SpawnAirship() {
    SceneObject* airship = CreateUpgradeObject("airship");
    // The height comes from the airship's own BirdController. Without that component it stays
    // where its resource puts it.
    if (auto bird = ComponentOf<BirdController>(airship)) Place(airship, {-750, bird->startY, K::BIRD_Z});
}

// Builds names such as birds_2/bird_2_3. A bird that fails to load or has no BirdController is
// skipped without stopping the rest of the flock.
void PlayState::SpawnBirds(int flock) {
    const std::string f = std::to_string(flock);
    for (int k = 1; k <= 3; ++k) {
        SceneObject* object = CreateUpgradeObject("birds_" + f + "/bird_" + f + "_" + std::to_string(k));
        // A bird flying left comes in from the right, one flying right from the left.
        if (auto bird = ComponentOf<BirdController>(object))
            Place(object, {bird->velocity.x < 0 ? 600.0f : -600.0f, bird->startY, K::BIRD_Z});
    }
}

void PlayState::SpawnBirds1() { SpawnBirds(1); }
void PlayState::SpawnBirds2() { SpawnBirds(2); }

SceneObject* PlayState::SpawnMoon() { return Place(CreateUpgradeObject("moon"), {K::MOON_X, K::MOON_Y, K::MOON_Z}); }
// Unlike its neighbours the fish gets no position here and keeps the one from its resource.
SceneObject* PlayState::SpawnFish() { return CreateUpgradeObject("fish"); }
SceneObject* PlayState::SpawnFog() { return Place(CreateUpgradeObject("fog"), {37, -162, K::FOG_Z}); }
SceneObject* PlayState::SpawnSaturn() {
    return Place(CreateUpgradeObject("saturn"), {K::SATURN_X, K::SATURN_Y, K::MOON_Z});
}
void PlayState::SpawnShark() { shark = ComponentOf<SharkController>(CreateUpgradeObject("shark")); }
SceneObject* PlayState::SpawnSpaceStation() {
    return Place(CreateUpgradeObject("space_station"), {K::STATION_X, K::STATION_Y, K::MOON_Z});
}

void PlayState::FlyAwaySparrows() {
    // Sparrows destroyed in the meantime are skipped. The list is not emptied, so another call
    // reaches the same living birds again.
    for (const Ref<SparrowController>& sparrow : sparrows)
        if (SparrowController* s = sparrow.Get()) s->FlyAway();
}

void PlayState::OnChangeCameraScale() {
    if (SharkController* s = shark.Get()) s->Object().SetActive(false);
}

// A body without a Rigidbody2D makes no splash and no sound, but the round is lost all the same.
void PlayState::CreateWaterSplash(SceneObject& go) {
    if (Rigidbody2D* body = go.GetComponent<Rigidbody2D>()) {
        Vec2 v = body->GetVelocity();  // the drops are told its speed
        // Its place in the layer: the local positions up to the layer added together.
        Vec3 position;
        // Stops at the layer because the drops become its children. A body at (10, -300) inside a
        // parent at (5, 0) gives (15, -300). Rotation and scale of the parents are not taken into
        // account.
        for (SceneObject* o = &go; o && o != layer.Get(); o = o->Parent()) position += o->transform.GetLocalPosition();
        if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound(Sounds::WATER_SPLASH, 0.4f);
        Random& rng = Random::Global();
        for (int i = 0; i < SPLASH_DROPS; ++i) {
            SceneObject* drop = Place(CreateUpgradeObject("water_splash"),
                                      {position.x + rng.Range(-SPLASH_SPREAD, SPLASH_SPREAD), position.y, K::WATER_SPLASH_Z});
            // The drops get the speed of the fall but always straight up: a velocity of (300,
            // -400) becomes (0, 500).
            if (auto splash = ComponentOf<SplashController>(drop)) splash->SetVelocity({0, v.Length(), 0});
        }
    }
    // Passes false, where a shape that drops below the screen passes true in
    // ShapeController::CheckLose.
    Lose(false);
}

}  // namespace stackora
