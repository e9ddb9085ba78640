/*
 * Turns the constant tables into lists of challenge objects. The constructor runs MakeList once
 * per table, which calls Make for each entry and numbers the result by its position. Make is the
 * one place where an entry's class and numbers become a concrete object. DailyTable then picks
 * among the finished daily lists by slot.
 */
#include "game/progression/Challenges.h"

#include "game/progression/ChallengePerfectLandings.h"
#include "game/progression/ChallengeReachGoal.h"
#include "game/progression/ChallengeReachGoalLimitedFigures.h"
#include "game/progression/ChallengeUseAtLeastShapes.h"

namespace stackora {

namespace tables = challenge_tables;

// Each list depends on its own table alone, so the order in which the members are initialised does
// not matter.
Challenges::Challenges()
    : daylyChallenes1(MakeList(tables::DAILY_CHALLENGES_1)),
      daylyChallenes2(MakeList(tables::DAILY_CHALLENGES_2)),
      daylyChallenes3(MakeList(tables::DAILY_CHALLENGES_3)),
      all(MakeList(tables::NORMAL_CHALLENGES)),
      special(MakeList(tables::SPECIAL_CHALLENGES)) {}

Challenges::List Challenges::MakeList(std::span<const ChallengeEntry> entries) {
    List list;
    list.reserve(entries.size());
    for (const ChallengeEntry& entry : entries) {
        list.push_back(Make(entry));
        // Done after the push, so the size less one is the new entry's index: the first gets 0.
        list.back()->SetNumber(static_cast<int>(list.size()) - 1, false);
    }
    return list;
}

const Challenges::List& Challenges::DailyTable(int slot) const {
    // Static, so the reference returned for a slot outside 0 to 2 stays valid. Callers get an
    // empty list then and must check before indexing.
    static const List none;
    switch (slot) {
        case 0: return daylyChallenes1;
        case 1: return daylyChallenes2;
        case 2: return daylyChallenes3;
        default: return none;
    }
}

std::shared_ptr<ChallengeBase> Challenges::Make(const ChallengeEntry& entry) {
    const float goal = entry.goalHeight, p = entry.parameter;
    // Cuts off any fraction, which suits the counting classes; the rocking classes take `p`
    // itself, so 8.5 is not reduced to 8.
    const int count = static_cast<int>(p);
    switch (entry.kind) {
        case ChallengeClass::ReachGoal: return std::make_shared<ChallengeReachGoal>(goal);
        case ChallengeClass::ReachGoalBig: return std::make_shared<ChallengeReachGoalBig>(goal);
        case ChallengeClass::ReachGoalSmall: return std::make_shared<ChallengeReachGoalSmall>(goal);
        case ChallengeClass::ReachGoalHighGravity: return std::make_shared<ChallengeReachGoalHighGravity>(goal);
        case ChallengeClass::ReachGoalLowGravity: return std::make_shared<ChallengeReachGoalLowGravity>(goal);
        case ChallengeClass::ReachGoalRebound: return std::make_shared<ChallengeReachGoalRebound>(goal);
        case ChallengeClass::ReachGoalSuperRebound: return std::make_shared<ChallengeReachGoalSuperRebound>(goal);
        case ChallengeClass::ReachGoalSlick: return std::make_shared<ChallengeReachGoalSlick>(goal);
        case ChallengeClass::ReachGoalWind: return std::make_shared<ChallengeReachGoalWind>(goal);
        case ChallengeClass::ReachGoalNoTimeToAim: return std::make_shared<ChallengeReachGoalNoTimeToAim>(goal);
        case ChallengeClass::ReachGoalRotate: return std::make_shared<ChallengeReachGoalRotate>(goal);
        case ChallengeClass::ReachGoalRandomRotation: return std::make_shared<ChallengeReachGoalRandomRotation>(goal);
        case ChallengeClass::ReachGoalRock: return std::make_shared<ChallengeReachGoalRock>(goal, p);
        case ChallengeClass::ReachGoalRockRebound: return std::make_shared<ChallengeReachGoalRockRebound>(goal, p);
        case ChallengeClass::ReachGoalLimitedFigures:
            return std::make_shared<ChallengeReachGoalLimitedFigures>(goal, count);
        // Here the count goes before the goal, unlike the limited figures above. Numbers convert
        // implicitly, so a swap could compile and ask for 700 landings at height 4.
        case ChallengeClass::PerfectLandings: return std::make_shared<ChallengePerfectLandings>(count, goal);
        case ChallengeClass::PerfectLandingsRock: return std::make_shared<ChallengePerfectLandingsRock>(count, goal);
        case ChallengeClass::UseAtLeastShapes: return std::make_shared<ChallengeUseAtLeastShapes>(count, goal);
    }
    return std::make_shared<ChallengeReachGoal>(goal);  // not reached: every class is listed above
}

}  // namespace stackora
