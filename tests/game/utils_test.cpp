/*
 * Checks the helper functions for colours, plane geometry, shuffling and counting files, mostly
 * against values worked out by hand. The shuffles are judged by statistics over many deals from
 * fixed seeds, so a result repeats from run to run. The tests that use the shared generator seed
 * it themselves and do not depend on their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "game/frame/ShuffleExtensions.h"
#include "game/frame/WKUtils.h"

using namespace stackora;

TEST(WKUtils, ColoursDivideEachByteBy256) {
    // 255 / 256 is 0.99609375, so full white stays just below 1. Dividing by a power of two is
    // exact in a float, which allows comparison without a tolerance.
    EXPECT_EQ(WKUtils::ToRgbColor(0xFFFFFF), Color(0.99609375f, 0.99609375f, 0.99609375f, 1));
    EXPECT_EQ(WKUtils::ToRgbColor(0x000000, 0.5f), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(WKUtils::ToRgbColor(0x804020), Color(0.5f, 0.25f, 0.125f, 1));
}

TEST(WKUtils, Geometry) {
    // Zero counts as positive; the result is not 0.
    EXPECT_EQ(WKUtils::Sign(0), 1);
    EXPECT_EQ(WKUtils::Sign(-0.1f), -1);
    EXPECT_NEAR(WKUtils::CalcAngle({0, 0}, {1, 0}, {0, 5}), 3.1415927f / 2, 1e-5);
    EXPECT_NEAR(WKUtils::Vector2FromAngle(90).y, 1, 1e-6);

    struct Case {
        Vec2 p1, p2, p3, p4;
        bool crosses;
    };
    // A shared end point counts as crossing, but parallel segments do not, even when they overlap.
    // In the last case the lines meet at (1.5, 1.5), beyond the ends of both segments.
    for (const Case& c : std::vector<Case>{{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
                                           {{0, 0}, {1, 1}, {1, 1}, {2, 0}, true},     // touching ends
                                           {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false},    // parallel
                                           {{0, 0}, {4, 0}, {1, 0}, {3, 0}, false},    // collinear overlap
                                           {{0, 0}, {1, 1}, {3, 0}, {2, 1}, false}})
        EXPECT_EQ(WKUtils::FasterLineSegmentIntersection(c.p1, c.p2, c.p3, c.p4), c.crosses);

    Vec3 seg[2] = {{0, 0, 0}, {10, 0, 0}};
    // Beyond an end the distance is to that end point: 3 across and 4 up give 5, where the endless
    // line would give 4.
    EXPECT_FLOAT_EQ(WKUtils::DistancePointToSegment({-3, 4, 0}, seg), 5);   // before the start
    EXPECT_FLOAT_EQ(WKUtils::DistancePointToSegment({13, 4, 0}, seg), 5);   // past the end
    EXPECT_FLOAT_EQ(WKUtils::DistancePointToSegment({5, 2, 0}, seg), 2);
}

TEST(WKUtils, ShufflesDealEveryOrderEquallyOften) {
    // A shuffle that draws from the wrong range keeps every element but favours some
    // orders; over 12000 deals of three, each of the six orders comes about 2000 times.
    struct Case {
        const char* what;
        std::function<void(std::vector<int>&)> shuffle;
    };
    Random rng(7);
    Random::Global().Seed(11);
    const Case cases[] = {
        {"IListExtensions", [](std::vector<int>& list) { IListExtensions::Shuffle(list); }},
        {"RandomExtensions", [&rng](std::vector<int>& list) { RandomExtensions::Shuffle(rng, list); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::vector<int>, int> seen;
        for (int deal = 0; deal < 12000; ++deal) {
            std::vector<int> list = {1, 2, 3};
            c.shuffle(list);
            ++seen[list];
        }
        ASSERT_EQ(seen.size(), 6u);
        // Swapping each place with any of the three gives 27 equally likely paths, which six
        // orders cannot share evenly: some would come about 1780 times and others 2220, both
        // outside this tolerance.
        for (const auto& [order, times] : seen) EXPECT_NEAR(times, 2000, 150);

        std::vector<int> none, one = {5};
        c.shuffle(none);
        c.shuffle(one);
        EXPECT_EQ(one, std::vector<int>{5});
    }
}

TEST(WKUtils, RandomExtensionsDrawOnlyFromTheGivenGenerator) {
    Random::Global().Seed(3);
    // A twin of the shared generator with the same seed. Their next numbers agree at the end only
    // if the shuffles drew nothing from the shared one.
    Random probe(3);
    Random a(5), b(5);
    std::vector<int> first = {1, 2, 3, 4, 5, 6, 7, 8}, second = first;
    RandomExtensions::Shuffle(a, first);
    RandomExtensions::Shuffle(b, second);
    EXPECT_EQ(first, second);                                  // the same seed deals the same deck
    EXPECT_EQ(Random::Global().NextU64(), probe.NextU64());    // and the engine's generator was left alone
}

TEST(WKUtils, FileCountSkipsMetaFiles) {
    auto dir = std::filesystem::temp_directory_path() / "stackora_utils_files";
    // Clears what an interrupted earlier run may have left, which would change the count.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sub");
    for (const char* name : {"a.png", "a.png.meta", "b.txt"}) std::ofstream(dir / name) << "x";
    // Of the four entries the .meta file and the subdirectory are not counted.
    EXPECT_EQ(WKUtils::GetNumberOfFilesInderectory(dir.string()), 2);
    EXPECT_EQ(WKUtils::GetNumberOfFilesInderectory((dir / "missing").string()), 0);
    std::filesystem::remove_all(dir);
}
