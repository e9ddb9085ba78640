/*
 * Checks the polygon splitter through properties of its output rather than exact pieces: at most
 * eight vertices each, and areas that add up to the outline's. Input without area must give no
 * pieces at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Polygon.h"

using namespace stackora;

namespace {
float PiecesArea(const std::vector<std::vector<Vec2>>& pieces) {
    float a = 0;
    for (auto& p : pieces) a += SignedArea(p);
    return a;
}
}  // namespace

TEST(Polygon, ConcaveShapesSplitIntoConvexPiecesThatCoverThem) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        size_t maxPieces;
    };
    std::vector<Case> cases = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1},
        {"L clockwise", {{0, 0}, {0, 30}, {10, 30}, {10, 10}, {20, 10}, {20, 0}}, 2},
        {"T", {{0, 20}, {10, 20}, {10, 0}, {20, 0}, {20, 20}, {30, 20}, {30, 30}, {0, 30}}, 3},
        {"star", {{0, 10}, {2, 2}, {10, 0}, {2, -2}, {0, -10}, {-2, -2}, {-10, 0}, {-2, 2}}, 4},
        {"collinear points", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 1},
    };
    for (auto& c : cases) {
        auto pieces = ConvexPieces(c.points);
        EXPECT_LE(pieces.size(), c.maxPieces) << c.name;
        // The L is wound clockwise, so its own signed area is -400 while its counterclockwise
        // pieces add up to 400.
        EXPECT_NEAR(PiecesArea(pieces), std::abs(SignedArea(c.points)), 1e-3) << c.name;
        for (auto& p : pieces) {
            EXPECT_LE(p.size(), 8u) << c.name;
            EXPECT_GT(SignedArea(p), 0) << c.name;
        }
    }
}

TEST(Polygon, ManySidedConvexPolygonIsCutToEightVertices) {
    std::vector<Vec2> circle;
    for (int i = 0; i < 20; ++i) circle.push_back({std::cos(i * PI / 10) * 50, std::sin(i * PI / 10) * 50});
    auto pieces = ConvexPieces(circle);
    // Each cut between two corners adds two vertices to the total, so k pieces hold 20 + 2(k - 1),
    // which may be at most 8k: that needs k to be 3 or more.
    EXPECT_GE(pieces.size(), 3u);
    for (auto& p : pieces) EXPECT_LE(p.size(), 8u);
    EXPECT_NEAR(PiecesArea(pieces), SignedArea(circle), 1e-2);
}

TEST(Polygon, DegenerateInputGivesNothing) {
    EXPECT_TRUE(Triangulate({}).empty());
    EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(ConvexPieces({{0, 0}, {1, 0}, {2, 0}}).empty());
}
