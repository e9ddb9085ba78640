// Challenge runs on the real play state and physics: what each challenge switches on,
// the modifiers' effect on the world and the shapes, the rules that act every frame,
// the order of the reports, the completed and failed endings and the second chance.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/RecordingRewardedVideo.h"
#include "engine/services/Services.h"
#include "game/frame/ChallengeRunStarter.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/ContinueForAdsState.h"
#include "game/gameplay/WindParticle.h"
#include "game/progression/ChallengeReachGoalLimitedFigures.h"
#include "game/progression/CharacterChallengeBase.h"
#include "game/progression/Challenges.h"
#include "effects_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Plays whole runs on one running game: the fixture starts it, the helpers step it frame by frame,
// and the tests read the results back from the play state, the physics, the saved game data, the
// log and the list of played sounds. A test starts its run before it touches the play state or its
// challenge, because both are looked up afresh through the singleton. Several tests start run
// after run in one game, so counters, coins and unlocked characters carry over from one pass to
// the next. Where timing matters, checks sit just before and just after the expected moment.
const Vec2 GRAVITY{0, -2735.5186f};

class ChallengePlayTest : public GameTest {
protected:
    void SetUp() override {
        StartGame(1, [this] {
            // The services take ownership of the fake, so the plain pointer is taken before the
            // move empties the unique_ptr.
            auto fake = std::make_unique<RecordingRewardedVideo>();
            video = fake.get();
            engine->GetServices().rewardedVideo = std::move(fake);
        });
        GameData::GetInstance().data.needShowTutorial = false;
        PlayIn(Language::eng);
    }
    // The run the program starts for --challenge N (or --daily N): through the list and
    // the description, a fresh play state with the challenge, on top once the shade has
    // gone; then test slabs in the hand.
    void StartChallenge(int number, bool daily = false, bool slabs = true) {
        auto* starter = engine->GetScene().CreateObject("starter")->AddComponent<ChallengeRunStarter>();
        starter->number = number;
        starter->daily = daily;
        // Holds the play state of the previous run, if there was one. The wait below also asks for
        // this reference to have gone empty, so a test that starts several runs can't mistake the
        // old run for the new one. On the first run it is empty from the start and that part
        // passes at once.
        Ref<PlayState> before(PlayState::GetInstance());
        ASSERT_TRUE(RunUntil([&] {
            PlayState* play = PlayState::GetInstance();
            return !before && play && play->challenge && Manager().GetTopState() == play;
        }, 60));
        // Comes after the wait because it works on the new play state. Tests that only read a
        // run's settings pass slabs = false and keep its own shapes.
        if (slabs) UseOnlyShape(Play(), "shapes/test_slab");
    }
    // Converts to frames at 60 a second and rounds to the nearest one, so a float product just
    // under a whole number doesn't lose a frame: 2.9 s is 174 frames.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    // Drops the shape in hand from x and waits until it rests (or is gone).
    void DropAndLand(float x = 0) {
        Frames(20);  // into the hand
        Ref<ShapeController> shape = Play().spawnedShape;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(shape);
        Drop(x);
        // The reference goes empty when the shape is destroyed, so a shape that falls out of view
        // ends the wait just as one that comes to rest does. It must be tested before the shape is
        // asked anything.
        ASSERT_TRUE(RunUntil([&] { return !shape || shape->IsConvertedToStatic(); }));
        Frame();
    }
    ChallengeBase& Challenge() { return *Play().challenge; }
    int Count(const std::string& name) {
        int n = 0;
        engine->GetScene().ForEachObject([&](SceneObject& object) {
            // An object already marked for destruction may still be in the scene, so it is left
            // out of the count.
            if (object.Name() == name && !object.IsBeingDestroyed()) ++n;
        });
        return n;
    }

    // Not owned: it points into the engine's services and is valid only as long as they keep the
    // fake.
    RecordingRewardedVideo* video = nullptr;
};

