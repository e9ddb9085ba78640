/*
 * Checks two dictionary wrappers. The first looks through to a map that the caller owns: reads
 * reach the live map, while each attempted change returns false, logs a line and leaves the map as
 * it was. The second nests one dictionary in another, where indexing creates the inner one and a
 * query with both keys creates nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "game/frame/MultiKeyDictionary.h"
#include "game/frame/ReadOnlyDictionary.h"

using namespace stackora;

TEST(ReadOnlyDictionary, LooksUpThroughAndRefusesEveryChange) {
    std::map<std::string, int> prices = {{"drop", 30}, {"rotate", 50}};
    ReadOnlyDictionary<std::string, int> view(prices);

    EXPECT_EQ(view.Count(), 2);
    EXPECT_TRUE(view.ContainsKey("drop"));
    EXPECT_FALSE(view.ContainsKey("rainbow"));
    int price = -1;
    EXPECT_TRUE(view.TryGetValue("rotate", price));
    EXPECT_EQ(price, 50);
    EXPECT_FALSE(view.TryGetValue("rainbow", price));
    // A failed lookup leaves the output untouched, so 50 is still there from "rotate".
    EXPECT_EQ(price, 50);
    ASSERT_NE(view.Find("drop"), nullptr);
    EXPECT_EQ(*view.Find("drop"), 30);
    prices["rainbow"] = 70;  // a view, not a copy
    EXPECT_EQ(view.Count(), 3);

    LogCapture log;
    EXPECT_FALSE(view.Add("shield", 10));
    EXPECT_FALSE(view.Set("drop", 0));
    EXPECT_FALSE(view.Remove("drop"));
    EXPECT_FALSE(view.Clear());
    EXPECT_EQ(log.Count("This dictionary is read-only"), 4);
    // The only difference from the start is "rainbow", added through the map itself.
    EXPECT_EQ(prices, (std::map<std::string, int>{{"drop", 30}, {"rainbow", 70}, {"rotate", 50}}));
}

TEST(MultiKeyDictionary, TheFirstKeyMakesItsInnerDictionaryAndAskingMakesNothing) {
    MultiKeyDictionary<int, std::string, int> scores;
    EXPECT_FALSE(scores.ContainsKey(1, "a"));
    EXPECT_EQ(scores.Count(), 0);  // asking about both keys made nothing

    scores[1]["a"] = 10;
    EXPECT_TRUE(scores.ContainsKey(1, "a"));
    EXPECT_FALSE(scores.ContainsKey(1, "b"));  // the second level lacks its key
    EXPECT_FALSE(scores.ContainsKey(2, "a"));  // the first level lacks its key

    // Indexing with the first key alone is enough to create an entry, so Count becomes 2 although
    // key 2 holds no score.
    EXPECT_TRUE(scores[2].empty());  // looked up: made, empty
    EXPECT_TRUE(scores.ContainsKey(2));
    EXPECT_EQ(scores.Count(), 2);
    // Removing a first key takes its whole inner dictionary along; a second removal finds nothing
    // and returns false.
    EXPECT_TRUE(scores.Remove(1));
    EXPECT_FALSE(scores.ContainsKey(1, "a"));
    EXPECT_FALSE(scores.Remove(1));
}
