// The unlock conditions of the free characters: what completes each class, their
// descriptions in every language, and their progress texts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/progression/CharacterChallenges.h"
#include "game/progression/CharacterConditionTable.h"
#include "game/progression/GameData.h"
#include "game/text_sound/WKStringManager.h"

using namespace stackora;

namespace {

using A = CharacterChallengeAction;

// Feeds conditions the reports a game would send and checks whether they end up met, then checks
// their texts. The first test is a table: each row makes a new condition, passes it a list of
// reports in order and looks at the result once at the end. The other two work on shared
// singletons, the current language and the saved record, so they set what they need first and put
// it back afterwards.
struct Report {
    A action;
    int data;
};

// The data is 0 throughout, which suits the streak rows: they count the reports themselves and not
// a number carried in them.
std::vector<Report> Repeat(A action, int times) { return std::vector<Report>(times, {action, 0}); }
// Joins two lists in order, so that a row can spell out a sequence such as nine perfect landings,
// a plain one, then nine more.
std::vector<Report> operator+(std::vector<Report> a, const std::vector<Report>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CharacterConditions, EachClassIsMetByItsOwnReportReachingItsGoal) {
    struct Case {
        const char* what;
        // A factory rather than a finished condition: several rows share one, and each must start
        // from a condition that has heard nothing yet. It also keeps the rows copyable, which a
        // unique_ptr member would prevent and the initializer list below needs.
        std::function<std::unique_ptr<CharacterChallengeBase>()> make;
        std::vector<Report> reports;
        bool completed;
    };
    auto challenges = [] { return std::make_unique<CharacterChallengeCompleteChallenge>(5); };
    auto height = [] { return std::make_unique<CharacterChallengeHeight>(50); };
    auto played = [] { return std::make_unique<CharacterChallengePlayChallenge>(30); };
    auto endless = [] { return std::make_unique<CharacterChallengePlayEndlessMode>(30); };
    auto upgrades = [] { return std::make_unique<CharacterChallengeUpgrades>(3); };
    auto perfect = [] { return std::make_unique<CharacterChallengePerfectLandings>(10); };
    // Reports that none of the five goal-by-number classes listens to. The 500 is beyond each of
    // their goals, so a class that looked at the data without checking the action would be met by
    // mistake.
    const std::vector<Report> otherTotals = {{A::completeAllDailyChallenges, 0}, {A::startRound, 500},
                                             {A::perfectLand, 500}, {A::nonPerfectLand, 500}};
    // Each such class is tried one below its goal, at the goal, and with the reports of other
    // classes. The streak rows separate a run from a sum: nine, a plain landing and nine more make
    // 18 perfect landings but no run of ten, and nine, a new round and one more make ten in all
    // but a run of just one.
    std::vector<Case> cases = {
        {"challenges: one short", challenges, {{A::completeChallenge, 4}}, false},
        {"challenges: the goal", challenges, {{A::completeChallenge, 4}, {A::completeChallenge, 5}}, true},
        {"challenges: other totals", challenges,
         otherTotals + std::vector<Report>{{A::height, 9}, {A::playChallenge, 9}, {A::buyUpgrade, 9}}, false},
        {"height: one short", height, {{A::height, 49}}, false},
        {"height: the goal", height, {{A::height, 50}}, true},
        {"height: past it", height, {{A::height, 3}, {A::height, 73}}, true},
        {"height: other totals", height, otherTotals + std::vector<Report>{{A::endGameInEndlessMode, 60}}, false},
        {"challenges played: one short", played, {{A::playChallenge, 29}}, false},
        {"challenges played: the goal", played, {{A::playChallenge, 30}}, true},
        {"challenges played: other totals", played, otherTotals + std::vector<Report>{{A::completeChallenge, 30}},
         false},
        {"endless games: one short", endless, {{A::endGameInEndlessMode, 29}}, false},
        {"endless games: the goal", endless, {{A::endGameInEndlessMode, 30}}, true},
        {"endless games: other totals", endless, otherTotals + std::vector<Report>{{A::playChallenge, 30}}, false},
        {"upgrades: one short", upgrades, {{A::buyUpgrade, 2}}, false},
        {"upgrades: the goal", upgrades, {{A::buyUpgrade, 3}}, true},
        {"upgrades: other totals", upgrades, otherTotals + std::vector<Report>{{A::height, 3}}, false},
        {"perfect: ten in a row", perfect, Repeat(A::perfectLand, 10), true},
        {"perfect: nine", perfect, Repeat(A::perfectLand, 9), false},
        {"perfect: nine, a plain landing, nine", perfect,
         Repeat(A::perfectLand, 9) + Repeat(A::nonPerfectLand, 1) + Repeat(A::perfectLand, 9), false},
        {"perfect: a new round starts the streak again", perfect,
         Repeat(A::perfectLand, 9) + Repeat(A::startRound, 1) + Repeat(A::perfectLand, 1), false},
        {"perfect: other reports keep the streak", perfect,
         Repeat(A::perfectLand, 9) + std::vector<Report>{{A::height, 80}, {A::buyUpgrade, 1}} +
             Repeat(A::perfectLand, 1),
         true},
        {"perfect: met stays met", perfect, Repeat(A::perfectLand, 10) + Repeat(A::nonPerfectLand, 1), true},
    };
    for (const Case& c : cases) {
        auto condition = c.make();
        for (const Report& r : c.reports) condition->ReportAction(r.action, r.data);
        // Checked only after the last report, so the "met stays met" row shows that a plain
        // landing after the tenth perfect one does not undo the result.
        EXPECT_EQ(condition->IsCompleted(), c.completed) << c.what;
    }
}

TEST(CharacterConditions, DescriptionsPutTheGoalInTheCurrentLanguage) {
    WKStringManager& strings = WKStringManager::GetInstance();
    strings.UseLanguage(Language::eng);
    EXPECT_EQ(CharacterChallengeHeight(50).GetDescription(), "Reach the height of 50.");
    EXPECT_EQ(CharacterChallengeCompleteChallenge(84).GetDescription(), "Complete 84 challenges.");
    EXPECT_EQ(CharacterChallengePerfectLandings(10).GetDescription(), "Perform 10 perfect landings in a row.");
    strings.UseLanguage(Language::de);
    // Shows that German has a text of its own and does not fall back to the English one.
    EXPECT_NE(CharacterChallengeHeight(50).GetDescription(), "Reach the height of 50.");
    // Every condition of the list, in every language: the goal in place of each "%".
    for (Language language : StringTable::AllLanguages()) {
        strings.UseLanguage(language);
        for (const CharacterCondition& entry : CHARACTER_CONDITIONS) {
            // Made again under each language, so the text can't be left over from the previous
            // one.
            auto condition = MakeCharacterChallenge(entry);
            // Entries of the table for which no condition is made have no text to check.
            if (!condition) continue;
            const std::string& text = condition->GetDescription();
            EXPECT_EQ(text.find('%'), std::string::npos) << StringTable::Code(language) << ": " << text;
            EXPECT_EQ(text.find('['), std::string::npos) << StringTable::Code(language) << ": " << text;
            // The goal must appear in plain decimal digits in each language; the language code in
            // the message tells which translation lost it.
            EXPECT_NE(text.find(std::to_string(entry.goal)), std::string::npos)
                << StringTable::Code(language) << ": " << text;
        }
    }
    strings.UseLanguage(Language::eng);
}

TEST(CharacterConditions, ProgressReadsTheSavedTotalsAndIsEmptyForHeightsAndStreaks) {
    GameData::ResetInstance();
    // Taken after the reset, since the reference belongs to the new instance. The reset at the end
    // of the test ends its use.
    GameInfo& saved = GameData::GetInstance().data;
    // Completed challenges are the ordinary and the special ones together: three here and one
    // below give the 4 in "4 / 5". The totals 4, 17, 250 and 3 all differ, so a condition that
    // read the wrong field would show it.
    saved.challengesCompleted = {0, 1, 4};
    saved.specialChallengesCompleted = {2};
    saved.challengesPlayed = 17;
    saved.gamesPlayed = 250;
    saved.upgradesPurchased = 3;
    struct Case {
        std::unique_ptr<CharacterChallengeBase> condition;
        std::string progress;
    };
    // A plain array, because a vector's initializer list would have to copy the unique_ptr
    // members. The endless row shows that progress is not cut off at the goal: 250 games against
    // 200 read "250 / 200".
    Case cases[] = {
        {std::make_unique<CharacterChallengeCompleteChallenge>(5), "4 / 5"},
        {std::make_unique<CharacterChallengePlayChallenge>(30), "17 / 30"},
        {std::make_unique<CharacterChallengePlayEndlessMode>(200), "250 / 200"},
        {std::make_unique<CharacterChallengeUpgrades>(3), "3 / 3"},
        {std::make_unique<CharacterChallengeHeight>(50), ""},
        {std::make_unique<CharacterChallengePerfectLandings>(10), ""},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.condition->GetProgressString(), c.progress) << c.condition->GetDescription();
        // Totals that stand at or past the goal meet nothing until they are reported.
        EXPECT_FALSE(c.condition->IsCompleted());
    }
    // Clears the totals so that they don't reach tests that run later in the same process.
    GameData::ResetInstance();
}

}  // namespace
