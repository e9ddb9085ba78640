#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/gameplay/Shapes.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class ShapeChoiceTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        GameData::GetInstance().data.needShowTutorial = false;
    }

    // Which list the n-th shape of a run comes from, with g goals reached.
    std::string ListOf(int n, int g) {
        Play().shapesCount = n;
        Play().goalsReachedCounter = g;
        SceneObject* shape = Play().SpawnNewShape();
        if (!shape) return "no shape";
        std::string kind = KindOf(*shape);
        engine->GetScene().Destroy(shape);
        return kind;
    }
    // The ordinary list a shape comes from, or "?" and its name.
    std::string KindOf(const SceneObject& shape) {
        std::string name = "prefabs/shapes/" + shape.Name();
        auto in = [&](const std::vector<PrefabRef>& list) {
            return std::any_of(list.begin(), list.end(), [&](const PrefabRef& r) { return r.Label() == name; });
        };
        if (in(Play().balkShapes)) return "balk";
        if (in(Play().goodShapes)) return "good";
        if (in(Play().dangerShapes)) return "danger";
        if (in(Play().badShapes)) return "bad";
        return "?" + name;
    }
};

TEST_F(ShapeChoiceTest, TheFirstTwentyShapesForZeroAndThreeGoals) {
    std::vector<std::string> noGoal, threeGoals;
    for (int n = 0; n < 20; ++n) noGoal.push_back(ListOf(n, 0));
    for (int n = 0; n < 20; ++n) threeGoals.push_back(ListOf(n, 3));
    // No goal: a balk every fifth shape from the third (n + 3 divisible by 5), good for
    // even n, bad for odd; no danger shapes before the third goal.
    EXPECT_EQ(noGoal, (std::vector<std::string>{"good", "bad", "balk", "bad", "good", "bad", "good", "balk", "good",
                                                 "bad", "good", "bad", "balk", "bad", "good", "bad", "good", "balk",
                                                 "good", "bad"}));
    // Three goals: a balk when n + 3 divides by 7; odd multiples of 5 are danger shapes.
    EXPECT_EQ(threeGoals, (std::vector<std::string>{"good", "bad", "good", "bad", "balk", "danger", "good", "bad",
                                                     "good", "bad", "good", "balk", "good", "bad", "good", "danger",
                                                     "good", "bad", "balk", "bad"}));
}

// A run with a character selected in the saved record: the character is one of shapes
// 2 to 5 (counting the shapes a run makes from 1), then every 6th to 8th shape.
TEST_F(ShapeChoiceTest, TheSelectedCharacterIsOneOfShapesTwoToFiveThenEverySixthToEighth) {
    struct Case {
        int id;
        bool paid;
        std::string name;
    };
    std::set<int> firstPlaces;
    for (const Case& c : std::vector<Case>{{5, false, "character_5"}, {29, false, "character_29"},
                                           {3, true, "character_paid_3"}}) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            engine.reset();
            StartRun(seed, [&] {
                GameData& data = GameData::GetInstance();
                data.data.needShowTutorial = false;
                data.UnlockNewCharacter(c.id, c.paid);
                data.SetCurrentCharacter(c.id, c.paid);  // saves: start-up loads it
            });
            PlayState& play = *PlayState::GetInstance();
            // The run has made its first two shapes: the one in the hand and the preview.
            std::vector<std::string> made = {play.spawnedShape->Object().Name(), play.nextShape->Object().Name()};
            while (made.size() < 40) {
                SceneObject* shape = play.SpawnNewShape();
                ASSERT_NE(shape, nullptr);
                made.push_back(shape->Name());
                engine->GetScene().Destroy(shape);
            }
            std::vector<int> at;
            for (size_t i = 0; i < made.size(); ++i)
                if (made[i] == c.name) at.push_back(static_cast<int>(i) + 1);
            ASSERT_GE(at.size(), 4u) << c.name;
            EXPECT_GE(at[0], 2) << c.name;
            EXPECT_LE(at[0], 5) << c.name;
            firstPlaces.insert(at[0]);
            for (size_t i = 1; i < at.size(); ++i) {
                EXPECT_GE(at[i] - at[i - 1], 6) << c.name;
                EXPECT_LE(at[i] - at[i - 1], 8) << c.name;
            }
        }
    }
    EXPECT_GE(firstPlaces.size(), 3u) << "the first place is drawn anew each run";
}

TEST_F(ShapeChoiceTest, ASavedCharacterTheCatalogueLacksGivesTheOrdinaryShapes) {
    struct Case {
        int id;
        bool paid;
    };
    // Just past the end of each list, and below its start.
    const Shapes& catalogue = *Shapes::GetInstantce();
    int free = static_cast<int>(catalogue.specialShapes.size());
    int paid = static_cast<int>(catalogue.specialShapesPaid.size());
    for (const Case& c : std::vector<Case>{{free, false}, {-5, false}, {paid, true}, {-1, true}}) {
        GameData::GetInstance().data.currentSpecialFigureId = c.id;
        GameData::GetInstance().data.paidCharacter = c.paid;
        Play().shapesToNextSpecialShape = 1;
        LogCapture log;
        for (int made = 1; made <= 20; ++made) {
            SceneObject* shape = Play().SpawnNewShape();
            ASSERT_NE(shape, nullptr);
            EXPECT_NE(KindOf(*shape).front(), '?') << "character " << c.id << ": " << KindOf(*shape);
            engine->GetScene().Destroy(shape);
        }
        EXPECT_EQ(log.Count("saved character " + std::to_string(c.id)), 1) << log.Joined();
        EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();
        EXPECT_EQ(GameData::GetInstance().data.currentSpecialFigureId, c.id) << "the saved id is kept";
    }
}

TEST_F(ShapeChoiceTest, ColoursFollowTheCycle) {
    const auto& schemes = Play().GetCurrentColorSchemes();
    int before = Play().colorIterator;
    Color first = Play().colorScheme;
    EXPECT_EQ(first, schemes[before % 18]);
    Play().NextColor();
    EXPECT_EQ(Play().colorScheme, schemes[(before + 1) % 18]);
    // The new player plays at night: the night palette, entry 0 is 0xEC7070.
    EXPECT_EQ(Play().GetCurrentFigureColor(), WKUtils::ToRgbColor(0xEC7070));
}

}  // namespace
