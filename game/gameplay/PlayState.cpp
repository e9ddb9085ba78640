// PlayState: building a run, starting it, its frame and its end.

#include "game/gameplay/PlayState.h"

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsMaterialField.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/Pool.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKUtils.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(PlayState, WKGameState, FIELD(layer), FIELD(particlesLayer), FIELD(pedestal), FIELD(goalLine),
                   FIELD(resultFlag), FIELD(resultFlagExtended), FIELD(bestScoreCrown), FIELD(nextFigureFrame),
                   FIELD(coinsIcon), FIELD(scoreLabel), FIELD(coinsText), FIELD(buttonBoosters), FIELD(cloudsLayer),
                   FIELD(goodShapes), FIELD(badShapes), FIELD(balkShapes), FIELD(dangerShapes), FIELD(trailerShapes),
                   FIELD(tutorialFigures), FIELD(bonusBalks), FIELD(particles), FIELD(bounceMaterial),
                   FIELD(superBounceMaterial), FIELD(slickMaterial), FIELD(additiveMaterial), FIELD(defaultMaterial),
                   FIELD(pedestals), FIELD(dayLightHouses), FIELD(nightLighthouses), FIELD(dayBoats), FIELD(nightBoats));

namespace {

constexpr int DAY_COLORS[18] = {0xE78181, 0x9AD546, 0xA698C9, 0xF5CE87, 0x85D1F3, 0xF79A78, 0x6AD27E, 0xE989AD, 0x7A90E9,
                                0x47D8C0, 0x47D8C0, 0x5C97D7, 0x6AF0C9, 0xE2A2E1, 0x7CA7E2, 0xBBD94F, 0x9881D2, 0x66BBF7};
constexpr int NIGHT_COLORS[18] = {0xEC7070, 0x91CD3A, 0xA995D9, 0xE5E249, 0x80D7FF, 0xFC926A, 0x3AE55B, 0xEC7DA7, 0x7A90E9,
                                  0x55E9BE, 0xFABE67, 0x5175DE, 0x42C45B, 0xEC91EA, 0x4D8DFF, 0xB7E517, 0x9378D7, 0x54CBFF};
constexpr int PAPPERS_COLORS[5] = {0xFAE449, 0xF75F6F, 0x00B7F7, 0x0AE572, 0xAF9BF5};
constexpr int BURN_COLORS[4] = {0xFF5A00, 0xFF9A00, 0xFFCE00, 0xFFE808};

// The array's length is deduced from the argument, so a palette can grow or shrink without a
// separate count to keep in step.
template <size_t N>
std::vector<Color> Palette(const int (&colors)[N]) {
    std::vector<Color> out;
    for (int c : colors) out.push_back(WKUtils::ToRgbColor(c));
    return out;
}


// Hiding changes only the alpha and leaves the object active, so RunGame can fade it back in.
void Hide(SpriteRenderer* sprite) {
    if (sprite) SetAlpha(*sprite, 0);
}
void Hide(TextLabel* label) {
    if (label) SetAlpha(*label, 0);
}

}  // namespace

void PlayState::ApplyPhysicsSettings() {
    PhysicsWorld& physics = Engine::Current().Physics();
    // The factors multiply to about 2.79, which makes the downward pull about 2736.
    physics.SetGravity(Vec2(0, -981) * 1.5f * 1.3f * 1.3f * 1.1f);
    physics.SetPositionIterations(10);
    physics.SetVelocityIterations(10);
    // Sleep tolerances, time to sleep, the largest step and the largest position correction
    // are fixed inside the Box2D build we use, so they keep its values.
}

