#pragma once
// The screen on which the tower is built. One exists at a time; every new run is a
// new play state. Its work is split by concern over several files: the run and its
// frame (PlayState.cpp), the supply of shapes (PlayStateShapes.cpp), aiming and
// dropping (PlayStateAim.cpp), landing and the tower's measurements
// (PlayStateLanding.cpp), goals, losing and the camera (PlayStateGoal.cpp), the
// effects of play (PlayStateEffects.cpp), challenge runs (PlayStateChallenge.cpp), boosters
// (PlayStateBoosters.cpp), and the scene upgrades (PlayStateUpgrades.cpp, PlayStateUpgradeShows.cpp).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"
#include "game/progression/ChallengeBase.h"

namespace stackora {

class Camera;
class SceneObject;
class SpriteRenderer;
class TextLabel;
class Transform;
class ShapeController;
class WKButtonUpDownIcon;
class IUpgrade;
class WaterController;
class SparrowController;
class SharkController;
class Clouds;
struct PhysicsMaterial2D;

enum class GamePlayState { waitInput = 0, waitNextState = 1 };

class PlayState : public WKGameState {
public:
    static PlayState* GetInstance() { return instance; }
    // No part of a dragged shape (or a dropped bonus balk) passes the walls at x = -485 and 485.
    static constexpr float WALL_X = 485;

    // The run.
    void Init() override;
    void BeforeFirstUpdate() override;
    void RunGame();
    void UpdateLogic(float dt) override;
    void HideGameplayElements();
    void Cleanup() override;
    void OnBuyCoins() override;
    void OnDestroy() override;
    void ApplyDayOrNight();
    void OnChangeNightMode();
    Camera* GetGameCamera() const { return gameCamera.Get(); }

    // The supply of shapes.
    void InitNextShape(bool withAnimation);
    void ShowNextShapeAnim(bool withAnimation);
    void MoveShapeFromNextToHand(bool withAnimation);
    SceneObject* SpawnNewShape();
    void DoNextStep();
    void SmartShuffleColors();
    void NextColor();
    const std::vector<Color>& GetCurrentColorSchemes() const;
    Color GetCurrentFigureColor() const { return GetCurrentColorSchemes()[0]; }

