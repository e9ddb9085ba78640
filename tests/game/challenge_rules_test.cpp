// What each challenge answers to the play state's reports: the goal rule, the shape
// limit and its second chance, the perfect-landing quota and the least shapes, with
// their progress texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/progression/ChallengePerfectLandings.h"
#include "game/progression/ChallengeReachGoalLimitedFigures.h"
#include "game/progression/ChallengeUseAtLeastShapes.h"
#include "game/progression/Challenges.h"

using namespace stackora;

namespace {

// Feeds scripted sequences of reports to challenge objects on their own, without an engine or a
// play state, and checks the answer to each report. The first test builds its challenges from
// table entries, the second takes one limited challenge through failure and revival, and the last
// goes over the catalogue's five lists. The short names below keep the case table readable.
constexpr auto sleep = ChallengeAction::shapeSleep;
constexpr auto goal = ChallengeAction::goalReached;
constexpr auto perfect = ChallengeAction::perfectLanding;
constexpr auto none = ChallengeResult::none;
constexpr auto completed = ChallengeResult::completed;
constexpr auto failed = ChallengeResult::failed;

// One action reported several times in a row. Where the answer changes partway, a case needs two
// steps, as with five sleeps answered none and a sixth answered failed.
struct Step {
    ChallengeAction action;
    int times;
    ChallengeResult result;  // of every report of the step
};

struct Case {
    const char* what;
    ChallengeEntry entry;
    std::vector<Step> steps;
    std::string progress;  // afterwards
};

TEST(ChallengeRules, EachClassAnswersItsReports) {
    using enum ChallengeClass;
    // Quotas are judged only when the goal is reached: three perfect landings of four answer none
    // until the goal report fails them. The shape limit is judged at each sleep, so the sixth
    // shape of five fails before any goal. Counting goes on past a quota, hence "6/4".
    const Case cases[] = {
        {"a goal challenge is won by its first goal", {ReachGoal, 700},
         {{sleep, 3, none}, {perfect, 2, none}, {goal, 1, completed}}, "no progress string"},
        {"five shapes of five keep the limit", {ReachGoalLimitedFigures, 600, 5},
         {{sleep, 5, none}, {goal, 1, completed}}, "no progress string"},
        {"the sixth of five fails it before its goal counts", {ReachGoalLimitedFigures, 600, 5},
         {{sleep, 5, none}, {sleep, 1, failed}}, "no progress string"},
        {"three perfect landings of four are too few", {PerfectLandings, 700, 4},
         {{perfect, 3, none}, {sleep, 4, none}, {goal, 1, failed}}, "3/4"},
        {"four of four are enough", {PerfectLandings, 700, 4}, {{perfect, 4, none}, {goal, 1, completed}}, "4/4"},
        {"more than enough", {PerfectLandingsRock, 700, 4}, {{perfect, 6, none}, {goal, 1, completed}}, "6/4"},
        {"nine shapes of at least ten fail", {UseAtLeastShapes, 700, 10},
         {{sleep, 9, none}, {perfect, 3, none}, {goal, 1, failed}}, "9/10"},
        {"ten of ten win", {UseAtLeastShapes, 700, 10}, {{sleep, 10, none}, {goal, 1, completed}}, "10/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new challenge, so its counts start at zero.
        std::shared_ptr<ChallengeBase> challenge = Challenges::Make(c.entry);
        for (const Step& step : c.steps)
            for (int i = 0; i < step.times; ++i) EXPECT_EQ(challenge->ReportAction(step.action, 0), step.result) << i;
        EXPECT_EQ(challenge->GetProgressString(), c.progress);
    }
}

TEST(ChallengeRules, ASecondChanceGivesALimitedChallengeThreeMoreShapes) {
    ChallengeReachGoalLimitedFigures challenge(600, 5);
    for (int i = 0; i < 6; ++i) challenge.ReportAction(sleep, 0);
    challenge.Fail();
    // The test makes the calls around a second chance itself, in order: fail, take the failure
    // back, then grant the shapes. The sixth shape, already over the limit, uses up none of the
    // three extra ones: sleeps seven to nine answer none and the tenth fails.
    challenge.Unfail();
    challenge.Resurrect();
    EXPECT_FALSE(challenge.IsFailed());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(challenge.ReportAction(sleep, 0), none) << i;
    EXPECT_EQ(challenge.ReportAction(sleep, 0), failed);
}

TEST(ChallengeRules, OnlyTheLeastShapesChallengeRefusesASecondChanceAndNoneHearsOutOfShapes) {
    Challenges catalogue;
    for (const auto* list : {&catalogue.all, &catalogue.special, &catalogue.daylyChallenes1,
                             &catalogue.daylyChallenes2, &catalogue.daylyChallenes3})
        for (const auto& challenge : *list) {
            SCOPED_TRACE(challenge->ClassName() + std::string(" ") + std::to_string(challenge->GetNumber()));
            // The two sides must agree for every entry: true for each class but the named one, and
            // false for that one.
            EXPECT_EQ(challenge->CanResurrect(), std::string(challenge->ClassName()) != "ChallengeUseAtLeastShapes");
            EXPECT_EQ(challenge->ReportAction(ChallengeAction::outOfShapes, 0), none);
            // Checked after the report, so outOfShapes must also leave the flags alone. IsDaily is
            // false even for entries of the daily tables, so being in such a table does not by
            // itself make a challenge daily.
            EXPECT_FALSE(challenge->IsCompleted() || challenge->IsFailed() || challenge->IsDaily());
        }
}

}  // namespace
