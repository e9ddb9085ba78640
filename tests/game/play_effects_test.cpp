// The effects of play: the words of perfect landings, the coin texts, confetti, the
// sparks and debris of hard hits, and the burn particles from the pool.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ObjectPool.h"
#include "engine/services/Haptics.h"
#include "game/frame/States.h"
#include "game/gameplay/CoinsEffect.h"
#include "game/gameplay/OutOfBoundsDestructor.h"
#include "game/gameplay/PerfectEffect.h"
#include "game/gameplay/StarParticleController.h"
#include "effects_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class PlayEffectsTest : public EffectsTest {
protected:
    float CameraY() { return Play().GetGameCamera()->GetTransform().GetPosition().y; }
    // The scene must hold an object named GlobalPool with an ObjectPool on it, as both lookups are
    // dereferenced at once.
    ObjectPool& GlobalPool() { return *engine->GetScene().Find("GlobalPool")->GetComponent<ObjectPool>(); }
};

// Alpha is left out, so a colour can be checked while its text is fading; the tests look at the
// alpha separately.
bool SameRgb(Color a, Color b, float tolerance = 1e-4f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

TEST_F(PlayEffectsTest, TheWordClimbsWithTheChainAndTheCounterStartsAtTwo) {
    struct Word {
        const char* word;
        const char* counter;
    };
    // The order matters: the chain is not reset between rounds, so each landing adds one to it,
    // and the counter text stays empty at the first.
    const Word landings[] = {{"Good!", ""}, {"Perfect!", "x2"}, {"Amazing!", "x3"}, {"Superb!", "x4"}};
    for (const Word& expected : landings) {
        DropAndLand();
        std::vector<PerfectEffect*> effects = Live<PerfectEffect>();
        ASSERT_FALSE(effects.empty());
        // Words of earlier landings may still be on the screen, so the newest effect is taken from
        // the back of the list.
        EXPECT_EQ(effects.back()->label->GetText(), expected.word);
        EXPECT_EQ(effects.back()->counterLabel->GetText(), expected.counter);
    }
    ASSERT_TRUE(Play().burnMode);
    // In burn mode a perfect landing pays a coin instead; the word itself stays at the top.
    for (int chain : {5, 9}) {
        // The chain is set by hand and the effect asked for directly, so lengths of 5 and 9 need
        // no further landings.
        Play().perfectCounter = chain;
        Play().ShowPerfectEffect(*Play().lastSpawnedShape);
        PerfectEffect* effect = Live<PerfectEffect>().back();
        EXPECT_EQ(effect->label->GetText(), "Superb!");
        EXPECT_EQ(effect->counterLabel->GetText(), "x" + std::to_string(chain));
    }
}

TEST_F(PlayEffectsTest, ALongWordNearAnEdgeStaysOnTheScreen) {
    PlayIn(Language::de);  // "Fantastisch!"
    DropAndLand();
    ShapeController& shape = *Play().lastSpawnedShape;
    // A chain of 3 selects the long word, the one that reads "Amazing!" in English.
    Play().perfectCounter = 3;
    for (float x : {480.0f, -480.0f, 0.0f}) {
        Vec3 p = shape.GetTransform().GetLocalPosition();
        shape.GetTransform().SetLocalPosition({x, p.y, p.z});
        Play().ShowPerfectEffect(shape);
        PerfectEffect* effect = Live<PerfectEffect>().back();
        TextLabel& word = *effect->label;
        ASSERT_EQ(word.GetText(), "Fantastisch!");
        float length = PlayState::CalculateLengthOfMessage(word);
        // The sum of the glyph advances is the drawn width, give or take kerning.
        EXPECT_NEAR(length, word.GetPreferredWidth(), 0.03f * length);
        float placed = effect->GetTransform().GetLocalPosition().x;
        // Half the word is 0.5 of its length, so 0.55 leaves a twentieth of the length spare at
        // the edge. For a length of 400 the centre goes to 280 and the word ends at 480, inside
        // the limit of 500.
        float expected = x == 0 ? 0 : (x > 0 ? 1 : -1) * (500 - 0.55f * length);
        EXPECT_NEAR(placed, expected, 1e-3) << x;
        Rect bounds = word.GetBounds();
        EXPECT_LE(bounds.xMax, 500) << x;
        EXPECT_GE(bounds.xMin, -500) << x;
    }
}

TEST_F(PlayEffectsTest, WordsTakeTheShapesColourLighterAtNightDarkerByDayAndFollowTheTower) {
    struct Case {
        bool night;
        float word, counter;  // added to red, green and blue
    };
    const Color shapeColor{0.5f, 0.4f, 0.3f, 1};
    DropAndLand();
    ShapeController& shape = *Play().lastSpawnedShape;
    shape.SetColorScheme(shapeColor);
    // Taking the shape's red of 0.5, the word gets 0.73 at night and 0.37 by day, the swollen
    // counter 0.88 and 0.32.
    for (const Case& c : {Case{true, 0.23f, 0.38f}, Case{false, -0.13f, -0.18f}}) {
        SCOPED_TRACE(c.night ? "night" : "day");
        GameData::GetInstance().SetNightMode(c.night);
        Play().GetGameCamera()->GetTransform().SetLocalPosition({0, c.night ? 250.0f : 400.0f, 0});
        Play().perfectCounter = 2;
        Play().ShowPerfectEffect(shape);
        PerfectEffect* effect = Live<PerfectEffect>().back();
        // The Ref turns empty once the object is destroyed, which is what the last check of the
        // round asks. The word and counter below are plain references and must not be used after
        // that point.
        Ref<SceneObject> object(&effect->Object());
        TextLabel& word = *effect->label;
        TextLabel& counter = *effect->counterLabel;
        auto plus = [&](float by) { return Color{shapeColor.r + by, shapeColor.g + by, shapeColor.b + by}; };
        EXPECT_TRUE(SameRgb(word.GetColor(), plus(c.word)));
        EXPECT_EQ(word.GetColor().a, 0) << "it fades in";

        // The waits add up: 0.35 s for the fade-in, 0.65 s for the counter's peak, 0.95 s for its
        // return to normal size, 1.45 s for the end.
        Seconds(0.35f);
        EXPECT_NEAR(word.GetColor().a, 1, 1e-4);
        EXPECT_NEAR(counter.GetColor().a, 1, 1e-4);
        Seconds(0.3f);  // 0.65 s: the counter has swollen and brightened
        EXPECT_NEAR(counter.GetTransform().GetLocalScale().x, 1.7f, 0.02f);
        EXPECT_TRUE(SameRgb(counter.GetColor(), plus(c.counter), 1e-3f));
        EXPECT_NEAR(counter.GetColor().a, 1, 1e-4) << "the colour change leaves the alpha alone";
        EXPECT_TRUE(SameRgb(word.GetColor(), plus(c.word)));
        // The texts are drawn by the fixed camera: they stay with the tower as the play camera moves.
        float cameraY = CameraY();
        // With the camera at 250 the word sits at 45 - 250 = -205 and the counter at -295. The
        // camera's height is read after the waits, so any movement in the meantime is allowed for.
        EXPECT_NEAR(word.GetTransform().GetLocalPosition().y, 45 - cameraY, 1e-3);
        EXPECT_NEAR(counter.GetTransform().GetLocalPosition().y, -45 - cameraY, 1e-3);
        Seconds(0.3f);
        EXPECT_NEAR(counter.GetTransform().GetLocalScale().x, 1, 1e-4);
        Seconds(0.5f);  // 1.45 s: faded and gone
        EXPECT_FALSE(object);
    }
}

TEST_F(PlayEffectsTest, CoinTextsRiseAtTheTowerOrFlyToTheCounterAndGo) {
    struct Case {
        bool toCounter;
        Vec2 end;
        float endScale;
    };
    const Vec3 start{200, 100, -0.5f};
    // The rising text climbs 130 from y 100 and stays swollen at 1.7; the flying one ends 55 short
    // of half the screen height and shrinks to 0.9.
    const Case cases[] = {{false, {200, 230}, 1.7f}, {true, {395, WKConstants::SCREEN_HEIGHT / 2 - 55}, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toCounter ? "to the counter" : "rising");
        if (c.toCounter) Play().ShowCoinsEffectExplainPerfects(start, 3);
        else Play().ShowCoinsEffect(start, 3);
        CoinsEffect* effect = Live<CoinsEffect>().back();
        Ref<SceneObject> object(&effect->Object());
        EXPECT_EQ(effect->label->GetText(), "+3");
        EXPECT_EQ(effect->GetTransform().GetLocalScale().x, 0) << "it pops up from nothing";
        EXPECT_TRUE(SameRgb(effect->coinIcon->GetColor(), Color::White()));
        Seconds(0.3f);
        EXPECT_NEAR(effect->GetTransform().GetLocalScale().x, 1.7f, 0.02f);
        // At 0.95 s the move is almost over, hence the tolerance of 4 units below; a tenth of a
        // second later the object must be gone.
        Seconds(0.65f);
        Vec3 p = effect->GetTransform().GetLocalPosition();
        EXPECT_NEAR(p.x, c.end.x, 4);
        EXPECT_NEAR(p.y, c.end.y, 4);
        EXPECT_NEAR(effect->GetTransform().GetLocalScale().x, c.endScale, 0.02f);
        EXPECT_LT(effect->label->GetColor().a, 0.15f);
        Seconds(0.1f);
        EXPECT_FALSE(object);
    }
}

TEST_F(PlayEffectsTest, ConfettiFallsAroundTheCameraInTheConfettiColoursAndGoes) {
    struct Case {
        bool super;
        int pieces;
        float minY, maxY, longest;
        int successHaptics;
    };
    // Heights are offsets from the camera, and longest is the time in seconds by which the last
    // piece has gone. With the camera at 700, the plain burst must start between 800 and 1200, the
    // super one between 700 and 1500.
    const Case cases[] = {{false, 30, 100, 500, 1.1f, 0}, {true, 60, 0, 800, 3.5f, 1}};
    Play().GetGameCamera()->GetTransform().SetLocalPosition({0, 700, 0});
    // The cast holds only while the test engine runs on the desktop haptics, whose list of
    // delivered kinds is counted below.
    auto& haptics = static_cast<DesktopHaptics&>(engine->Haptics());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.super ? "super" : "endless goal");
        haptics.ClearDelivered();
        if (c.super) Play().ShowSuperPappersEffect();
        else Play().ShowPappersEffect();
        std::vector<SpriteRenderer*> papers;
        // Pieces already marked for destruction are passed over, so leftovers of the previous
        // burst can't spoil the count.
        engine->GetScene().ForEachObject([&](SceneObject& object) {
            if (object.Name() == "win_paper" && !object.IsBeingDestroyed())
                papers.push_back(object.GetComponent<SpriteRenderer>());
        });
        ASSERT_EQ(static_cast<int>(papers.size()), c.pieces);
        for (SpriteRenderer* paper : papers) {
            // No time has passed since the burst was asked for, so these are starting positions,
            // before a piece has fallen.
            Vec3 p = paper->GetTransform().GetLocalPosition();
            EXPECT_GE(p.x, -500);
            EXPECT_LE(p.x, 500);
            EXPECT_GE(p.y, 700 + c.minY);
            EXPECT_LE(p.y, 700 + c.maxY);
            EXPECT_EQ(paper->Object().Layer(), 8) << "drawn by the play camera";
            EXPECT_TRUE(std::any_of(Play().pappersColors.begin(), Play().pappersColors.end(),
                                    [&](Color k) { return SameRgb(k, paper->GetColor()); }));
        }
        EXPECT_EQ(std::count(haptics.Delivered().begin(), haptics.Delivered().end(), HapticKind::Success),
                  c.successHaptics);
        Seconds(c.longest + 0.05f);
        EXPECT_EQ(LiveNamed("win_paper"), 0);
    }
}

