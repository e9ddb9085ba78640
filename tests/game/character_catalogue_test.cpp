// The characters of the shape catalogue: each a special shape with its own picture,
// colours and icon, whose outline is a collider that stands on the pedestal and
// carries a square, under the game's real physics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Polygon.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/Shapes.h"
#include "play_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Turns the catalogue prefab into a list of characters and runs three tests on each: one compares
// its parts, one measures its outline, and one drops it and then a square onto it. The list is
// built while the tests are being registered, whereas CharacterTest starts a run for each single
// test. Two further tests watch the catalogue as a whole: what the random draw gives, and how many
// entries there are. The count also catches a catalogue that could not be read, which would leave
// the per-character tests with nothing to run on.
struct Character {
    int number;
    bool paid;
    std::string templateName;
};

// Every character of the catalogue's resource, read before any engine exists so that
// each gets a test of its own.
std::vector<Character> AllCharacters() {
    AssetPaths paths;
    Resources resources(paths);
    std::string error;
    auto catalogue = resources.LoadPrefab(Shapes::CATALOGUE_PREFAB, error);
    std::vector<Character> all;
    // An unreadable catalogue gives an empty list rather than a failure here; the count test at
    // the end then fails with 0 free characters instead of 29.
    if (!catalogue) return all;
    const auto& shapes = (*catalogue)["components"][0];
    for (bool paid : {false, true}) {
        const auto& list = shapes[paid ? "specialShapesPaid" : "specialShapes"];
        // Entry 0 of the free list stands for "no character" and is skipped, while the paid list
        // has no such entry and starts at 0. The index is kept as the number because icons are
        // looked up by it.
        for (int n = paid ? 0 : 1; n < static_cast<int>(list.size()); ++n)
            all.push_back({n, paid, list[n].get<std::string>()});
    }
    return all;
}

// GoogleTest finds this overload by the argument's type and prints the template name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Character& c, std::ostream* out) { *out << c.templateName; }

// The prefix keeps test names unique, since free character 1 and paid character 1 share a number;
// GoogleTest also requires names of plain letters and digits.
std::string NameOf(const ::testing::TestParamInfo<Character>& info) {
    return (info.param.paid ? "Paid" : "Free") + std::to_string(info.param.number);
}

// Positive when o, a, b turn counter-clockwise. Divided by the length of o to a, it is the signed
// distance of b from that line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// How far the outline reaches in from its convex hull: the depth of its deepest notch.
float DeepestNotch(const std::vector<Vec2>& outline) {
    std::vector<Vec2> pts = outline, hull;
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Builds the hull as two chains over the sorted points: the lower one left to right, then,
    // with the points reversed, the upper one back. `start` keeps the second pass from popping
    // points of the first. Each chain's last point begins the other chain, so it is dropped. The
    // result runs counter-clockwise, which makes distances to the inside positive.
    for (int pass = 0; pass < 2; ++pass) {
        size_t start = hull.size();
        for (Vec2 p : pts) {
            while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
            hull.push_back(p);
        }
        hull.pop_back();
        std::reverse(pts.begin(), pts.end());
    }
    float deepest = 0;
    // A point's depth is its distance to the nearest hull edge, and the deepest point decides. In
    // a 100 by 100 square whose top edge dips to (50, 60), that point is 60, 50, 40 and 50 from
    // the four sides, so the notch is 40 deep. A convex outline gives 0.
    for (Vec2 p : outline) {
        float inside = 1e9f;
        for (size_t i = 0; i < hull.size(); ++i) {
            Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
            inside = std::min(inside, Cross(a, b, p) / (b - a).Length());
        }
        deepest = std::max(deepest, inside);
    }
    return deepest;
}

class CharacterTest : public GameTest, public ::testing::WithParamInterface<Character> {
protected:
    void SetUp() override {
        StartRun();
        GameData::GetInstance().data.needShowTutorial = false;
    }
    // Puts a copy of `name` in the hand, drops it straight down and waits for it to rest.
    ShapeController* DropAndLand(const std::string& name) {
        UseOnlyShape(Play(), name);
        Frames(30);
        // Taken before the tap, while the shape is still the one in the hand, so that the caller
        // gets the shape that was dropped.
        ShapeController* shape = Play().spawnedShape.Get();
        // Counted before the release, so a landing left from an earlier drop in the same test
        // can't pass for this one.
        size_t before = Play().landings.size();
        Down({0, 0});
        Frame();
        Up({0, 0});
        bool landed = RunUntil([&] { return Play().landings.size() > before; }, 600);
        return landed ? shape : nullptr;
    }
};

TEST_P(CharacterTest, HasItsOwnPictureColoursAndIcon) {
    const Character& c = GetParam();
    SceneObject* object = engine->GetResources().Instantiate("prefabs/" + c.templateName);
    ASSERT_NE(object, nullptr);
    auto* shape = object->GetComponent<ShapeController>();
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->special);
    EXPECT_NE(shape->specialColor, Color::White());
    EXPECT_NE(shape->buttonColor, Color::White());

    SpriteRenderer* picture = shape->Picture();
    ASSERT_NE(picture, nullptr);
    // Ties the list position to the template: an entry whose icon belongs to another character
    // fails here.
    EXPECT_EQ(Shapes::GetInstantce()->GetIconSpriteOfShape(c.number, c.paid), picture->GetPicture());
    // The picture is drawn at the size of its outline, which is the collider.
    auto* collider = object->GetComponent<PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    // The box starts inside out, so the first point sets all four sides.
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (Vec2 p : collider->GetPoints()) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    EXPECT_NEAR(picture->GetSize().x, high.x - low.x, 1);
    EXPECT_NEAR(picture->GetSize().y, high.y - low.y, 1);
}

