/*
 * Holds constant tables from which the challenge objects are built, so tuning a challenge means
 * editing its numbers here. Each entry pairs a class with a goal height and, for some classes, a
 * parameter; Challenges::Make switches on the class and decides how the numbers are passed on.
 * Challenges::MakeList walks a table in order and numbers its challenges from 0. An entry's
 * position is therefore its number, and inserting or moving one renumbers others. The index
 * comments have to be kept in step by hand.
 */
#pragma once
// The challenge catalogue as data: every list in order, one entry per challenge with
// its class, its goal height in world units and the class's own parameter. The
// catalogue (Challenges.h) makes the challenge objects from these entries.

#include <cstdint>

namespace stackora {

// The challenge classes, named after them without the "Challenge" prefix.
enum class ChallengeClass : uint8_t {
    // Takes the height alone: {ReachGoal, 700} becomes ChallengeReachGoal(700), and its parameter
    // stays 0.
    ReachGoal,
    // Its goals run from 750 to 4300, the greatest height in these tables.
    ReachGoalBig,
    // Its goals run from 270 to 1200, and in the daily tables they stay at 380 or below.
    ReachGoalSmall,
    // The special list has a goal of 900 twice, at 12 and 21. Equal entries are allowed, since
    // each becomes its own object with its own number.
    ReachGoalHighGravity,
    // The entry carries no strength for the gravity, so only the height tells one of these
    // challenges from another.
    ReachGoalLowGravity,
    // A separate class from ReachGoalSuperRebound, not a setting of it: to change the bounce of an
    // entry, change its class.
    ReachGoalRebound,
    // Starts from lower goals than ReachGoalRebound: 270 against 450 in the first daily table.
    ReachGoalSuperRebound,
    // The first daily table lists 500, 450, 550. Entries need not be sorted by height, and
    // MakeList keeps them in the order written.
    ReachGoalSlick,
    // Used in the normal list alone, where its goal climbs from 500 at 8 to 1800 at 75.
    ReachGoalWind,
    // A third number in such an entry would have no effect, because Make passes on the height
    // alone.
    ReachGoalNoTimeToAim,
    // Its challenge reports unstable figures, as do those of ReachGoalRandomRotation,
    // ReachGoalRock and ReachGoalRockRebound.
    ReachGoalRotate,
    // Also confined to the normal list, from 400 at 11 to 900 at 81. Make does not ask which table
    // an entry comes from, so other tables could use it too.
    ReachGoalRandomRotation,
    // The parameter is passed on as a float, so 7.5 and 8.5 keep their halves. The tables use
    // values from 5 to 30.
    ReachGoalRock,
    // Passed on like ReachGoalRock: {ReachGoalRockRebound, 600, 5} is a goal of 600 with 5
    // degrees. Without the third number it would still compile, with a rock value of 0.
    ReachGoalRockRebound,
    // The parameter is cut to a whole number. With {ReachGoalLimitedFigures, 600, 5} the sixth
    // shape at rest fails the run; a parameter left out would be 0 and fail it at the first.
    ReachGoalLimitedFigures,
    // Make puts the count before the height: {PerfectLandings, 700, 4} becomes
    // ChallengePerfectLandings(4, 700).
    PerfectLandings,
    // The parameter is the number of landings and not an angle: {PerfectLandingsRock, 700, 4} asks
    // for 4 landings, and the entry has no place for a rock value.
    PerfectLandingsRock,
    // A lower bound, where ReachGoalLimitedFigures sets an upper one: {UseAtLeastShapes, 700, 10}
    // fails at the goal with 9 shapes and is won with 10. A class added to this enum also needs a
    // case in Challenges::Make, or its entries become plain goal challenges.
    UseAtLeastShapes,
};

// An aggregate without constructors, so the tables can be compile-time constants. Braces fill the
// fields in the order declared; swapping the two numbers here would still compile but turn every
// height into a parameter. Literals such as 700 are accepted because they convert to float
// exactly, while an int variable in the braces would be rejected as narrowing.
struct ChallengeEntry {
    // Selects the case in Challenges::Make, and with it what `parameter` means for this entry.
    ChallengeClass kind;
    // Must be given in each entry, since it has no default of its own and would otherwise be 0.
    float goalHeight;
    // The rock value in degrees (ReachGoalRock, ReachGoalRockRebound), the shape limit
    // (ReachGoalLimitedFigures), the perfect landings (PerfectLandings, PerfectLandingsRock)
    // or the least shapes (UseAtLeastShapes); unused by the other classes.
    float parameter = 0;
};

namespace challenge_tables {

using enum ChallengeClass;

// The normal challenges (the list `all`).
inline constexpr ChallengeEntry NORMAL_CHALLENGES[] = {
    {ReachGoalRebound, 450},            // 0
    {ReachGoalRock, 600, 7},            // 1
    {ReachGoal, 700},                   // 2
    {ReachGoalHighGravity, 600},        // 3
    {ReachGoalSmall, 300},              // 4
    {ReachGoalBig, 750},                // 5
    {ReachGoalSlick, 500},              // 6
    {ReachGoalNoTimeToAim, 500},        // 7
    {ReachGoalWind, 500},               // 8
    {ReachGoalRotate, 900},             // 9
    {ReachGoalRock, 700, 8.5},          // 10
    {ReachGoalRandomRotation, 400},     // 11
    {ReachGoal, 1000},                  // 12
    {PerfectLandings, 700, 4},          // 13
    {ReachGoalHighGravity, 800},        // 14
    {ReachGoalRock, 800, 10},           // 15
    {ReachGoalRandomRotation, 500},     // 16
    {ReachGoalRotate, 1050},            // 17
    {ReachGoalRebound, 700},            // 18
    {ReachGoalLowGravity, 700},         // 19
    {ReachGoal, 1150},                  // 20
    {ReachGoalWind, 700},               // 21
    {ReachGoalNoTimeToAim, 650},        // 22
    {ReachGoalSlick, 600},              // 23
    {ReachGoalLimitedFigures, 600, 5},  // 24
    {ReachGoalBig, 1300},               // 25
    {UseAtLeastShapes, 700, 10},        // 26
    {ReachGoalHighGravity, 1000},       // 27
    {ReachGoalWind, 950},               // 28
    {ReachGoalSuperRebound, 400},       // 29
    {ReachGoalRockRebound, 600, 5},     // 30
    {ReachGoal, 1400},                  // 31
    {PerfectLandingsRock, 700, 4},      // 32
    {ReachGoalRandomRotation, 590},     // 33
    {ReachGoalHighGravity, 1200},       // 34
    {ReachGoalRotate, 1700},            // 35
    {ReachGoalSmall, 600},              // 36
    {PerfectLandings, 850, 7},          // 37
    {ReachGoalRock, 850, 11},           // 38
    {ReachGoalWind, 1200},              // 39
    {ReachGoalNoTimeToAim, 800},        // 40
    {ReachGoalSlick, 700},              // 41
    {ReachGoal, 1600},                  // 42
    {ReachGoalLimitedFigures, 700, 6},  // 43
    {ReachGoalBig, 2000},               // 44
    {ReachGoalRock, 1100, 13},          // 45
    {ReachGoal, 1800},                  // 46
    {ReachGoalWind, 1400},              // 47
    {ReachGoalHighGravity, 1400},       // 48
    {ReachGoalRebound, 900},            // 49
    {UseAtLeastShapes, 750, 13},        // 50
    {ReachGoalRotate, 1900},            // 51
    {ReachGoalRandomRotation, 650},     // 52
    {ReachGoalSuperRebound, 700},       // 53
    {ReachGoalSlick, 800},              // 54
    {ReachGoalHighGravity, 1600},       // 55
    {ReachGoal, 2000},                  // 56
    {ReachGoalLimitedFigures, 800, 7},  // 57
    {ReachGoalLowGravity, 1100},        // 58
    {ReachGoal, 2100},                  // 59
    {ReachGoalRock, 1200, 15},          // 60
    {ReachGoalRebound, 1200},           // 61
    {ReachGoalNoTimeToAim, 1000},       // 62
    {ReachGoalSlick, 900},              // 63
    {ReachGoalNoTimeToAim, 1150},       // 64
    {ReachGoalRotate, 2400},            // 65
    {ReachGoalRockRebound, 700, 10},    // 66
    {PerfectLandings, 1000, 9},         // 67
    {ReachGoalRock, 1300, 16},          // 68
    {ReachGoalWind, 1600},              // 69
    {ReachGoalSmall, 1000},             // 70
    {ReachGoalNoTimeToAim, 1300},       // 71
    {ReachGoalBig, 2500},               // 72
    {ReachGoalRandomRotation, 750},     // 73
    {ReachGoalLimitedFigures, 900, 9},  // 74
    {ReachGoalWind, 1800},              // 75
    {PerfectLandingsRock, 900, 6},      // 76
    {UseAtLeastShapes, 800, 14},        // 77
    {ReachGoalSlick, 1100},             // 78
    {ReachGoalRock, 1400, 20},          // 79
    {ReachGoalRotate, 3000},            // 80
    {ReachGoalRandomRotation, 900},     // 81
    {ReachGoalNoTimeToAim, 1500},       // 82
    {ReachGoalSuperRebound, 1000},      // 83
};

// The special challenges, which no screen offers.
inline constexpr ChallengeEntry SPECIAL_CHALLENGES[] = {
    {ReachGoalRebound, 500},            // 0
    {ReachGoal, 800},                   // 1
    {ReachGoalRock, 550, 7},            // 2
    {ReachGoalHighGravity, 600},        // 3
    {ReachGoalBig, 750},                // 4
    {ReachGoalRock, 700, 7.5},          // 5
    {ReachGoalSlick, 500},              // 6
    {ReachGoalNoTimeToAim, 500},        // 7
    {ReachGoalRotate, 900},             // 8
    {ReachGoalSmall, 350},              // 9
    {PerfectLandings, 700, 5},          // 10
    {ReachGoal, 1100},                  // 11
    {ReachGoalHighGravity, 900},        // 12
    {ReachGoalRebound, 750},            // 13
    {ReachGoalLowGravity, 750},         // 14
    {ReachGoalRock, 900, 7},            // 15
    {ReachGoalRotate, 1150},            // 16
    {ReachGoal, 1300},                  // 17
    {ReachGoalSlick, 700},              // 18
    {ReachGoalNoTimeToAim, 700},        // 19
    {ReachGoalBig, 4300},               // 20
    {ReachGoalHighGravity, 900},        // 21
    {ReachGoal, 1350},                  // 22
    {ReachGoalHighGravity, 1000},       // 23
    {ReachGoalSuperRebound, 400},       // 24
    {ReachGoalRockRebound, 600, 5},     // 25
    {ReachGoal, 1400},                  // 26
    {ReachGoalRotate, 1500},            // 27
    {ReachGoalHighGravity, 1200},       // 28
    {ReachGoalRotate, 1700},            // 29
    {ReachGoalSmall, 630},              // 30
    {PerfectLandings, 850, 7},          // 31
    {ReachGoalRock, 850, 11},           // 32
    {ReachGoalNoTimeToAim, 800},        // 33
    {ReachGoal, 1600},                  // 34
    {ReachGoalSmall, 670},              // 35
    {ReachGoalBig, 2200},               // 36
    {ReachGoalRock, 700, 30},           // 37
    {ReachGoalSlick, 700},              // 38
    {ReachGoal, 1800},                  // 39
    {ReachGoalHighGravity, 1400},       // 40
    {ReachGoalRebound, 900},            // 41
    {ReachGoalHighGravity, 1450},       // 42
    {ReachGoalRotate, 1900},            // 43
    {ReachGoalSuperRebound, 700},       // 44
    {ReachGoalSlick, 800},              // 45
    {ReachGoalHighGravity, 1600},       // 46
    {ReachGoal, 2000},                  // 47
    {ReachGoalSlick, 850},              // 48
    {ReachGoalLowGravity, 1250},        // 49
    {ReachGoal, 2100},                  // 50
    {ReachGoalRebound, 1200},           // 51
    {ReachGoalNoTimeToAim, 1000},       // 52
    {ReachGoalRock, 1200, 15},          // 53
    {ReachGoalSlick, 900},              // 54
    {ReachGoalRockRebound, 700, 10},    // 55
    {PerfectLandings, 1000, 9},         // 56
    {ReachGoalNoTimeToAim, 1150},       // 57
    {ReachGoalRotate, 2400},            // 58
    {ReachGoalRock, 1300, 16},          // 59
    {ReachGoalSmall, 1200},             // 60
    {ReachGoalBig, 2700},               // 61
    {ReachGoalNoTimeToAim, 1400},       // 62
    {ReachGoalRock, 1700, 5},           // 63
    {ReachGoal, 2200},                  // 64
    {ReachGoalRotate, 3000},            // 65
    {ReachGoalSlick, 1200},             // 66
    {ReachGoal, 2300},                  // 67
    {ReachGoalNoTimeToAim, 1450},       // 68
    {ReachGoalSuperRebound, 1100},      // 69
    {ReachGoalRock, 1400, 25},          // 70
    {ReachGoalRotate, 3500},            // 71
};

// The three daily tables; daily slot k draws from table k + 1.
inline constexpr ChallengeEntry DAILY_CHALLENGES_1[] = {
    {PerfectLandings, 700, 3}, {PerfectLandings, 750, 4}, {PerfectLandings, 800, 4},  // 0-2
    {PerfectLandingsRock, 650, 2}, {PerfectLandingsRock, 750, 2},  // 3-4
    {ReachGoal, 700}, {ReachGoal, 750}, {ReachGoal, 800},  // 5-7
    {ReachGoalBig, 800}, {ReachGoalBig, 900}, {ReachGoalBig, 1000},  // 8-10
    {ReachGoalHighGravity, 600}, {ReachGoalHighGravity, 650}, {ReachGoalHighGravity, 700},  // 11-13
    {ReachGoalLimitedFigures, 600, 5}, {ReachGoalLimitedFigures, 700, 6}, {ReachGoalLimitedFigures, 750, 6},  // 14-16
    {ReachGoalLowGravity, 550}, {ReachGoalLowGravity, 600}, {ReachGoalLowGravity, 700},  // 17-19
    {ReachGoalNoTimeToAim, 450}, {ReachGoalNoTimeToAim, 500}, {ReachGoalNoTimeToAim, 550},  // 20-22
    {ReachGoalRebound, 450}, {ReachGoalRebound, 480}, {ReachGoalRebound, 500},  // 23-25
    {ReachGoalRock, 500, 7}, {ReachGoalRock, 550, 7}, {ReachGoalRock, 600, 6},  // 26-28
    {ReachGoalRockRebound, 550, 7}, {ReachGoalRockRebound, 600, 6}, {ReachGoalRockRebound, 700, 5},  // 29-31
    {ReachGoalRotate, 900}, {ReachGoalRotate, 1000}, {ReachGoalRotate, 1100},  // 32-34
    {ReachGoalSlick, 500}, {ReachGoalSlick, 450}, {ReachGoalSlick, 550},  // 35-37
    {ReachGoalSmall, 270}, {ReachGoalSmall, 300}, {ReachGoalSmall, 330},  // 38-40
    {ReachGoalSuperRebound, 270}, {ReachGoalSuperRebound, 300}, {ReachGoalSuperRebound, 330},  // 41-43
};

// Covers the same classes as the first table with some numbers raised: plain goals are 800 to 900
// against 700 to 800, and PerfectLandings asks for 5 landings against 3 or 4. It has 41 entries
// against 44, because low gravity, no time to aim and rocking rebound have two each. An index into
// the first table can therefore lie past the end of this one.
inline constexpr ChallengeEntry DAILY_CHALLENGES_2[] = {
    {PerfectLandings, 700, 5}, {PerfectLandings, 750, 5}, {PerfectLandings, 800, 5},  // 0-2
    {PerfectLandingsRock, 650, 2}, {PerfectLandingsRock, 750, 2},  // 3-4
    {ReachGoal, 800}, {ReachGoal, 850}, {ReachGoal, 900},  // 5-7
    {ReachGoalBig, 950}, {ReachGoalBig, 1000}, {ReachGoalBig, 1100},  // 8-10
    {ReachGoalHighGravity, 750}, {ReachGoalHighGravity, 800}, {ReachGoalHighGravity, 850},  // 11-13
    {ReachGoalLimitedFigures, 650, 5}, {ReachGoalLimitedFigures, 750, 6}, {ReachGoalLimitedFigures, 800, 6},  // 14-16
    {ReachGoalLowGravity, 600}, {ReachGoalLowGravity, 750},  // 17-18
    {ReachGoalNoTimeToAim, 550}, {ReachGoalNoTimeToAim, 600},  // 19-20
    {ReachGoalRebound, 500}, {ReachGoalRebound, 520}, {ReachGoalRebound, 550},  // 21-23
    {ReachGoalRock, 550, 7}, {ReachGoalRock, 600, 6}, {ReachGoalRock, 700, 5},  // 24-26
    {ReachGoalRockRebound, 600, 7}, {ReachGoalRockRebound, 650, 6},  // 27-28
    {ReachGoalRotate, 1000}, {ReachGoalRotate, 1100}, {ReachGoalRotate, 1200},  // 29-31
    {ReachGoalSlick, 500}, {ReachGoalSlick, 550}, {ReachGoalSlick, 600},  // 32-34
    {ReachGoalSmall, 300}, {ReachGoalSmall, 330}, {ReachGoalSmall, 350},  // 35-37
    {ReachGoalSuperRebound, 300}, {ReachGoalSuperRebound, 330}, {ReachGoalSuperRebound, 360},  // 38-40
};

// Has the same class at each index as the second table, with other numbers: entry 24 rocks by 8
// where the second has 7. Not every number rises, as low gravity at 18 goes from 750 to 700. An
// index means nothing without its table: 29 is rotation to 1200 here but rocking rebound to 550 in
// the first.
inline constexpr ChallengeEntry DAILY_CHALLENGES_3[] = {
    {PerfectLandings, 750, 6}, {PerfectLandings, 800, 6}, {PerfectLandings, 850, 6},  // 0-2
    {PerfectLandingsRock, 700, 3}, {PerfectLandingsRock, 750, 3},  // 3-4
    {ReachGoal, 850}, {ReachGoal, 900}, {ReachGoal, 950},  // 5-7
    {ReachGoalBig, 1100}, {ReachGoalBig, 1150}, {ReachGoalBig, 1250},  // 8-10
    {ReachGoalHighGravity, 800}, {ReachGoalHighGravity, 850}, {ReachGoalHighGravity, 900},  // 11-13
    {ReachGoalLimitedFigures, 700, 5}, {ReachGoalLimitedFigures, 800, 6}, {ReachGoalLimitedFigures, 850, 6},  // 14-16
    {ReachGoalLowGravity, 650}, {ReachGoalLowGravity, 700},  // 17-18
    {ReachGoalNoTimeToAim, 600}, {ReachGoalNoTimeToAim, 650},  // 19-20
    {ReachGoalRebound, 520}, {ReachGoalRebound, 550}, {ReachGoalRebound, 580},  // 21-23
    {ReachGoalRock, 550, 8}, {ReachGoalRock, 600, 8}, {ReachGoalRock, 700, 7},  // 24-26
    {ReachGoalRockRebound, 600, 8}, {ReachGoalRockRebound, 650, 8},  // 27-28
    {ReachGoalRotate, 1200}, {ReachGoalRotate, 1300}, {ReachGoalRotate, 1400},  // 29-31
    {ReachGoalSlick, 550}, {ReachGoalSlick, 600}, {ReachGoalSlick, 620},  // 32-34
    {ReachGoalSmall, 330}, {ReachGoalSmall, 350}, {ReachGoalSmall, 380},  // 35-37
    {ReachGoalSuperRebound, 330}, {ReachGoalSuperRebound, 350}, {ReachGoalSuperRebound, 380},  // 38-40
};

}  // namespace challenge_tables
}  // namespace stackora