TEST_F(ChallengePlayTest, EachChallengeSetsItsGoalAndSwitchesOnItsRules) {
    // Pointers to members let every case check all the flags, so a rule left on by mistake fails
    // the test as surely as a missing one.
    const std::map<std::string, bool PlayState::*> flags = {
        {"rebound", &PlayState::reboundMode},         {"superRebound", &PlayState::superReboundMode},
        {"slick", &PlayState::slickMode},             {"lowGravity", &PlayState::lowGravityMode},
        {"highGravity", &PlayState::highGravityMode}, {"small", &PlayState::smallShapesMode},
        {"big", &PlayState::bigShapesMode},           {"randomRotation", &PlayState::randomRotationMode},
        {"wind", &PlayState::windMode},               {"rotating", &PlayState::rotatingFigures},
        {"rock", &PlayState::rock},                   {"noTimeToAim", &PlayState::noTimeToAimToAim},
    };
    struct Case {
        int number;  // of a normal challenge of each class
        float goal;
        std::vector<std::string> on;
        // The default makes each case without rocking check that the value is 0, not left over
        // from another run.
        float rockValue = 0;
    };
    const Case cases[] = {
        {2, 700, {}},          {5, 750, {"big"}},         {4, 300, {"small"}},
        {3, 600, {"highGravity"}}, {19, 700, {"lowGravity"}}, {0, 450, {"rebound"}},
        {29, 400, {"superRebound"}}, {6, 500, {"slick"}},     {8, 500, {"wind"}},
        {7, 500, {"noTimeToAim"}}, {9, 900, {"rotating"}},    {11, 400, {"randomRotation"}},
        {1, 600, {"rock"}, 7},     {30, 600, {"rock", "rebound"}, 5}, {24, 600, {}},
        {13, 700, {}},             {32, 700, {"rock"}, 10},   {26, 700, {}},
    };
    int played = GameData::GetInstance().GetChallengesPlayed();
    for (const Case& c : cases) {
        StartChallenge(c.number, false, false);
        // The trace needs the class name, so it can only be set once the new run has its
        // challenge.
        SCOPED_TRACE(Challenge().ClassName());
        EXPECT_EQ(Challenge().GetNumber(), c.number);
        EXPECT_FALSE(Play().isDailyChallenge);
        EXPECT_EQ(Play().goalHeight, c.goal);
        EXPECT_NEAR(Play().goalLine->GetTransform().GetLocalPosition().y, Play().startTowerOffsetY + c.goal, 1e-3);
        // The flag must equal the name's presence in the case's list: challenge 30 expects rock
        // and rebound on and the other ten off.
        for (const auto& [name, flag] : flags)
            EXPECT_EQ(Play().*flag, std::find(c.on.begin(), c.on.end(), name) != c.on.end()) << name;
        EXPECT_EQ(Play().rockValue, c.rockValue);
        // One more for each run started, although none of these runs is played to an end: starting
        // is what counts.
        EXPECT_EQ(GameData::GetInstance().GetChallengesPlayed(), ++played);
    }
}