TEST_P(CharacterTest, OutlineIsAStackableCollider) {
    SceneObject* object = engine->GetResources().Instantiate("prefabs/" + GetParam().templateName);
    ASSERT_NE(object, nullptr);
    auto* collider = object->GetComponent<PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    ASSERT_EQ(collider->GetPathCount(), 1);
    const std::vector<Vec2>& outline = collider->GetPoints();
    ASSERT_GE(outline.size(), 3u);
    // Positive only for a counter-clockwise outline. The tolerance further down is a share of this
    // area, so it relies on the sign too.
    float area = SignedArea(outline);
    EXPECT_GT(area, 0) << "counter-clockwise";
    // A simple outline: its convex pieces (at most 8 points each) cover it exactly.
    float covered = 0;
    for (const auto& piece : ConvexPieces(outline, 8)) {
        EXPECT_LE(piece.size(), 8u);
        covered += std::abs(SignedArea(piece));
    }
    EXPECT_NEAR(covered, area, 0.01f * area) << "the outline crosses itself";

    float bottom = 1e9f, left = 1e9f, right = -1e9f;
    for (Vec2 p : outline) {
        bottom = std::min(bottom, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    // The foot spans the outermost points within 0.5 of the lowest one, and a gap between two feet
    // counts as part of it: feet from -60 to -20 and from 20 to 60 give 120. An outline 200 wide
    // needs at least 100.
    float footLeft = 1e9f, footRight = -1e9f;
    for (Vec2 p : outline)
        if (p.y < bottom + 0.5f) {
            footLeft = std::min(footLeft, p.x);
            footRight = std::max(footRight, p.x);
        }
    EXPECT_GE(footRight - footLeft, 0.5f * (right - left)) << "a flat bottom across most of the width";
    EXPECT_LE(DeepestNotch(outline), 66) << "no deep notches for other shapes to catch in";
}

TEST_P(CharacterTest, StandsOnThePedestalAndCarriesASquare) {
    ShapeController* character = DropAndLand(GetParam().templateName);
    ASSERT_NE(character, nullptr) << "the character never came to rest";
    EXPECT_NEAR(DeltaAngle(character->GetTransform().GetRotation(), 0), 0, 3) << "it stands upright";
    // Read before the square falls, because the second landing moves the same offset and the rise
    // is the difference between the two.
    float top = Play().towerOffsetY;

    ShapeController* square = DropAndLand("shapes/square");
    ASSERT_NE(square, nullptr) << "the square never came to rest";
    EXPECT_EQ(Play().state, GamePlayState::waitInput);
    EXPECT_NEAR(DeltaAngle(square->GetTransform().GetRotation(), 0), 0, 3) << "the square lies flat";
    // On top, or sunk a little between ears or horns.
    float rise = Play().towerOffsetY - top;
    EXPECT_GE(rise, 100) << "the square rests on the character";
    EXPECT_LE(rise, 144);
}

// The generator runs at registration, before any SetUp, which is why AllCharacters opens the
// resources by itself instead of asking the engine.
INSTANTIATE_TEST_SUITE_P(EveryCharacter, CharacterTest, ::testing::ValuesIn(AllCharacters()), NameOf);

class RandomCharacterTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
};

// What a special challenge plays with: characters of both kinds, never "no character".
TEST_F(RandomCharacterTest, DrawsFreeAndPaidCharactersButNeverNone) {
    const Shapes& catalogue = *Shapes::GetInstantce();
    std::set<std::string> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(catalogue.GetRandomSpecialShape().Name());
    EXPECT_EQ(drawn.count(catalogue.noneIcon.Name()), 0u);
    EXPECT_EQ(drawn.count("shapes/character_1"), 1u);
    EXPECT_EQ(drawn.count("shapes/character_paid_0"), 1u);
    // The 41 are 29 free and 12 paid. If the draws are even, 400 of them miss a given character
    // about once in 20,000 runs, so 36 leaves ample room, yet a draw from the free list alone
    // could not get past 29.
    EXPECT_GE(drawn.size(), 36u) << "nearly all of the 41 in 400 draws";
}

TEST(CharacterCatalogue, HoldsTheTwentyNineFreeCharactersAndAtLeastTwelvePaidOnes) {
    std::vector<Character> all = AllCharacters();
    auto paid = std::count_if(all.begin(), all.end(), [](const Character& c) { return c.paid; });
    // The free count is exact, so adding or removing a free character means changing this number;
    // the paid count is only a lower bound and may grow.
    EXPECT_EQ(static_cast<long>(all.size()) - paid, 29);
    EXPECT_GE(paid, 12);
    std::set<std::string> templates;
    for (const Character& c : all) templates.insert(c.templateName);
    EXPECT_EQ(templates.size(), all.size()) << "every character is a template of its own";
}

}  // namespace