// Builds everything a run needs but leaves it hidden and not started, so the play state can stand
// under the main menu until RunGame is called.
void PlayState::Init() {
    // The button belongs to this state's tree and goes with it.
    if (buttonBoosters) buttonBoosters->SetHandler([this] { OnBoostersTouch(); });
    instance = this;
    shapesToNextSpecialShape = Random::Global().Range(2, 5);
    dayColorSchemes = Palette(DAY_COLORS);
    nightColorSchemes = Palette(NIGHT_COLORS);
    pappersColors = Palette(PAPPERS_COLORS);
    burnColors = Palette(BURN_COLORS);

    ApplyDayOrNight();
    SmartShuffleColors();
    NextColor();

    SceneObject* cameraObject = GetScene().Find("GameCamera");
    gameCamera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    if (Camera* camera = gameCamera.Get()) {
        // The play camera takes the size of the state manager's 2D camera, so both show the same
        // extent, and then starts from the origin.
        if (WKStateManager* manager = WKStateManager::GetInstance(); manager && manager->camera2D)
            camera->SetOrthographicSize(manager->camera2D->GetOrthographicSize());
        camera->GetTransform().SetLocalPosition({0, 0, 0});
    }
    // The tower begins as the pedestal alone; every other object is added to it later.
    allObjects = {pedestal};
    ApplyPhysicsSettings();
    // The starting height is kept in three places: the fixed start, from which the crown is placed
    // below, and the values for the flag and the current tower.
    startTowerOffsetY = resultFlagY = towerOffsetY = CalcTopY();

    if (layer) {
        aim = CreateSprite("aim", layer->transform);
        if (aim) {
            aim->Object().SetLayer(8);
            SetAlpha(*aim, 0);  // hidden until a drag begins
        }
    }
    SetGoalHeight(goalHeight);
    MoveResultFlag(true);

    int best = GameData::GetInstance().GetBestScore();
    if (SpriteRenderer* crown = bestScoreCrown.Get()) {
        if (best < 20) crown->Object().SetActive(false);
        Vec3 p = crown->GetTransform().GetLocalPosition();
        // Each point of the best score counts as 25 units above the starting height, so a best of
        // 40 puts the crown 1000 units up. Below 20 the crown is switched off, and the later fade
        // does not switch it on again.
        crown->GetTransform().SetLocalPosition({p.x, startTowerOffsetY + best * 25.0f, p.z});
    }
    HideGameplayElements();
    UpdateResultFlagPosition();

    if (SpriteRenderer* frame = nextFigureFrame.Get()) {
        // The preview is a child of the frame, so it moves with it; the small z offset keeps the
        // two from lying at the same depth.
        SceneObject* holder = GetScene().CreateObject("next_shape", &frame->Object());
        holder->transform.SetLocalPosition({0, 0, -0.1f});
        nextShapeSprite = holder->AddComponent<SpriteRenderer>();
    }
    if (buttonBoosters) buttonBoosters->SetZeroAlpha();
    if (TextLabel* coins = coinsText.Get()) coins->SetText(std::to_string(GameData::GetInstance().GetCoins()));
    GameData::GetInstance().ApplyUpgrades();
    // A step of zero time brings the flag and the challenge rules up to date before the first real
    // frame, without advancing the clock.
    UpdateLogic(0);
    GameData::GetInstance().ReportCharacterChallengeAction(CharacterChallengeAction::startRound, 0);
}

// Init has already set the standard gravity, so whatever a challenge changes is applied on top of
// it.
void PlayState::BeforeFirstUpdate() {
    // Once the run's rules are known.
    ApplyChallengeGravity();
}

void PlayState::HideGameplayElements() {
    Hide(bestScoreCrown.Get());
    Hide(nextFigureFrame.Get());
    Hide(goalLine.Get());
    Hide(scoreLabel.Get());
    Hide(resultFlag.Get());
}