TEST_F(ChallengePlayTest, GravityIsTheRunsFromItsFirstFrame) {
    struct Case {
        int number;  // -1: an endless run
        Vec2 gravity;
    };
    // Low gravity is half the normal pull, high gravity three times it, and wind keeps the normal
    // pull and adds 300 to the right. The endless run comes last on purpose of order: straight
    // after the wind, it shows that the sideways part doesn't stay in the world.
    const Case cases[] = {{19, {0, -1367.7593f}}, {3, {0, -8206.5557f}}, {8, {300, -2735.5186f}}, {-1, GRAVITY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        if (c.number >= 0) {
            StartChallenge(c.number, false, false);
        } else {
            Manager().ChangeState(States::PLAY_STATE);
            Play().RunGame();
        }
        Frame();
        Vec2 g = engine->Physics().GetGravity();
        EXPECT_NEAR(g.x, c.gravity.x, 1e-2);
        EXPECT_NEAR(g.y, c.gravity.y, 1e-2);
    }
}

TEST_F(ChallengePlayTest, NewShapesTakeTheRunsMaterialSizeAndTurn) {
    struct Material {
        int number;
        std::shared_ptr<PhysicsMaterial2D> PlayState::*material;  // null: the shape's own
        float friction, bounciness;
    };
    const Material materials[] = {
        {2, nullptr, 0, 0},
        {0, &PlayState::bounceMaterial, 0.4f, 0.5f},
        {29, &PlayState::superBounceMaterial, 0.4f, 0.85f},
        {6, &PlayState::slickMaterial, 0.02f, 0},
        {30, &PlayState::bounceMaterial, 0.4f, 0.5f},
    };
    for (const Material& c : materials) {
        StartChallenge(c.number);
        SCOPED_TRACE(Challenge().ClassName());
        // The waiting shape is checked along with the one in hand, since it too exists already
        // when the run begins.
        for (ShapeController* shape : {Play().spawnedShape.Get(), Play().nextShape.Get()}) {
            ASSERT_NE(shape, nullptr);
            const auto& material = shape->Collider()->GetSharedMaterial();
            EXPECT_EQ(shape->Body()->GetSharedMaterial(), material);
            if (!c.material) {
                EXPECT_EQ(material, nullptr);
                // There is no material to read friction or bounciness from, so the shape is done
                // here.
                continue;
            }
            // Compares pointers, not values: the shape must use the play state's own material
            // object. As an ASSERT it also guards the reads below.
            ASSERT_EQ(material, Play().*c.material);
            EXPECT_FLOAT_EQ(material->friction, c.friction);
            EXPECT_FLOAT_EQ(material->bounciness, c.bounciness);
        }
    }

    struct Size {
        int number;
        float scale;
    };
    for (const Size& c : {Size{2, 1}, Size{4, 0.45f}, Size{5, 1.3f}}) {
        StartChallenge(c.number);
        SCOPED_TRACE(Challenge().ClassName());
        // The size counts in the world: a slab 60 high makes the tower that much taller.
        DropAndLand();
        EXPECT_NEAR(Play().lastSpawnedShape->GetTransform().GetLocalScale().x, c.scale, 1e-4);
        // Slabs of 60 give towers of 60, 27 and 78 for the scales 1, 0.45 and 1.3, far enough
        // apart that the tolerance of 2.5 can't confuse them.
        EXPECT_NEAR(Play().TowerHeight(), 60 * c.scale, 2.5f) << "within the bodies' skins";
    }

    StartChallenge(11);  // random rotation
    for (ShapeController* shape : {Play().spawnedShape.Get(), Play().nextShape.Get()}) {
        float angle = shape->GetTransform().GetLocalRotation();
        // The turn is a whole number of degrees from 0 to 359. Zero is a valid result, so the test
        // doesn't ask for a visible turn.
        EXPECT_EQ(angle, std::round(angle));
        EXPECT_TRUE(angle >= 0 && angle <= 359) << angle;
    }
}

TEST_F(ChallengePlayTest, SuperBouncingShapesLeapOffThePedestal) {
    struct Case {
        int number;
        bool bounces;
    };
    for (const Case& c : {Case{2, false}, Case{29, true}}) {
        StartChallenge(c.number);
        Frames(20);
        Ref<ShapeController> shape = Play().spawnedShape;
        Drop(0);
        // Starting at 0 means that falling, with its negative speed, never counts; only upward
        // movement raises it.
        float fastestUp = 0;
        // Watches for at most 120 steps and stops early once the shape has come to rest or is
        // gone.
        for (int i = 0; i < 120 && shape && !shape->IsConvertedToStatic(); ++i) {
            Step();
            fastestUp = std::max(fastestUp, shape->Body()->GetVelocity().y);
        }
        // One comparison serves both cases: the plain shape must stay at or below 500 upwards, the
        // super bouncing one must exceed it.
        EXPECT_EQ(fastestUp > 500, c.bounces) << c.number << ": " << fastestUp;
    }
}

TEST_F(ChallengePlayTest, WindStreaksBlowAndBodiesDriftRight) {
    StartChallenge(8);
    std::vector<WindParticle*> streaks;
    Play().layer->GetComponentsInChildren(streaks, true);
    EXPECT_EQ(streaks.size(), 20u);
    DropAndLand(0);
    // The slab was dropped at x = 0, so the whole distance to the right comes from the wind.
    EXPECT_GT(Play().lastSpawnedShape->GetTransform().GetLocalPosition().x, 30);
}

TEST_F(ChallengePlayTest, TheDraggedShapeRocksFromEveryTouch) {
    StartChallenge(79);  // rocking by 20 degrees
    Frames(20);
    ShapeController* shape = Play().spawnedShape.Get();
    Down({0, 0});
    // A single long frame: the angle follows 20 * sin(4t), and 4 * 0.39 = 1.56 is almost a quarter
    // turn of the sine, so the shape stands close to its full 20 degrees.
    Frame(0.39f);
    EXPECT_NEAR(shape->GetTransform().GetLocalRotation(), 20 * std::sin(4 * 0.39f), 1e-3);
    Up({0, 0});
    Frame();
    // The tolerance is wider than before the release because the physics has had the body for a
    // frame.
    EXPECT_NEAR(shape->GetTransform().GetRotation(), 20 * std::sin(4 * 0.39f), 0.5f) << "it falls as it was";
    // Waits for a different shape, not just any, so the second part doesn't test the one just
    // dropped.
    ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape && Play().spawnedShape.Get() != shape; }));
    Frames(20);

    // Touched and let go in one frame: no rocking.
    shape = Play().spawnedShape.Get();
    Down({0, 0});
    Up({0, 0});
    Frame();
    // The release must win over the touch of the same frame, leaving no shape held and the new one
    // at angle 0.
    EXPECT_EQ(Play().currentShape.Get(), nullptr);
    EXPECT_EQ(shape->GetTransform().GetLocalRotation(), 0);
}

