// PlayState: the show of a newly bought upgrade, run once after the purchase while the
// play state is the top state. The rising jingle plays; the camera glides to where the
// new object belongs, the object blinks in (or a lighthouse, boat or pedestal flips
// between its old and new look); then the big confetti and the banner, and 2 s later
// the tap-to-continue screen (and, after some purchases, the store's review prompt).

#include <algorithm>
#include <array>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Haptics.h"
#include "engine/services/Services.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/States.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gameplay/PlayState.h"
#include "game/progression/GameData.h"
#include "game/scene/AerostatController.h"
#include "game/scene/BirdController.h"
#include "game/scene/Clouds.h"
#include "game/scene/CloudController.h"
#include "game/scene/FishController.h"
#include "game/scene/IUpgrade.h"
#include "game/scene/SharkController.h"
#include "game/scene/WaterController.h"

namespace stackora {

namespace {
using K = WKConstants;

constexpr float SHOW_DELAY = 0.8f;   // from the purchase to the upgrade's own show
constexpr float BLINK_STEP = 0.35f;  // between the switches of a blink
// The last of a blink's six switches falls at 6 * 0.35 = 2.1 s, so the announcement follows it by
// 0.2 s. A longer BLINK_STEP or more switches need a larger value here, or the confetti starts
// while the object still blinks.
constexpr float BLINK_DONE = 2.3f;   // announcement after a blink begins
constexpr float TAP_TO_CONTINUE_AFTER = 2;
// Purchases after which the store is asked for its review prompt.
constexpr std::array<int, 6> REVIEW_AFTER = {1, 3, 5, 7, 10, 15};

// Blinks a new object with its controller held still; it moves on once visible for good.
template <class Controller>
void BlinkHeld(PlayState& play, SceneObject* object, void (Controller::*hold)(), void (Controller::*release)()) {
    // An object that is null or lacks this controller still goes through the blink; there is just
    // nothing to hold or release.
    Controller* controller = object ? object->GetComponent<Controller>() : nullptr;
    if (controller) (controller->*hold)();
    // The release comes 2.1 s later, when the controller may already be destroyed, so the callback
    // keeps a Ref and asks it again instead of keeping the raw pointer.
    Ref<Controller> held(controller);
    play.BlinkSpawnedUpgrade(object, [held, release] {
        if (Controller* c = held.Get()) (c->*release)();
    });
}

void MediumImpact() { Engine::Current().Haptics().Request(HapticKind::MediumImpact); }
}  // namespace

// The timer joins the play state's own updatables, so its actions capture this directly; the tween
// callback in GlideCamera, which runs outside them, checks a Ref first.
void PlayState::AddOneShotTimer(float seconds, std::function<void()> action) {
    AddUpdatable(std::make_shared<WKTimer>(std::move(action), seconds, 1));
}

void PlayState::AnnounceAfter(float seconds) {
    AddOneShotTimer(seconds, [this] { OnShowNewUpgradeCompleted(); });
}

// The timer's copy of the shared pointer keeps the upgrade alive until its show starts. With a
// null upgrade the jingle still plays, but nothing is shown and no announcement is scheduled here,
// since each show schedules its own.
void PlayState::ShowUpgradeAnimation(std::shared_ptr<IUpgrade> upgrade) {
    PlayUpgradeCompletedSound(SHOW_DELAY);
    AddOneShotTimer(SHOW_DELAY, [upgrade] {
        if (upgrade) upgrade->ShowApplyAnimation();
    });
}

void PlayState::PlayUpgradeCompletedSound(float delay) {
    // Note k sounds at delay + 0.24 * (k - 1). With a delay of 0.8 s the first note falls at 0.8
    // s, together with the start of the show, and the eighth at 0.8 + 1.68 = 2.48 s.
    for (int k = 1; k <= 8; ++k) AddOneShotTimer(delay + 0.24f * (k - 1), [k] { PlayNote(k, 0.5f); });
}

void PlayState::BlinkSpawnedUpgrade(SceneObject* obj, std::function<void()> on_blink_ended) {
    Ref<SceneObject> target(obj);
    for (int i = 1; i <= 6; ++i) {
        // Even steps show the object, so the number of steps has to stay even or the blink would
        // leave it hidden.
        bool shown = i % 2 == 0;
        bool last = i == 6;
        AddOneShotTimer(BLINK_STEP * i, [target, shown, last, on_blink_ended] {
            if (SceneObject* o = target.Get()) o->SetActive(shown);
            MediumImpact();
            if (last && on_blink_ended) on_blink_ended();
        });
    }
}

// Calls show seven times, at 0.5, 0.7 and so on up to 1.7 s, beginning and ending with the new
// look. The count must stay odd for the new look to remain.
void PlayState::FlipLooks(std::function<void(bool newLook)> show) {
    for (int i = 0; i < 7; ++i) AddOneShotTimer(0.5f + 0.2f * i, [show, newLook = i % 2 == 0] { show(newLook); });
    AnnounceAfter(1.7f);  // added last: it comes after the final flip
}

void PlayState::BlinkSprite(SceneObject* go, const std::string& sprite_1, const std::string& sprite_2) {
    // The flips go on for 1.7 s after this call returns, so the lambda holds a Ref and its own
    // copies of both names. If the object is gone, the flips do nothing and the announcement still
    // comes.
    Ref<SceneObject> target(go);
    FlipLooks([target, sprite_1, sprite_2](bool newLook) {
        if (SceneObject* o = target.Get())
            if (auto* sprite = o->GetComponent<SpriteRenderer>()) sprite->SetPicture(newLook ? sprite_2 : sprite_1);
    });
}

// The old look is taken to be the one just below: id 3 alternates 3, 2, 3 and so on, and ends on
// 3. An id of 0 would ask for look -1, which SetLook logs and ignores.
void PlayState::ShowChangePedestalAnimation(int id) {
    FlipLooks([this, id](bool newLook) { SetPedestalID(newLook ? id : id - 1); });
}

void PlayState::OnShowNewUpgradeCompleted() {
    ShowSuperPappersEffect();
    if (SceneObject* banner = CreateResource("upgrade_completed_effect", GetTransform()))
        banner->transform.SetLocalPosition({0, 0, 0});
    // The 2 s run from the confetti, not from the purchase, so every show that ends in
    // AnnounceAfter leaves the banner the same time on screen.
    AddOneShotTimer(TAP_TO_CONTINUE_AFTER, [this] { ShowTapTocontinueState(); });
}

void PlayState::ShowTapTocontinueState() {
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushState(States::TAP_TO_CONTINUE_STATE);
    // The count is matched exactly: 3 purchases ask for the prompt, 4 do not. The state is pushed
    // before this check, so the tap-to-continue screen does not depend on the prompt.
    int bought = GameData::GetInstance().GetUpgradesPurchased();
    if (std::find(REVIEW_AFTER.begin(), REVIEW_AFTER.end(), bought) == REVIEW_AFTER.end()) return;
    // Each step asks for the service of the moment; an error ends the attempt silently.
    Engine::Current().GetServices().review->RequestReviewFlow([](const ReviewFlowAnswer& answer) {
        // Both tests are needed before the flow is dereferenced: an answer may carry an error or
        // no flow.
        if (answer.flow && answer.error.empty()) Engine::Current().GetServices().review->LaunchReviewFlow(*answer.flow);
    });
}

// Ten pulses 0.15 s apart span the 1.5 s that the water takes to rise.
void PlayState::RunWaterHapticTimer() {
    AddUpdatable(std::make_shared<WKTimer>([] { Engine::Current().Haptics().Request(HapticKind::Selection); }, 0.15f, 10));
}

// Moves the camera to a local height and then runs the callback, which must not be empty since it
// is called unchecked. Without a camera the callback runs at once, inside this call, so the show
// and its announcement are not lost.
void PlayState::GlideCamera(float height, float duration, std::function<void()> then) {
    Camera* camera = gameCamera.Get();
    if (!camera) {
        then();
        return;
    }
    // The callbacks passed in capture the play state as a bare this, so they may run only while it
    // still exists.
    Ref<PlayState> self(this);
    Tweens().MoveLocalY(camera->GetTransform(), height, duration).OnComplete([self, then] {
        if (self) then();
    });
}

void PlayState::ShowInTheSky(float height, std::function<void()> show) {
    GlideCamera(height, 0.8f, [this, show] {
        AddOneShotTimer(0.3f, [this, show] {
            show();
            AnnounceAfter(BLINK_DONE);
        });
    });
}

void PlayState::ShowWaterUpgrade() {
    if (WaterController* w = water.Get()) {
        // It rises 500 units into place from 0.7 s on.
        Transform& t = w->GetTransform();
        // The resting height has to be read before the water is lowered, or the tween would end
        // 500 units too deep.
        float y = t.GetLocalPosition().y;
        Tweens().MoveLocalY(t, y, 1.5f).SetDelay(0.7f);
        Vec3 p = t.GetLocalPosition();
        t.SetLocalPosition({p.x, y - 500, p.z});
    }
    // The rise ends at 0.7 + 1.5 = 2.2 s, so the announcement overlaps its last 0.2 s. It comes
    // even when there is no water.
    AnnounceAfter(2);
    AddOneShotTimer(0.7f, [this] { RunWaterHapticTimer(); });
}

void PlayState::ShowLighthouseUpgrade1() {
    SpawnLighthouse1();
    if (SceneObject* o = lighthouse.Get()) {
        // It rises 250 units while it fades in.
        Transform& t = o->transform;
        float y = t.GetLocalPosition().y;
        Tweens().MoveLocalY(t, y, 2).SetDelay(0.7f);
        if (auto* sprite = o->GetComponent<SpriteRenderer>()) {
            // Made transparent at once, so that the lighthouse is not seen standing too low during
            // the 0.7 s before the tweens start.
            sprite->SetColor({1, 1, 1, 0});
            TweenAlpha(*sprite, 1, 0.5f).SetDelay(0.7f);
        }
        Vec3 p = t.GetLocalPosition();
        t.SetLocalPosition({p.x, y - 250, p.z});
    }
    AnnounceAfter(2.5f);
}

namespace {
// An index outside the list yields an empty name instead of reading past the end.
std::string LookOf(const std::vector<std::string>& looks, int index) {
    return index >= 0 && index < static_cast<int>(looks.size()) ? looks[index] : std::string();
}
}  // namespace

// These three swap the picture of the lighthouse already in the scene, from the look of the
// previous level to the next, so an earlier level must have spawned it.
void PlayState::ShowLighthouseUpgrade2() { BlinkSprite(lighthouse.Get(), LookOf(lighthouses, 0), LookOf(lighthouses, 1)); }
void PlayState::ShowLighthouseUpgrade3() { BlinkSprite(lighthouse.Get(), LookOf(lighthouses, 1), LookOf(lighthouses, 2)); }
void PlayState::ShowLighthouseUpgrade4() { BlinkSprite(lighthouse.Get(), LookOf(lighthouses, 2), LookOf(lighthouses, 3)); }

void PlayState::ShowSparrowsUpgrade1() {
    BlinkSpawnedUpgrade(SpawnSparrows1());
    AnnounceAfter(BLINK_DONE);
}

void PlayState::ShowSparrowsUpgrade2() {
    BlinkSpawnedUpgrade(SpawnSparrows2());
    AnnounceAfter(BLINK_DONE);
}

void PlayState::ShowCloudsUpgrade() {
    GlideCamera(300, 0.6f, [this] {
        // Must come before the loop, as it creates the clouds object and its first clouds.
        CreateClouds();
        // Each cloud gets its own six timers, started together, so the clouds blink in step.
        for (const Ref<CloudController>& cloud : clouds->GetClouds())
            if (cloud) BlinkSpawnedUpgrade(&cloud->Object());
        AnnounceAfter(BLINK_DONE);
    });
}

void PlayState::ShowAerostatUpgrade() {
    ShowInTheSky(700, [this] {
        BlinkHeld(*this, SpawnAerostat(), &AerostatController::PauseAnimation, &AerostatController::ResumeAnimation);
    });
}

void PlayState::ShowBoatUpgrade1() {
    SpawnBoat1();
    BlinkSpawnedUpgrade(boat.Get());
    AnnounceAfter(BLINK_DONE);
}

void PlayState::ShowBoatUpgrade2() { BlinkSprite(boat.Get(), LookOf(boats, 0), LookOf(boats, 1)); }

void PlayState::ShowAirshipUpgrade() {
    GlideCamera(1200, 0.8f, [this] {
        // Created here rather than through SpawnAirship because the show needs x = -300 instead of
        // -750. It is not held still while it blinks.
        SceneObject* airship = CreateUpgradeObject("airship");
        if (auto* bird = airship ? airship->GetComponent<BirdController>() : nullptr)
            airship->transform.SetLocalPosition({-300, bird->startY, K::BIRD_Z});
        BlinkSpawnedUpgrade(airship);
        AnnounceAfter(BLINK_DONE);
    });
}

// The side mirrors the places: flock 1 passes 1 and gets x = 285, 0 and 316, flock 2 passes -1 and
// gets -285, 0 and -316. The show uses its own tutorial_bird resources, not those of SpawnBirds.
void PlayState::ShowBirdsUpgrade(int flock, float side) {
    GlideCamera(300, 0.8f, [this, flock, side] {
        const Vec3 places[3] = {{side * 285, 411, 0}, {0, 232, 0}, {side * 316, 80, 0}};
        const std::string stem = "birds_" + std::to_string(flock) + "/tutorial_bird_" + std::to_string(flock) + "_";
        for (int k = 1; k <= 3; ++k) {
            SceneObject* bird = CreateUpgradeObject(stem + std::to_string(k));
            if (bird) bird->transform.SetLocalPosition(places[k - 1]);
            BlinkHeld(*this, bird, &BirdController::PauseAnimation, &BirdController::ResumeAnimation);
        }
        AnnounceAfter(BLINK_DONE);
    });
}

void PlayState::ShowBird1Upgrade() { ShowBirdsUpgrade(1, 1); }
void PlayState::ShowBird2Upgrade() { ShowBirdsUpgrade(2, -1); }

void PlayState::ShowMoonUpgrade() {
    ShowInTheSky(2000, [this] { BlinkSpawnedUpgrade(SpawnMoon()); });
}

void PlayState::ShowSaturnUpgrade() {
    ShowInTheSky(3050, [this] { BlinkSpawnedUpgrade(SpawnSaturn()); });
}

void PlayState::ShowSpaceStationUpgrade() {
    ShowInTheSky(3900, [this] { BlinkSpawnedUpgrade(SpawnSpaceStation()); });
}

void PlayState::ShowFishUpgrade() {
    BlinkHeld(*this, SpawnFish(), &FishController::StopMovingAnimation, &FishController::ResumeMovingAnimation);
    AnnounceAfter(BLINK_DONE);
}

void PlayState::ShowFogUpgrade() {
    BlinkSpawnedUpgrade(SpawnFog());
    AnnounceAfter(BLINK_DONE);
}

void PlayState::ShowSharkUpgrade() {
    SpawnShark();
    // SpawnShark returns nothing, so the object is reached through the controller it stored. If
    // the spawn failed, BlinkHeld gets null and the show still reaches its announcement.
    SharkController* s = shark.Get();
    BlinkHeld(*this, s ? &s->Object() : nullptr, &SharkController::PauseMovingAnimation,
              &SharkController::ResumeMovingAnimation);
    AnnounceAfter(BLINK_DONE);
}

}  // namespace stackora
