#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(ShapeChoiceTest, ASelectedCharacterReplacesOneOfShapesTwoToFiveThenEverySixthToEighth) {
    GameData::GetInstance().data.currentSpecialFigureId = 1;
    std::vector<int> characterAt;
    Play().shapesToNextSpecialShape = 3;  // as a run draws it: 2 to 5
    for (int made = 1; made <= 40; ++made) {
        SceneObject* shape = Play().SpawnNewShape();
        ASSERT_NE(shape, nullptr);
        if (shape->Name() == "character_1") characterAt.push_back(made);
        engine->GetScene().Destroy(shape);
    }
    ASSERT_GE(characterAt.size(), 4u);
    EXPECT_EQ(characterAt[0], 3);
    for (size_t i = 1; i < characterAt.size(); ++i) {
        int gap = characterAt[i] - characterAt[i - 1];
        EXPECT_GE(gap, 6);
        EXPECT_LE(gap, 8);
    }
}

TEST_F(ShapeChoiceTest, ASavedCharacterTheCatalogueLacksGivesTheOrdinaryShapes) {
    struct Case {
        int id;
        bool paid;
    };
    // Just past the end of each list, and below its start.
    const Shapes& catalogue = *Shapes::GetInstantce();
    int free = static_cast<int>(catalogue.specialShapes.size()), paid = static_cast<int>(catalogue.specialShapesPaid.size());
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