TEST_F(ChallengePlayTest, TurningShapesTurnOneSecondInTheHandAndEvery1_6SecondsAfter) {
    StartChallenge(9);
    ShapeController* shape = Play().spawnedShape.Get();
    struct Case {
        float at;  // seconds in the hand
        float turned;
    };
    float elapsed = 0;
    // Turns begin at 1 s and at 1 + 1.6 = 2.6 s. Each is sampled 0.05 s before it begins and 0.35
    // s after, when it must be finished: 0 then 90 degrees, 90 then 180.
    for (const Case& c : {Case{0.95f, 0}, Case{1.35f, 90}, Case{2.55f, 90}, Case{2.95f, 180}}) {
        // Runs only the time since the last sample, since the cases hold times from the start.
        Seconds(c.at - elapsed);
        elapsed = c.at;
        EXPECT_NEAR(shape->GetTransform().GetLocalRotation(), c.turned, 1e-3) << c.at;
    }
}

TEST_F(ChallengePlayTest, WithNoTimeToAimAnUntouchedShapeDropsFromTheMiddle) {
    StartChallenge(7);
    // Kept as a reference because the shape leaves the hand during the test and is still examined
    // afterwards.
    Ref<ShapeController> shape = Play().spawnedShape;
    EXPECT_TRUE(shape->noTimeToAimBlinking);
    Seconds(0.8f);
    EXPECT_EQ(Play().spawnedShape.Get(), shape.Get());
    // The drop must fall between 0.8 and 0.9 s after the start.
    Seconds(0.1f);
    EXPECT_EQ(Play().spawnedShape.Get(), nullptr);
    EXPECT_EQ(Play().allObjects.back().Get(), &shape->Object());
    EXPECT_EQ(shape->Body()->GetBodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(shape->GetTransform().GetLocalPosition().x, 0);
}

TEST_F(ChallengePlayTest, APerfectLandingCountsBeforeTheGoalItReaches) {
    StartChallenge(13);  // four perfect landings
    // A goal of 50 and one perfect landing: a single slab of 60 meets both at once. If the goal
    // were reported before the landing, the challenge would see the goal without its perfect
    // landing.
    Play().challenge = Challenges::Make({ChallengeClass::PerfectLandings, 50, 1});
    // The replacement arrives after the run has begun, so the test has to call OnRun itself.
    Play().challenge->OnRun(Play());
    DropAndLand();
    ASSERT_TRUE(Play().landings.back().perfect);
    EXPECT_TRUE(Challenge().IsCompleted());
}

TEST_F(ChallengePlayTest, TheShapeOverTheLimitFailsTheRunEvenAtTheGoal) {
    StartChallenge(24);  // five shapes
    for (int i = 0; i < 5; ++i) DropAndLand();
    EXPECT_FALSE(Challenge().IsFailed());
    // The next slab adds 60 and the goal is only 30 above the tower, so the sixth shape reaches
    // the goal and breaks the limit of five in the same landing.
    Play().SetGoalHeight(Play().TowerHeight() + 30);
    LogCapture log;
    // Forgets the sounds of the first five landings, so the chord below can only come from the
    // sixth.
    engine->Audio().ClearPlays();
    DropAndLand();
    EXPECT_TRUE(Play().IsGoalReached());
    EXPECT_TRUE(Challenge().IsFailed());
    EXPECT_FALSE(Challenge().IsCompleted());
    EXPECT_FALSE(GameData::GetInstance().IsChallengeCompleted(24, ChallengeType::normal));
    // The failed message with its chord at once; no more shapes; back to the list after 3 s.
    EXPECT_EQ(Count("fail_challenge_effect"), 1);
    int chord = 0;
    // Each comparison adds 1 or 0. The total must be exactly 3, so a chord played twice fails too.
    for (const auto& play : engine->Audio().RecentPlays())
        chord += play.clip == "sound/correct_1" || play.clip == "sound/correct_4" || play.clip == "sound/correct_5";
    EXPECT_EQ(chord, 3);
    EXPECT_EQ(Play().state, GamePlayState::waitInput);
    Seconds(2.9f);
    EXPECT_EQ(Play().spawnedShape.Get(), nullptr);
    // The end is due 3 s after the failure: nothing in the log at 2.9 s, exactly one entry at 3.1
    // s.
    EXPECT_FALSE(log.Contains("challenge 24 not completed"));
    Seconds(0.2f);
    EXPECT_EQ(log.Count("challenge 24 not completed"), 1) << log.Joined();
}

TEST_F(ChallengePlayTest, ACompletedChallengeIsRecordedPaysOnceAndEndsTheRun) {
    // The second pass completes the same challenge again in the same game, which is what shows
    // that the reward and the unlocking happen once.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        StartChallenge(2);
        // One slab of 60 stays short of 100 and the second reaches it at about 120.
        Play().SetGoalHeight(100);
        const int coins = GameData::GetInstance().GetCoins();
        LogCapture log;
        DropAndLand();
        DropAndLand();
        EXPECT_TRUE(Challenge().IsCompleted());
        EXPECT_EQ(Play().state, GamePlayState::waitNextState);
        EXPECT_TRUE(GameData::GetInstance().IsChallengeCompleted(2, ChallengeType::normal));
        // 20 coins for the first completion, nothing for the repeat.
        EXPECT_EQ(GameData::GetInstance().GetCoins(), coins + (run == 0 ? 20 : 0));
        EXPECT_GE(Count("win_paper"), 60) << "the big confetti, paid or not";
        // Later reports change nothing.
        Play().ReportChallengeAction(ChallengeAction::goalReached);
        // The message isn't there yet at the moment of completion; it must appear within the next
        // 0.7 s, and once only despite the extra report.
        EXPECT_EQ(Count("win_challenge_effect"), 0);
        Seconds(0.7f);
        EXPECT_EQ(Count("win_challenge_effect"), 1);
        Seconds(2.2f);
        EXPECT_FALSE(log.Contains("challenge 2 completed"));
        Seconds(0.2f);
        EXPECT_EQ(log.Count("challenge 2 completed"), 1) << log.Joined();
        EXPECT_EQ(Play().spawnedShape.Get(), nullptr);
        // The first completed challenge meets character 1's condition: announced once the
        // way back has reached the list.
        Seconds(0.4f);
        EXPECT_EQ(log.Count("new character 1 unlocked"), run == 0 ? 1 : 0) << log.Joined();
    }
    EXPECT_EQ(GameData::GetInstance().data.unlockedFigures, (std::vector<int32_t>{0, 1}));
    // A single entry after two completions: the repeat isn't recorded again.
    EXPECT_EQ(GameData::GetInstance().data.challengesCompleted, std::vector<int32_t>{2});
}