// Starts the run on a state that Init has prepared: fades in what HideGameplayElements hid, brings
// out the first shape and notes the coin balance.
void PlayState::RunGame() {
    if (SpriteRenderer* extended = resultFlagExtended.Get()) {
        extended->Object().SetActive(true);
        // The extended flag is made active but fully transparent, so it is ready without being
        // seen yet.
        SetAlpha(*extended, 0);
    }
    if (buttonBoosters) buttonBoosters->RunShowWithAlphaAnim(0);
    for (SpriteRenderer* s : {resultFlag.Get(), nextFigureFrame.Get(), goalLine.Get()})
        if (s) TweenAlpha(*s, 1, 0.3f).SetEase(Ease::Linear);
    if (TextLabel* label = scoreLabel.Get()) TweenAlpha(*label, 1, 0.3f).SetEase(Ease::Linear);
    if (SpriteRenderer* crown = bestScoreCrown.Get()) TweenAlpha(*crown, 1, 0.3f);

    // The next shape has to exist before it can move to the hand, so these two calls keep this
    // order.
    InitNextShape(false);
    MoveShapeFromNextToHand(false);
    // The tutorial is for ordinary runs only. It goes on top of this state, and the boosters
    // button is switched off for the run it opens.
    if (GameData::GetInstance().NeedShowTutorial() && !challenge) {
        if (WKStateManager* manager = WKStateManager::GetInstance())
            manager->PushState("prefabs/states/tutorialanimationstate");
        if (buttonBoosters) buttonBoosters->Object().SetActive(false);
    }
    // Read here and not in Init, so that it is the balance at the moment the run starts, including
    // coins gained in between.
    startCoinsCount = GameData::GetInstance().GetCoins();
}

void PlayState::UpdateLogic(float dt) {
    WKGameState::UpdateLogic(dt);
    // Cleared on every update, so a ban on the sound lasts no longer than until the next one.
    forbidPerfectSound = false;
    UpdateResultFlagPosition();
    UpdateChallengeRules(dt);
}

// Returns shared things before this state goes: pooled particles to the pool and the camera to
// rest.
void PlayState::Cleanup() {
    if (SceneObject* particlesRoot = particlesLayer.Get()) {
        if (Transform* poolTransform = Pool::GetPoolTransform()) {
            std::vector<SceneObject*> children;
            // The children are listed first, because giving them a new parent changes the very
            // list being walked.
            for (auto& child : particlesRoot->Children()) children.push_back(child.get());
            for (SceneObject* child : children) child->transform.SetParent(poolTransform);
        }
    }
    // Comes after the move, so the despawned particles already hang under the pool and are not
    // destroyed along with this state's layer.
    Pool::DespawnAll();
    StopCameraTweens();
    // The camera was found in the scene by name and can outlive this state, so a tilt left on it
    // would carry over to the next run.
    if (Camera* camera = gameCamera.Get()) camera->GetTransform().SetLocalRotation(0);
}

void PlayState::OnDestroy() {
    // A new play state may have registered itself before this one is destroyed; its pointer must
    // not be cleared.
    if (instance == this) instance = nullptr;
}

void PlayState::OnBuyCoins() {
    if (TextLabel* coins = coinsText.Get()) coins->SetText(std::to_string(GameData::GetInstance().GetCoins()));
}

// Only chooses which set of lighthouses and boats is used from now on; it does not touch those
// already placed.
void PlayState::ApplyDayOrNight() {
    bool night = GameData::GetInstance().IsNightMode();
    lighthouses = night ? nightLighthouses : dayLightHouses;
    boats = night ? nightBoats : dayBoats;
}

// Besides choosing the sets, a switch during play has to pass the new mode on to the upgrades,
// which Init does through ApplyUpgrades.
void PlayState::OnChangeNightMode() {
    ApplyDayOrNight();
    GameData::GetInstance().ApplyNightToUpgrades(GameData::GetInstance().IsNightMode());
}

// The camera and its transform are separate tween targets, so both must be killed to stop all
// movement and zoom.
void PlayState::StopCameraTweens() {
    if (Camera* camera = gameCamera.Get()) {
        Tweens().Kill(camera->GetTransform());
        Tweens().Kill(*camera);
    }
}

}  // namespace stackora