TEST_F(PlayEffectsTest, HardHitsThrowSparksInBurnModeAndDebrisOtherwise) {
    struct Case {
        bool burn;
        float speed;
        int sparks, debris;
    };
    // Speed decides whether anything is thrown, burn mode decides which kind. The limit lies
    // somewhere between 700 and 900.
    const Case cases[] = {{true, 900, 12, 0}, {false, 900, 0, 4}, {false, 700, 0, 0}, {true, 700, 0, 0}};
    ShapeController& shape = *Play().spawnedShape;
    shape.SetColorScheme({0.5f, 0.4f, 0.3f, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.burn ? "burning" : "not burning") + " at " + std::to_string(c.speed));
        Play().burnMode = c.burn;
        // OnCollisionEnter is called by hand, without a physics step, so the speed of the hit is
        // supplied here, and the last collision position is put back to the same value for each
        // case.
        shape.previousVelocity = {0, -c.speed, 0};
        shape.lastCollisionPosition = {0, 0};
        Collision hit;
        hit.contacts.resize(2);
        hit.contacts[0].point = {100, -300};
        hit.contacts[1].point = {140, -300};
        shape.OnCollisionEnter(hit);

        EXPECT_EQ(LiveNamed("spark"), c.sparks);
        std::vector<OutOfBoundsDestructor*> debris = Live<OutOfBoundsDestructor>();
        ASSERT_EQ(static_cast<int>(debris.size()), c.debris);
        for (OutOfBoundsDestructor* piece : debris) {
            EXPECT_EQ(piece->cullingCamera.Get(), Play().GetGameCamera());
            Vec2 v = piece->body->GetVelocity();
            EXPECT_LE(std::abs(v.x), 300);
            EXPECT_GE(v.y, 100 * 1.7f - 1e-3f);
            EXPECT_LE(v.y, 500 * 1.7f + 1e-3f);
            SpriteRenderer* sprite = piece->Object().GetComponentInChildren<SpriteRenderer>(true);
            // Debris has the shape's colour with 0.15 added to each channel, so 0.5 becomes 0.65.
            EXPECT_TRUE(SameRgb(sprite->GetColor(), {0.65f, 0.55f, 0.45f}));
            EXPECT_EQ(sprite->GetColor().a, 1);
            // Removed by hand, so that the next case counts only its own pieces.
            engine->GetScene().Destroy(&piece->Object());
        }
        // Sparks fly up and out, and are gone within half a second.
        Seconds(0.52f);
        EXPECT_EQ(LiveNamed("spark"), 0);
        Frame();
    }
}