// Every challenge run started counts for the characters: the thirtieth meets character
// 6's condition, and its end announces it.
TEST_F(ChallengePlayTest, AStartedChallengeRunCountsAsPlayedForTheCharacters) {
    GameData& data = GameData::GetInstance();
    // One short of the condition, so starting this one run brings it to 30.
    data.data.challengesPlayed = 29;
    StartChallenge(2);
    EXPECT_EQ(data.GetChallengesPlayed(), 30);
    EXPECT_TRUE(data.challengePlayed);
    EXPECT_EQ(data.GetCharacterChallengeProgress(6), "30 / 30");
    DropAndLand();
    LogCapture log;
    DropAndLand(480);  // over the edge and out of view
    ASSERT_TRUE(RunUntil([&] { return log.Contains("challenge 2 not completed"); }, 600));
    Seconds(0.4f);  // the way back to the list
    EXPECT_EQ(log.Count("new character 6 unlocked"), 1) << log.Joined();
    EXPECT_TRUE(data.IsCharacterUnlocked(6, false));
}

// Heights count for the characters in any run: a score of 50 in a challenge run meets
// character 2's condition (a height of 50); every score below it does not.
TEST_F(ChallengePlayTest, AScoreOfFiftyInAChallengeRunMeetsTheHeightCondition) {
    GameData& data = GameData::GetInstance();
    StartChallenge(2);
    // Out of reach, so the run can't end by completion before the score gets to 50.
    Play().SetGoalHeight(100000);
    const CharacterChallengeBase& height50 = *data.characterChallenges[2];
    // The limit of 30 landings ends the loop if the score stops growing; the ASSERT after it then
    // reports that.
    for (int landed = 0; Play().score < 50 && landed < 30; ++landed) {
        EXPECT_FALSE(height50.IsCompleted()) << "at a score of " << Play().score;
        DropAndLand();
    }
    ASSERT_GE(Play().score, 50);
    EXPECT_FALSE(Challenge().IsCompleted());
    data.CheckNewCharacterUnlocked();
    EXPECT_TRUE(data.IsCharacterUnlocked(2, false));
}