    // Aiming and dropping.
    bool OnMouseDown(Vec2 pos) override;
    void OnMouseMove(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    void OnLostFocus() override;
    void CancelDrag();
    void FallFigure();
    float CalcLeftEdge(ShapeController& shape);
    float CalcRightEdge(ShapeController& shape);
    void InitAim();
    void ShowAimWithColor();
    void SetAimPosition();
    void OnUpdateInRotateFigure();

    // Landing and the tower.
    void OnShapeSleep(ShapeController& shape, bool perfect);
    void OnPerfectLand(ShapeController& shape, bool goalReached);
    Vec2 CalcTopPoint();
    Vec2 CalcBottomPoint();
    float CalcTopY() { return CalcTopPoint().y; }
    static int HeightToScore(float height);
    static float ScoreToHeight(int score) { return score * 25.0f; }
    void AddCoins(int coins);
    void AddCoinsForPerfectChain(ShapeController& shape);
    void SpawnBonusBalk(bool forced);
    float CalcXForBonusBalk();
    void DisableHiddenStaticBodies();
    // The tower's height above the pedestal.
    float TowerHeight() const { return towerOffsetY - startTowerOffsetY; }

    // Goals, losing and the camera.
    void SetGoalHeight(float height);
    bool IsGoalReached() const;
    void OnReachGoalHeight();
    void BlinkGoalLine();
    void PlayWinSound();
    void MoveResultFlag(bool completeAtOnce = false);
    void UpdateResultFlagPosition();
    void AnimateExtendedResultFlag();
    void Lose(bool needDestroyLastFigure);
    bool CanResurrect() const;
    void Resurrect();
    void ResurrectAfterFirstMistake();
    void ShowLoseAnimationAndFailEffect();
    void SpawnFlag();
    void ShowLoseAnimation();
    void WaitForLose(float t);
    void OnLoseTimerTick();
    void GoNextGameState();
    void OnChangeCameraScale();
    void FollowTowerWithCamera();

    // Effects of play.
    void ShowPerfectEffect(ShapeController& shape);
    // The sum of the advances of the text's characters in its fonts, in units.
    static float CalculateLengthOfMessage(const TextLabel& text);
    void ShowCoinsEffect(Vec3 pos, int coins);
    void ShowCoinsEffectExplainPerfects(Vec3 pos, int coins);
    void ShowPappersEffect();
    void ShowSuperPappersEffect();
    void OnCollisionAt(Vec2 point, Color color);
    void SpawnBurnParticle(ShapeController& shape);
    void ShowNewBestScoreAnimation();
    void ShowChallengeCompletedEffect();
    void ShowChallengeFailedEffect();
    void PlayFailChallengeSound();
    void CreateWaterSplash(SceneObject& object);
    void FlyAwaySparrows();
    void AnimateCoinsTo(int was, int is);

    // Challenge runs. RunChallenge comes after the play state is built and before
    // RunGame; the challenge's OnRun sets the goal and switches the modifiers on.
    void RunChallenge(int challengeNumber, bool daily, ChallengeType type);
    // Passes a landing or a goal to the challenge and ends the run on its answer.
    void ReportChallengeAction(ChallengeAction action, int data = 0);
    void CompleteChallenge();
    void FailChallenge();
    void OnCompleteChallengeDelayEnded(bool win, bool allCompleted);
    void SetRebound();
    void SetSuperRebound();
    void SetSlick();
    void SetLowGravity();
    void SetHighGravity();
    void SetSmallShapesMode();
    void SetBigShapesMode();
    void SetRandomRotationMode();
    void SetWindMode();
    void SetRotatingFigures();
    void Rock(float value);
    void NoTimeToAim();

    // Boosters (PlayStateBoosters.cpp). The button opens the boosters screen, which
    // closes and then runs one of these; each takes one from its stock when it acts.
    void OnBoostersTouch();
    // The shape in hand gives way to a bonus balk (in a challenge too); chosen while a
    // shape falls, the next shape does, once it is in the hand.
    void RunRainbowBooster();
    // The shape in hand goes and the next one comes; nothing without a shape in hand.
    void RunDropBooster();
    // The shape in hand turns a quarter turn clockwise; nothing without a shape in hand.
    void RunRotateBooster();
    // The shape in hand shrinks out and the hand is empty.
    void HideFigure();

    // An upgrade bought from the main menu: the coin counter counts down by the next
    // upgrade's price, while this state is on top.
    void AnimateCoinsForBuyUprade();

    // Scene references.
    Ref<SceneObject> layer;
    Ref<SceneObject> particlesLayer;
    Ref<SceneObject> pedestal;
    Ref<Camera> gameCamera;
    Ref<SpriteRenderer> goalLine, resultFlag, resultFlagExtended, bestScoreCrown, nextFigureFrame, coinsIcon;
    Ref<TextLabel> scoreLabel, coinsText;
    Ref<WKButtonUpDownIcon> buttonBoosters;
    Ref<SceneObject> cloudsLayer;

    // Shape templates.
    std::vector<PrefabRef> goodShapes, badShapes, balkShapes, dangerShapes, trailerShapes;
    std::vector<PrefabRef> tutorialFigures;
    std::vector<PrefabRef> bonusBalks;
    std::vector<PrefabRef> particles;

    // Materials.
    std::shared_ptr<PhysicsMaterial2D> bounceMaterial, superBounceMaterial, slickMaterial;
    // Drawing materials of the burn particles: our renderer's blend modes.
    BlendMode additiveMaterial = BlendMode::Additive;
    BlendMode defaultMaterial = BlendMode::Normal;

    // Scene upgrades (PlayStateUpgrades.cpp puts them in, PlayStateUpgradeShows.cpp
    // presents a new one). Looks are picture names: `pedestals` index 0 is the first
    // pedestal; `lighthouses` and `boats` are the day or the night set (ApplyDayOrNight).
    std::vector<std::string> pedestals, lighthouses, dayLightHouses, nightLighthouses, boats, dayBoats, nightBoats;
    Ref<SceneObject> lighthouse, boat;
    Ref<WaterController> water;
    std::vector<Ref<SparrowController>> sparrows;
    std::shared_ptr<Clouds> clouds;  // also in the updatables
    Ref<SharkController> shark;

    void CreateWater();
    void SpawnLighthouse1();
    void UpdateLightHouse1();
    void SpawnLighthouse2();
    void SpawnLighthouse3();
    void SpawnLighthouse4();
    void SetPedestalID(int id);
    SceneObject* SpawnSparrows1();
    SceneObject* SpawnSparrows2();
    void CreateClouds();
    SceneObject* SpawnAerostat();
    void SpawnBoat1();
    void UpdateBoat1();
    void SpawnBoat2();
    void SpawnAirship();
    void SpawnBirds1();
    void SpawnBirds2();
    SceneObject* SpawnMoon();
    SceneObject* SpawnFish();
    SceneObject* SpawnFog();
    SceneObject* SpawnSaturn();
    void SpawnShark();
    SceneObject* SpawnSpaceStation();

    // The show of a newly bought upgrade (the main menu hands it over): the jingle at
    // once, the upgrade's own show 0.8 s later.
    void ShowUpgradeAnimation(std::shared_ptr<IUpgrade> upgrade);
    void PlayUpgradeCompletedSound(float delay);
    // Hides and shows `obj` three times (a haptic at each switch); `on_blink_ended` runs
    // when it is visible again for good.
    void BlinkSpawnedUpgrade(SceneObject* obj, std::function<void()> on_blink_ended = {});
    // Flips the picture of `go` between two looks, ending on `sprite_2`; then announces.
    void BlinkSprite(SceneObject* go, const std::string& sprite_1, const std::string& sprite_2);
    void ShowChangePedestalAnimation(int id);
    void OnShowNewUpgradeCompleted();
    void ShowTapTocontinueState();
    void RunWaterHapticTimer();
    void ShowWaterUpgrade();
    void ShowLighthouseUpgrade1();
    void ShowLighthouseUpgrade2();
    void ShowLighthouseUpgrade3();
    void ShowLighthouseUpgrade4();
    void ShowSparrowsUpgrade1();
    void ShowSparrowsUpgrade2();
    void ShowCloudsUpgrade();
    void ShowAerostatUpgrade();
    void ShowBoatUpgrade1();
    void ShowBoatUpgrade2();
    void ShowAirshipUpgrade();
    void ShowBird1Upgrade();
    void ShowBird2Upgrade();
    void ShowMoonUpgrade();
    void ShowSaturnUpgrade();
    void ShowSpaceStationUpgrade();
    void ShowFishUpgrade();
    void ShowFogUpgrade();
    void ShowSharkUpgrade();

    // The turn.
    GamePlayState state = GamePlayState::waitInput;
    Ref<ShapeController> nextShape;
    Ref<SpriteRenderer> nextShapeSprite;
    float nextShapeAnimationTime = 0.15f;
    Ref<ShapeController> spawnedShape;
    Ref<ShapeController> currentShape;
    Ref<ShapeController> lastSpawnedShape;
    std::vector<Ref<SceneObject>> allObjects;
    int shapesCount = 0;
    int shapesToNextSpecialShape = 0;

    // Aim.
    Ref<SpriteRenderer> aim;
    float touchX = 0, leftEdge = 0, rightEdge = 0;
    bool cancelMoving = false;

    // Colours.
    std::vector<Color> dayColorSchemes, nightColorSchemes;
    int colorIterator = -1;
    Color colorScheme = Color::White();
    std::vector<Color> pappersColors, burnColors;

    // Tower and score.
    float towerOffsetY = 0, startTowerOffsetY = 0;
    int score = 0;
    float goalHeight = 500;
    int goalsReachedCounter = 0;
    float resultFlagY = 0;
    int startCoinsCount = 0;
    int perfectCounter = 0;
    int soundCounter = 1;
    bool burnMode = false;
    bool forbidPerfectSound = false;
    bool wasHighscore = false;
    bool wasResurrection = false;
    float loseAnimationTime = 0;
    int disableIterator = 0;

    // Challenge rules (none in endless mode).
    std::shared_ptr<ChallengeBase> challenge;
    bool isDailyChallenge = false;
    ChallengeType challengeType = ChallengeType::normal;
    bool reboundMode = false, superReboundMode = false, slickMode = false, lowGravityMode = false,
         highGravityMode = false, smallShapesMode = false, bigShapesMode = false, randomRotationMode = false,
         windMode = false, rotatingFigures = false, rock = false, noTimeToAimToAim = false;
    float rockValue = 0;
    float timeBeforeRotatingFigure = 1;
    float aimTime = 0;

    // A rainbow booster chosen while a shape fell, waiting for the next shape in hand.
    bool rainbowWaitsForHand = false;

    // The landings of this run, in order, with their perfect flags (for --dump-state).
    struct Landing {
        Ref<SceneObject> shape;
        Vec2 position;
        float rotation;
        bool perfect;
    };
    std::vector<Landing> landings;

private:
    float NominalShapeScale() const;
    // Note n of the rising scale ("correct_" + n).
    static void PlayNote(int n, float volume);
    void ApplyPhysicsSettings();
    void StopCameraTweens();
    // Upgrade scenery and shows.
    // A resource under `layer`, where its own components put it; null (logged) when missing.
    SceneObject* CreateUpgradeObject(const std::string& name);
    // The picture looks[index] on the object's sprite (lighthouse, boat, pedestal).
    static void SetLook(SceneObject* object, const std::vector<std::string>& looks, int index);
    void SpawnBirds(int flock);
    void AddOneShotTimer(float seconds, std::function<void()> action);
    // OnShowNewUpgradeCompleted, `seconds` from now.
    void AnnounceAfter(float seconds);
    void GlideCamera(float height, float duration, std::function<void()> then);
    // Glides the camera up to `height`, 0.3 s later runs `show`; announces 2.3 s after that.
    void ShowInTheSky(float height, std::function<void()> show);
    // `side` 1 puts the flock's three tutorial birds on the right, -1 on the left.
    void ShowBirdsUpgrade(int flock, float side);
    // Seven flips between an old and a new look from 0.5 s to 1.7 s, ending on the new
    // one, then the announcement.
    void FlipLooks(std::function<void(bool newLook)> show);
    float Edge(ShapeController& shape, bool left);
    // Challenge rules (PlayStateChallenge.cpp).
    void ApplyChallengeGravity();
    void UpdateChallengeRules(float dt);
    void RockDraggedShape();
    void TurnShapeInHand(float dt);
    void DropWhenTimeToAimIsUp(float dt);

    static inline PlayState* instance = nullptr;
};

}  // namespace stackora
