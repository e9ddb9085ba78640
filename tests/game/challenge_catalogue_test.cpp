// The challenge catalogue against its tables: every entry of every list, with its
// class, goal, score, rule flags, parameter and English description; descriptions in
// the language current when the catalogue is built.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progression/ChallengeCatalogueJson.h"
#include "game/progression/Challenges.h"
#include "game/progression/GameData.h"
#include "game/text_sound/WKStringManager.h"

using namespace stackora;

namespace {

// What the class table says of each class: unstable shapes, the name of its own
// parameter, and the English lines of its description after the goal ("#" stands
// for the parameter).
struct ClassFacts {
    // Set for the classes whose shapes turn or jiggle: ReachGoalRotate, ReachGoalRandomRotation,
    // ReachGoalRock, ReachGoalRockRebound and PerfectLandingsRock. The flag belongs to the class,
    // so its rows expect the same value whatever their height or parameter.
    bool unstable;
    // Key of the parameter in an entry's JSON, which differs by class: perfect landings are under
    // "goal", the shapes limit under "limit". Null means that the class has none and its entries
    // hold six fields, not seven.
    const char* parameter;
    // In the order in which they follow the goal line, without line breaks, which
    // ExpectedDescription adds. A line may hold one "#" at most, since only the first is filled
    // in. A parameter need not appear here: ReachGoalRock has rockValue, yet its text shows no
    // number.
    std::vector<std::string> lines;
};

// The static is built on the first call and lives until the program ends, so references to it stay
// valid. Each class used in TABLES needs an entry here under its name without "Challenge", because
// the lookup by at() throws on an unknown key.
const std::map<std::string, ClassFacts>& Classes() {
    static const std::map<std::string, ClassFacts> classes = {
        {"ReachGoal", {false, nullptr, {}}},
        {"ReachGoalBig", {false, nullptr, {"- Large shapes."}}},
        {"ReachGoalSmall", {false, nullptr, {"- Small shapes."}}},
        {"ReachGoalHighGravity", {false, nullptr, {"- High gravity."}}},
        {"ReachGoalLowGravity", {false, nullptr, {"- Low gravity."}}},
        {"ReachGoalRebound", {false, nullptr, {"- Bouncing shapes."}}},
        {"ReachGoalSuperRebound", {false, nullptr, {"- Super bouncing shapes."}}},
        {"ReachGoalSlick", {false, nullptr, {"- Slippery shapes."}}},
        {"ReachGoalWind", {false, nullptr, {"- Windy weather."}}},
        {"ReachGoalNoTimeToAim", {false, nullptr, {"- No time to aim."}}},
        {"ReachGoalRotate", {true, nullptr, {"- Rotating shapes."}}},
        {"ReachGoalRandomRotation", {true, nullptr, {"- Random rotation."}}},
        {"ReachGoalRock", {true, "rockValue", {"- Jiggling shapes."}}},
        {"ReachGoalRockRebound", {true, "rockValue", {"- Jiggling shapes.", "- Bouncing shapes."}}},
        {"ReachGoalLimitedFigures", {false, "limit", {"- Shapes limit: #."}}},
        {"PerfectLandings", {false, "goal", {"- Perform at least # perfect landings."}}},
        {"PerfectLandingsRock", {true, "goal", {"- Perform at least # perfect landings.", "- Jiggling shapes."}}},
        {"UseAtLeastShapes", {false, "figuresCount", {"- Use at least # shapes."}}},
    };
    return classes;
}

// One row of a table: the class without its "Challenge" prefix, the goal height, the
// score shown and, where the class has one, its parameter.
struct Row {
    const char* challenge;
    // The raw height, which the description does not show: a goalHeight of 700 is described as
    // "the height of 28".
    double goalHeight;
    // Stored and not computed, so a change in the catalogue's rounding is caught. In these rows it
    // is the height divided by 25 with the fraction dropped: 700 gives 28, 480 gives 19 (from
    // 19.2) and 270 gives 10, not 11 (from 10.8).
    int score;
    // Stays -1 in rows of classes without a parameter, where neither the parameter check nor a "#"
    // reads it. It is a double because some values have a fraction, such as the 8.5 and 7.5 of
    // ReachGoalRock rows.
    double parameter = -1;
};

// One list of the catalogue as it is expected. A row's position, counted from 0, is the number
// that its entry must carry, so inserting a row shifts the numbers of all rows after it.
struct Table {
    // Looked up as a key in the JSON, so it must match the catalogue letter for letter,
    // "daylyChallenes1" included.
    const char* list;
    std::vector<Row> rows;
};

// Row order is part of what is tested, and content alone does not identify a row: "special" holds
// the same ReachGoalHighGravity row of 900 twice, at 12 and 21. The tests below also rely on
// positions in "all": 4 is ReachGoalSmall with score 12 and 26 is UseAtLeastShapes with 10 shapes.
const std::vector<Table> TABLES = {
    {"daylyChallenes1", {
        {"PerfectLandings", 700, 28, 3},
        {"PerfectLandings", 750, 30, 4},
        {"PerfectLandings", 800, 32, 4},
        {"PerfectLandingsRock", 650, 26, 2},
        {"PerfectLandingsRock", 750, 30, 2},
        {"ReachGoal", 700, 28},
        {"ReachGoal", 750, 30},
        {"ReachGoal", 800, 32},
        {"ReachGoalBig", 800, 32},
        {"ReachGoalBig", 900, 36},
        {"ReachGoalBig", 1000, 40},
        {"ReachGoalHighGravity", 600, 24},
        {"ReachGoalHighGravity", 650, 26},
        {"ReachGoalHighGravity", 700, 28},
        {"ReachGoalLimitedFigures", 600, 24, 5},
        {"ReachGoalLimitedFigures", 700, 28, 6},
        {"ReachGoalLimitedFigures", 750, 30, 6},
        {"ReachGoalLowGravity", 550, 22},
        {"ReachGoalLowGravity", 600, 24},
        {"ReachGoalLowGravity", 700, 28},
        {"ReachGoalNoTimeToAim", 450, 18},
        {"ReachGoalNoTimeToAim", 500, 20},
        {"ReachGoalNoTimeToAim", 550, 22},
        {"ReachGoalRebound", 450, 18},
        {"ReachGoalRebound", 480, 19},
        {"ReachGoalRebound", 500, 20},
        {"ReachGoalRock", 500, 20, 7},
        {"ReachGoalRock", 550, 22, 7},
        {"ReachGoalRock", 600, 24, 6},
        {"ReachGoalRockRebound", 550, 22, 7},
        {"ReachGoalRockRebound", 600, 24, 6},
        {"ReachGoalRockRebound", 700, 28, 5},
        {"ReachGoalRotate", 900, 36},
        {"ReachGoalRotate", 1000, 40},
        {"ReachGoalRotate", 1100, 44},
        {"ReachGoalSlick", 500, 20},
        {"ReachGoalSlick", 450, 18},
        {"ReachGoalSlick", 550, 22},
        {"ReachGoalSmall", 270, 10},
        {"ReachGoalSmall", 300, 12},
        {"ReachGoalSmall", 330, 13},
        {"ReachGoalSuperRebound", 270, 10},
        {"ReachGoalSuperRebound", 300, 12},
        {"ReachGoalSuperRebound", 330, 13},
    }},
    {"daylyChallenes2", {
        {"PerfectLandings", 700, 28, 5},
        {"PerfectLandings", 750, 30, 5},
        {"PerfectLandings", 800, 32, 5},
        {"PerfectLandingsRock", 650, 26, 2},
        {"PerfectLandingsRock", 750, 30, 2},
        {"ReachGoal", 800, 32},
        {"ReachGoal", 850, 34},
        {"ReachGoal", 900, 36},
        {"ReachGoalBig", 950, 38},
        {"ReachGoalBig", 1000, 40},
        {"ReachGoalBig", 1100, 44},
        {"ReachGoalHighGravity", 750, 30},
        {"ReachGoalHighGravity", 800, 32},
        {"ReachGoalHighGravity", 850, 34},
        {"ReachGoalLimitedFigures", 650, 26, 5},
        {"ReachGoalLimitedFigures", 750, 30, 6},
        {"ReachGoalLimitedFigures", 800, 32, 6},
        {"ReachGoalLowGravity", 600, 24},
        {"ReachGoalLowGravity", 750, 30},
        {"ReachGoalNoTimeToAim", 550, 22},
        {"ReachGoalNoTimeToAim", 600, 24},
        {"ReachGoalRebound", 500, 20},
        {"ReachGoalRebound", 520, 20},
        {"ReachGoalRebound", 550, 22},
        {"ReachGoalRock", 550, 22, 7},
        {"ReachGoalRock", 600, 24, 6},
        {"ReachGoalRock", 700, 28, 5},
        {"ReachGoalRockRebound", 600, 24, 7},
        {"ReachGoalRockRebound", 650, 26, 6},
        {"ReachGoalRotate", 1000, 40},
        {"ReachGoalRotate", 1100, 44},
        {"ReachGoalRotate", 1200, 48},
        {"ReachGoalSlick", 500, 20},
        {"ReachGoalSlick", 550, 22},
        {"ReachGoalSlick", 600, 24},
        {"ReachGoalSmall", 300, 12},
        {"ReachGoalSmall", 330, 13},
        {"ReachGoalSmall", 350, 14},
        {"ReachGoalSuperRebound", 300, 12},
        {"ReachGoalSuperRebound", 330, 13},
        {"ReachGoalSuperRebound", 360, 14},
    }},
    {"daylyChallenes3", {
        {"PerfectLandings", 750, 30, 6},
        {"PerfectLandings", 800, 32, 6},
        {"PerfectLandings", 850, 34, 6},
        {"PerfectLandingsRock", 700, 28, 3},
        {"PerfectLandingsRock", 750, 30, 3},
        {"ReachGoal", 850, 34},
        {"ReachGoal", 900, 36},
        {"ReachGoal", 950, 38},
        {"ReachGoalBig", 1100, 44},
        {"ReachGoalBig", 1150, 46},
        {"ReachGoalBig", 1250, 50},
        {"ReachGoalHighGravity", 800, 32},
        {"ReachGoalHighGravity", 850, 34},
        {"ReachGoalHighGravity", 900, 36},
        {"ReachGoalLimitedFigures", 700, 28, 5},
        {"ReachGoalLimitedFigures", 800, 32, 6},
        {"ReachGoalLimitedFigures", 850, 34, 6},
        {"ReachGoalLowGravity", 650, 26},
        {"ReachGoalLowGravity", 700, 28},
        {"ReachGoalNoTimeToAim", 600, 24},
        {"ReachGoalNoTimeToAim", 650, 26},
        {"ReachGoalRebound", 520, 20},
        {"ReachGoalRebound", 550, 22},
        {"ReachGoalRebound", 580, 23},
        {"ReachGoalRock", 550, 22, 8},
        {"ReachGoalRock", 600, 24, 8},
        {"ReachGoalRock", 700, 28, 7},
        {"ReachGoalRockRebound", 600, 24, 8},
        {"ReachGoalRockRebound", 650, 26, 8},
        {"ReachGoalRotate", 1200, 48},
        {"ReachGoalRotate", 1300, 52},
        {"ReachGoalRotate", 1400, 56},
        {"ReachGoalSlick", 550, 22},
        {"ReachGoalSlick", 600, 24},
        {"ReachGoalSlick", 620, 24},
        {"ReachGoalSmall", 330, 13},
        {"ReachGoalSmall", 350, 14},
        {"ReachGoalSmall", 380, 15},
        {"ReachGoalSuperRebound", 330, 13},
        {"ReachGoalSuperRebound", 350, 14},
        {"ReachGoalSuperRebound", 380, 15},
    }},
    {"all", {
        {"ReachGoalRebound", 450, 18},
        {"ReachGoalRock", 600, 24, 7},
        {"ReachGoal", 700, 28},
        {"ReachGoalHighGravity", 600, 24},
        {"ReachGoalSmall", 300, 12},
        {"ReachGoalBig", 750, 30},
        {"ReachGoalSlick", 500, 20},
        {"ReachGoalNoTimeToAim", 500, 20},
        {"ReachGoalWind", 500, 20},
        {"ReachGoalRotate", 900, 36},
        {"ReachGoalRock", 700, 28, 8.5},
        {"ReachGoalRandomRotation", 400, 16},
        {"ReachGoal", 1000, 40},
        {"PerfectLandings", 700, 28, 4},
        {"ReachGoalHighGravity", 800, 32},
        {"ReachGoalRock", 800, 32, 10},
        {"ReachGoalRandomRotation", 500, 20},
        {"ReachGoalRotate", 1050, 42},
        {"ReachGoalRebound", 700, 28},
        {"ReachGoalLowGravity", 700, 28},
        {"ReachGoal", 1150, 46},
        {"ReachGoalWind", 700, 28},
        {"ReachGoalNoTimeToAim", 650, 26},
        {"ReachGoalSlick", 600, 24},
        {"ReachGoalLimitedFigures", 600, 24, 5},
        {"ReachGoalBig", 1300, 52},
        {"UseAtLeastShapes", 700, 28, 10},
        {"ReachGoalHighGravity", 1000, 40},
        {"ReachGoalWind", 950, 38},
        {"ReachGoalSuperRebound", 400, 16},
        {"ReachGoalRockRebound", 600, 24, 5},
        {"ReachGoal", 1400, 56},
        {"PerfectLandingsRock", 700, 28, 4},
        {"ReachGoalRandomRotation", 590, 23},
        {"ReachGoalHighGravity", 1200, 48},
        {"ReachGoalRotate", 1700, 68},
        {"ReachGoalSmall", 600, 24},
        {"PerfectLandings", 850, 34, 7},
        {"ReachGoalRock", 850, 34, 11},
        {"ReachGoalWind", 1200, 48},
        {"ReachGoalNoTimeToAim", 800, 32},
        {"ReachGoalSlick", 700, 28},
        {"ReachGoal", 1600, 64},
        {"ReachGoalLimitedFigures", 700, 28, 6},
        {"ReachGoalBig", 2000, 80},
        {"ReachGoalRock", 1100, 44, 13},
        {"ReachGoal", 1800, 72},
        {"ReachGoalWind", 1400, 56},
        {"ReachGoalHighGravity", 1400, 56},
        {"ReachGoalRebound", 900, 36},
        {"UseAtLeastShapes", 750, 30, 13},
        {"ReachGoalRotate", 1900, 76},
        {"ReachGoalRandomRotation", 650, 26},
        {"ReachGoalSuperRebound", 700, 28},
        {"ReachGoalSlick", 800, 32},
        {"ReachGoalHighGravity", 1600, 64},
        {"ReachGoal", 2000, 80},
        {"ReachGoalLimitedFigures", 800, 32, 7},
        {"ReachGoalLowGravity", 1100, 44},
        {"ReachGoal", 2100, 84},
        {"ReachGoalRock", 1200, 48, 15},
        {"ReachGoalRebound", 1200, 48},
        {"ReachGoalNoTimeToAim", 1000, 40},
        {"ReachGoalSlick", 900, 36},
        {"ReachGoalNoTimeToAim", 1150, 46},
        {"ReachGoalRotate", 2400, 96},
        {"ReachGoalRockRebound", 700, 28, 10},
        {"PerfectLandings", 1000, 40, 9},
        {"ReachGoalRock", 1300, 52, 16},
        {"ReachGoalWind", 1600, 64},
        {"ReachGoalSmall", 1000, 40},
        {"ReachGoalNoTimeToAim", 1300, 52},
        {"ReachGoalBig", 2500, 100},
        {"ReachGoalRandomRotation", 750, 30},
        {"ReachGoalLimitedFigures", 900, 36, 9},
        {"ReachGoalWind", 1800, 72},
        {"PerfectLandingsRock", 900, 36, 6},
        {"UseAtLeastShapes", 800, 32, 14},
        {"ReachGoalSlick", 1100, 44},
        {"ReachGoalRock", 1400, 56, 20},
        {"ReachGoalRotate", 3000, 120},
        {"ReachGoalRandomRotation", 900, 36},
        {"ReachGoalNoTimeToAim", 1500, 60},
        {"ReachGoalSuperRebound", 1000, 40},
    }},
    {"special", {
        {"ReachGoalRebound", 500, 20},
        {"ReachGoal", 800, 32},
        {"ReachGoalRock", 550, 22, 7},
        {"ReachGoalHighGravity", 600, 24},
        {"ReachGoalBig", 750, 30},
        {"ReachGoalRock", 700, 28, 7.5},
        {"ReachGoalSlick", 500, 20},
        {"ReachGoalNoTimeToAim", 500, 20},
        {"ReachGoalRotate", 900, 36},
        {"ReachGoalSmall", 350, 14},
        {"PerfectLandings", 700, 28, 5},
        {"ReachGoal", 1100, 44},
        {"ReachGoalHighGravity", 900, 36},
        {"ReachGoalRebound", 750, 30},
        {"ReachGoalLowGravity", 750, 30},
        {"ReachGoalRock", 900, 36, 7},
        {"ReachGoalRotate", 1150, 46},
        {"ReachGoal", 1300, 52},
        {"ReachGoalSlick", 700, 28},
        {"ReachGoalNoTimeToAim", 700, 28},
        {"ReachGoalBig", 4300, 172},
        {"ReachGoalHighGravity", 900, 36},
        {"ReachGoal", 1350, 54},
        {"ReachGoalHighGravity", 1000, 40},
        {"ReachGoalSuperRebound", 400, 16},
        {"ReachGoalRockRebound", 600, 24, 5},
        {"ReachGoal", 1400, 56},
        {"ReachGoalRotate", 1500, 60},
        {"ReachGoalHighGravity", 1200, 48},
        {"ReachGoalRotate", 1700, 68},
        {"ReachGoalSmall", 630, 25},
        {"PerfectLandings", 850, 34, 7},
        {"ReachGoalRock", 850, 34, 11},
        {"ReachGoalNoTimeToAim", 800, 32},
        {"ReachGoal", 1600, 64},
        {"ReachGoalSmall", 670, 26},
        {"ReachGoalBig", 2200, 88},
        {"ReachGoalRock", 700, 28, 30},
        {"ReachGoalSlick", 700, 28},
        {"ReachGoal", 1800, 72},
        {"ReachGoalHighGravity", 1400, 56},
        {"ReachGoalRebound", 900, 36},
        {"ReachGoalHighGravity", 1450, 58},
        {"ReachGoalRotate", 1900, 76},
        {"ReachGoalSuperRebound", 700, 28},
        {"ReachGoalSlick", 800, 32},
        {"ReachGoalHighGravity", 1600, 64},
        {"ReachGoal", 2000, 80},
        {"ReachGoalSlick", 850, 34},
        {"ReachGoalLowGravity", 1250, 50},
        {"ReachGoal", 2100, 84},
        {"ReachGoalRebound", 1200, 48},
        {"ReachGoalNoTimeToAim", 1000, 40},
        {"ReachGoalRock", 1200, 48, 15},
        {"ReachGoalSlick", 900, 36},
        {"ReachGoalRockRebound", 700, 28, 10},
        {"PerfectLandings", 1000, 40, 9},
        {"ReachGoalNoTimeToAim", 1150, 46},
        {"ReachGoalRotate", 2400, 96},
        {"ReachGoalRock", 1300, 52, 16},
        {"ReachGoalSmall", 1200, 48},
        {"ReachGoalBig", 2700, 108},
        {"ReachGoalNoTimeToAim", 1400, 56},
        {"ReachGoalRock", 1700, 68, 5},
        {"ReachGoal", 2200, 88},
        {"ReachGoalRotate", 3000, 120},
        {"ReachGoalSlick", 1200, 48},
        {"ReachGoal", 2300, 92},
        {"ReachGoalNoTimeToAim", 1450, 58},
        {"ReachGoalSuperRebound", 1100, 44},
        {"ReachGoalRock", 1400, 56, 25},
        {"ReachGoalRotate", 3500, 140},
    }},
};

std::string Number(double value) {
    std::string text = std::to_string(value);
    // The decimal point stops the search, so zeros that belong to the whole part survive:
    // "10.000000" is cut to "10." and not to "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Builds the text from the score, not from goalHeight, and adds the lines of the class below it.
// The row {PerfectLandingsRock, 650, 26, 2} gives "Reach the height of 26.", "- Perform at least 2
// perfect landings." and "- Jiggling shapes.", with no line break after the last.
std::string ExpectedDescription(const Row& row, const ClassFacts& facts) {
    std::string text = "Reach the height of " + std::to_string(row.score) + ".";
    // Taken by value, as the "#" is overwritten below while the facts are shared by all rows of
    // the class.
    for (std::string line : facts.lines) {
        // Lines without a "#" go through unchanged, which is why the -1 of a row without a
        // parameter does not show up in a text.
        if (auto mark = line.find('#'); mark != std::string::npos) line.replace(mark, 1, Number(row.parameter));
        text += "\n" + line;
    }
    return text;
}

// Works in both directions: names and sizes must match exactly, so a list or an entry that the
// catalogue has beyond the tables fails as much as a missing one.
TEST(ChallengeCatalogue, EveryEntryIsAsItsTableGivesIt) {
    // ordered_json keeps the lists in the order of the text; plain nlohmann::json would sort the
    // keys and put "all" first, and the comparison of names below would fail. English is asked for
    // because ExpectedDescription writes English.
    nlohmann::ordered_json catalogue = nlohmann::ordered_json::parse(ChallengeCatalogueJson(Language::eng));
    std::vector<std::string> lists;
    for (const auto& [name, entries] : catalogue.items()) lists.push_back(name);
    EXPECT_EQ(lists, (std::vector<std::string>{"daylyChallenes1", "daylyChallenes2", "daylyChallenes3", "all", "special"}));

    for (const Table& table : TABLES) {
        // On a missing name operator[] adds a null instead of failing; its size is 0, so the next
        // check stops the test.
        const auto& entries = catalogue[table.list];
        // Fatal, because the loop indexes entries by the table's length and reading past the end
        // of a const json array is undefined. The tables after one of the wrong size are not
        // compared in that run.
        ASSERT_EQ(entries.size(), table.rows.size()) << table.list;
        for (size_t i = 0; i < table.rows.size(); ++i) {
            const Row& row = table.rows[i];
            const auto& entry = entries[i];
            // With the dump in the trace, a failed field names its list and position and shows the
            // whole entry.
            SCOPED_TRACE(std::string(table.list) + " " + std::to_string(i) + " " + entry.dump());
            const ClassFacts& facts = Classes().at(row.challenge);
            // Numbers start again from 0 in each list, so a number identifies a challenge only
            // together with its list.
            EXPECT_EQ(entry["number"], i);
            EXPECT_EQ(entry["class"], std::string("Challenge") + row.challenge);
            EXPECT_EQ(entry["goalHeight"].get<double>(), row.goalHeight);
            EXPECT_EQ(entry["score"], row.score);
            EXPECT_EQ(entry["unstable"], facts.unstable);
            EXPECT_EQ(entry["description"], ExpectedDescription(row, facts));
            // Exactly the class's own parameter besides the common fields.
            EXPECT_EQ(entry.size(), facts.parameter ? 7u : 6u);
            // The six common fields are the ones compared by name above, so with the size check
            // there is no room for another class's parameter or an unknown field.
            if (facts.parameter) {
                EXPECT_EQ(entry[facts.parameter].get<double>(), row.parameter);
            }
        }
    }
}

// Shows that a description is fixed when the Challenges object is built: both objects are read
// after the switch to English, and the first still answers in Russian.
TEST(ChallengeCatalogue, DescriptionsFollowTheLanguageTheCatalogueIsBuiltIn) {
    WKStringManager& strings = WKStringManager::GetInstance();
    strings.UseLanguage(Language::rus);
    // Must be built between the two switches, since it takes the texts of the current language and
    // the later switch does not renew them.
    Challenges russian;
    strings.UseLanguage(Language::eng);
    Challenges english;
    // Number 4 of "all" is ReachGoalSmall with height 300, hence 300 / 25 = 12 in both languages.
    EXPECT_EQ(russian.all[4]->GetDescription(), "Достигните высоты 12.\n- Маленькие фигуры.");
    EXPECT_EQ(english.all[4]->GetDescription(), "Reach the height of 12.\n- Small shapes.");
    // A listing in another language leaves the game's language alone.
    nlohmann::json listed = nlohmann::json::parse(ChallengeCatalogueJson(Language::de));
    // Only a difference is asked for, not the German wording, which is enough to show that the
    // argument was obeyed and not the current language.
    EXPECT_NE(listed["all"][4]["description"], english.all[4]->GetDescription());
    EXPECT_EQ(strings.CurrentLanguage(), Language::eng);
}

// A challenge keeps its progress in itself, so a second build may not share objects with the first
// or take over what was done to them.
TEST(ChallengeCatalogue, EveryBuildIsFresh) {
    Challenges first;
    // Reporting an action and then completing the challenge touches both progress and completion,
    // the two things read from the second build below.
    first.all[26]->ReportAction(ChallengeAction::shapeSleep, 0);
    first.all[26]->Complete();
    // Built after the first was changed and while it is still alive, so the addresses compared
    // below cannot match or differ through reused memory.
    Challenges second;
    EXPECT_NE(first.all[26], second.all[26]);
    // The 10 is the row's figuresCount; the 0 shows that the action reported to the first build
    // did not carry over.
    EXPECT_EQ(second.all[26]->GetProgressString(), "0/10");
    EXPECT_FALSE(second.all[26]->IsCompleted());
}

}  // namespace