TEST_F(ChallengePlayTest, CompletingTheThirdDailyChallengeFinishesTheSet) {
    GameData& data = GameData::GetInstance();
    data.data.dailyChallengesCompleted = {true, true, false};
    // Fetched before the run starts, to compare the day's pick with the challenge the run really
    // receives.
    std::shared_ptr<ChallengeBase> expected = data.GetDaylyChallenge(2);
    StartChallenge(2, true);
    EXPECT_TRUE(Play().isDailyChallenge);
    EXPECT_TRUE(Challenge().IsDaily());
    EXPECT_EQ(Challenge().GetNumber(), 2);
    EXPECT_STREQ(Challenge().ClassName(), expected->ClassName());
    EXPECT_EQ(Challenge().GoalHeight(), expected->GoalHeight());
    // Whatever today's pick asks, one landing at a low goal completes it here.
    Play().challenge = Challenges::Make({ChallengeClass::ReachGoal, 30});
    // The replacement needs the same number and the daily mark, or its completion wouldn't count
    // as daily challenge 2.
    Play().challenge->SetNumber(2, true);
    Play().SetGoalHeight(30);
    LogCapture log;
    DropAndLand();
    Seconds(3.1f);
    EXPECT_EQ(log.Count("daily challenge 2 completed (all three daily challenges done)"), 1) << log.Joined();
    // Finishing the set clears all three marks, so the marks alone look like an untouched day. The
    // next check tells the two apart: the daily challenges are no longer available.
    EXPECT_EQ(data.data.dailyChallengesCompleted, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(data.IsDaylyChallengesAvailable());
    // A daily completion stays out of the list of normal ones.
    EXPECT_TRUE(data.data.challengesCompleted.empty());
}

TEST_F(ChallengePlayTest, ALostChallengeRunShowsTheFailedMessageAndGoesBack) {
    StartChallenge(2);
    DropAndLand();
    LogCapture log;
    DropAndLand(480);  // over the edge and out of view
    ASSERT_TRUE(RunUntil([&] { return Play().state == GamePlayState::waitNextState; }));
    EXPECT_EQ(Count("fail_challenge_effect"), 1);
    Seconds(2.1f);
    EXPECT_EQ(log.Count("challenge 2 not completed"), 1) << log.Joined();
}

TEST_F(ChallengePlayTest, TheSecondChanceFollowsTheChallenge) {
    // Makes the fake report a video ready to show, so the answers below depend on the challenge.
    video->loaded = true;
    struct Case {
        int number;
        bool offered;
    };
    for (const Case& c : {Case{2, true}, Case{24, true}, Case{26, false}}) {
        StartChallenge(c.number);
        for (int i = 0; i < 3; ++i) DropAndLand();
        EXPECT_EQ(Play().CanResurrect(), c.offered) << c.number;
    }
    // The shape limit continues with three more shapes, open again: the player says yes
    // on the second-chance screen and watches the video to its end.
    StartChallenge(24);
    for (int i = 0; i < 3; ++i) DropAndLand();
    Frames(20);
    Drop(480);
    ASSERT_TRUE(RunUntil([&] { return Play().state == GamePlayState::waitNextState; }));
    // Fails the challenge by hand, so that the check after the video shows continuing clears the
    // failure.
    Challenge().Fail();
    // Gives null while any other state is on top, so the same lambda waits both for the screen to
    // appear and for it to go.
    auto offered = [] { return dynamic_cast<ContinueForAdsState*>(WKStateManager::GetInstance()->GetTopState()); };
    ASSERT_TRUE(RunUntil([&] { return offered() != nullptr; }));
    offered()->OnAdsTouch();
    ASSERT_EQ(video->showCount, 1);
    // The test plays the video's part: first the reward is reported, then the closing.
    video->listener->onRewardedVideoFinished(1, "reward");
    video->listener->onRewardedVideoClosed(true);
    ASSERT_TRUE(RunUntil([&] { return offered() == nullptr; }));
    EXPECT_FALSE(Challenge().IsFailed());
    // The cast is unchecked and relies on challenge 24 being the one with the shape limit.
    EXPECT_EQ(static_cast<ChallengeReachGoalLimitedFigures&>(Challenge()).limit, 3);
    EXPECT_EQ(Play().state, GamePlayState::waitInput);
    for (int i = 0; i < 3; ++i) DropAndLand();
    EXPECT_FALSE(Challenge().IsFailed());
    // The three extra shapes are used up, so this fourth one must fail the run again.
    DropAndLand();
    EXPECT_TRUE(Challenge().IsFailed());
}

}  // namespace