TEST_F(PlayEffectsTest, BurnParticlesDriftBackToThePoolAndAllReturnWhenTheRunEnds) {
    Play().burnMode = true;
    Play().spawnedShape->Burn();
    Seconds(1);
    ObjectPool& pool = GlobalPool();
    EXPECT_GT(pool.SpawnedCount(), 0);
    EXPECT_GT(pool.IdleCount(), 0) << "a particle goes back by itself after its drift";
    // Calling front() on an empty list would be undefined, so the test stops here if the layer
    // holds no particle.
    ASSERT_FALSE(Play().particlesLayer->Children().empty());
    auto* particle = Play().particlesLayer->Children().front()->GetComponent<StarParticleController>();
    ASSERT_NE(particle, nullptr);
    EXPECT_TRUE(particle->launched);
    // Held across the change of state: the Ref would turn empty if the particle were destroyed
    // along with the play state.
    Ref<StarParticleController> kept(particle);

    Manager().ChangeState(States::PLAY_STATE);
    Frame();
    EXPECT_EQ(pool.SpawnedCount(), 0);
    ASSERT_TRUE(kept) << "pooled particles outlive the play state";
    // Being back in the pool means three things: no longer launched, switched off, and a child of
    // the pool's own object.
    EXPECT_FALSE(kept->launched);
    EXPECT_FALSE(kept->Object().ActiveSelf());
    EXPECT_EQ(kept->Object().Parent(), &pool.Object());
}

}  // namespace
