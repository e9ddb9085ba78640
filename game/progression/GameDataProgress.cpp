// GameData: challenges, daily challenges, upgrades, boosters, visits and the
// daily-reward chain.

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "game/frame/WKConstants.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKUtils.h"
#include "game/menus/DailyRewardState.h"
#include "game/menus/StatisticsEvents.h"
#include "game/menus/StatisticsManager.h"
#include "game/progression/Challenges.h"
#include "game/progression/CharacterChallengeBase.h"
#include "game/progression/DailyChallengePicks.h"
#include "game/progression/GameData.h"
#include "game/scene/IUpgrade.h"

namespace stackora {

namespace {
// Progress through challenges, upgrades, boosters and visits is kept as plain counts and lists in
// the shared record, and the methods here advance them. The usual path is to change the record,
// report the new total to the character challenges and then save, so that the report and the store
// both see the updated value. Counts double as positions: the number of upgrades bought selects
// the next price and upgrade, and the number of rewards taken selects the day shown.
bool Contains(const std::vector<int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
constexpr auto ONE_DAY = std::chrono::hours(24);

// From a purchase to the next upgrade time, by the number of upgrades bought then.
std::chrono::minutes TimeToNextUpgrade(int purchased) {
    // Both callers pass the count after the change: the third purchase waits 5 minutes, and from
    // the eighteenth on the wait is 360. Entry 0 is reached only by setting the count to zero.
    static constexpr int MINUTES[18] = {0, 1, 2, 5, 10, 20, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360};
    return std::chrono::minutes(purchased >= 0 && purchased < 18 ? MINUTES[purchased] : 360);
}
}  // namespace

int GameData::GetChallengesCompleted() const {
    return static_cast<int>(data.challengesCompleted.size() + data.specialChallengesCompleted.size());
}

bool GameData::IsChallengeCompleted(int number, ChallengeType type) const {
    // Types other than special are looked up in the normal list.
    return Contains(type == ChallengeType::special ? data.specialChallengesCompleted : data.challengesCompleted, number);
}

// For a daily challenge the number is the slot in today's set; otherwise it is the challenge's id
// within its type's list. The two kinds are recorded separately, so a daily completion does not
// add to GetChallengesCompleted.
bool GameData::CompleteChallenge(int number, bool daily, ChallengeType type) {
    if (daily) {
        if (number < 0 || number >= static_cast<int>(data.dailyChallengesCompleted.size())) return false;
        data.dailyChallengesCompleted[number] = true;
        bool all = std::all_of(data.dailyChallengesCompleted.begin(), data.dailyChallengesCompleted.end(),
                               [](bool done) { return done; });
        // The result is held in a local because GenerateNewDailyChallenges clears the flags. With
        // slots 0 and 1 done, completing slot 2 reports the full set, installs a new one and still
        // returns true.
        if (all) {
            ReportCharacterChallengeAction(CharacterChallengeAction::completeAllDailyChallenges, 0);
            GenerateNewDailyChallenges();
        }
        Save();
        return all;
    }
    if (type != ChallengeType::normal && type != ChallengeType::special) return false;
    auto& list = type == ChallengeType::special ? data.specialChallengesCompleted : data.challengesCompleted;
    // A challenge finished again changes nothing and is not reported, which keeps each id in the
    // list once and the reported total honest.
    if (Contains(list, number)) return false;
    list.push_back(number);
    ReportCharacterChallengeAction(CharacterChallengeAction::completeChallenge, GetChallengesCompleted());
    Save();
    return false;
}

void GameData::OnPlayChallenge() {
    challengePlayed = true;
    AddToCount(data.challengesPlayed, 1);
    ReportCharacterChallengeAction(CharacterChallengeAction::playChallenge, data.challengesPlayed);
}

// Finds the first gap, not the end of the list: with 0, 1 and 3 completed the answer is 2. When
// all are done it returns the count itself, one past the last valid number.
int GameData::GetFirstUncompletedChallenge() const {
    for (int n = 0; n < NORMAL_CHALLENGE_COUNT; ++n)
        if (!Contains(data.challengesCompleted, n)) return n;
    return NORMAL_CHALLENGE_COUNT;
}

void GameData::GenerateNewDailyChallenges() {
    // The wait runs 24 hours from the moment the set was completed, not until midnight.
    data.nextDailyChallengeTime = DotNetDateTime::Now() + ONE_DAY;
    data.dailyChallengesCompleted = {false, false, false};
    data.dailyChallengesIDs = PickDailyChallenges();
    if (data.needSheduleLocalNotifications) WKUtils::SheduleLocalNotifications();
}

bool GameData::IsDaylyChallengesAvailable() const { return data.nextDailyChallengeTime <= DotNetDateTime::Now(); }

std::string GameData::GetTimeBeforeDaylyChallenges() const {
    return CountdownText(data.nextDailyChallengeTime - DotNetDateTime::Now());
}

// Each component is reduced on its own: 26 hours, 3 minutes and 9 seconds are 93789 seconds and
// give "02:03:09". A negative span leaves negative or zero remainders, which To2DigitsString turns
// into "00".
std::string GameData::CountdownText(DotNetDateTime::Duration span) {
    int64_t totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    int hours = static_cast<int>(totalSeconds / 3600 % 24);
    int minutes = static_cast<int>(totalSeconds / 60 % 60);
    int seconds = static_cast<int>(totalSeconds % 60);
    return To2DigitsString(hours) + ":" + To2DigitsString(minutes) + ":" + To2DigitsString(seconds);
}

bool GameData::IsDaylyChallengeCompleted(int slot) const {
    return slot >= 0 && slot < static_cast<int>(data.dailyChallengesCompleted.size()) && data.dailyChallengesCompleted[slot];
}

std::shared_ptr<ChallengeBase> GameData::GetDaylyChallenge(int slot) const {
    // The catalogue is built anew for each call, which is why the caller gets a fresh challenge;
    // the returned shared_ptr keeps it alive after the catalogue is gone.
    const Challenges catalogue;
    const Challenges::List& table = catalogue.DailyTable(slot);
    // The picks are checked when they are loaded, so only a wrong slot misses.
    int pick = slot >= 0 && slot < static_cast<int>(data.dailyChallengesIDs.size()) ? data.dailyChallengesIDs[slot] : -1;
    if (pick < 0 || pick >= static_cast<int>(table.size())) {
        Log::Error("no daily challenge in slot " + std::to_string(slot));
        return nullptr;
    }
    return table[pick];
}

std::string GameData::To2DigitsString(int value) {
    if (value < 0) return "00";
    if (value > 9) return std::to_string(value);
    return "0" + std::to_string(value);
}

// The count bought is the index of the next price: 0 gives 15, 23 gives 470 and 24 gives -1.
int GameData::GetNextUpgradePrice() const {
    int bought = data.upgradesPurchased;
    return bought >= 0 && bought < static_cast<int>(upgradesPrices.size()) ? upgradesPrices[bought] : -1;
}

bool GameData::CanBuyUpgrade() const {
    // The first test is needed because the price is -1 once all are bought, and any coin count
    // would pass the comparison with that.
    return data.upgradesPurchased < static_cast<int>(upgradesPrices.size()) && data.coins >= GetNextUpgradePrice();
}

// The old count is kept in bought, as it picks the price and the returned upgrade, while the
// reports and the waiting time use the new count. For the third purchase bought is 2, the price 30
// and the reported count 3. The upgrade is returned without being applied.
std::shared_ptr<IUpgrade> GameData::BuyUpgrade() {
    int bought = data.upgradesPurchased;
    if (bought < 0 || bought >= static_cast<int>(upgrades.size())) return nullptr;
    AddToCount(data.coins, -upgradesPrices[bought]);
    ++data.upgradesPurchased;
    StatisticsManager::GetInstance().Report(StatisticsEvents::BUY_UPGRADE, data.upgradesPurchased);
    ReportCharacterChallengeAction(CharacterChallengeAction::buyUpgrade, data.upgradesPurchased);
    data.nextUpgradeTime = DotNetDateTime::Now() + TimeToNextUpgrade(data.upgradesPurchased);
    Save();
    return upgrades[bought];
}

void GameData::SetUpgradesPurchased(int count) {
    // Out-of-range requests are pulled to the nearest end, so -3 becomes 0 and a huge count means
    // all upgrades.
    data.upgradesPurchased = std::clamp(count, 0, static_cast<int>(upgrades.size()));
    data.nextUpgradeTime = DotNetDateTime::Now() + TimeToNextUpgrade(data.upgradesPurchased);
    Save();
}

void GameData::ApplyUpgrades() {
    // The second bound covers a loaded count larger than the list of upgrades.
    for (int i = 0; i < data.upgradesPurchased && i < static_cast<int>(upgrades.size()); ++i) upgrades[i]->Apply();
}

void GameData::ApplyNightToUpgrades(bool night) {
    for (int i = 0; i < data.upgradesPurchased && i < static_cast<int>(upgrades.size()); ++i)
        upgrades[i]->OnChangeNightMode(night);
}

void GameData::AddBoosters(int rainbow, int drop, int rotate) {
    AddToCount(data.boosterRainbow, rainbow);
    AddToCount(data.boosterDrop, drop);
    AddToCount(data.boosterRotate, rotate);
}

void GameData::OnVisitGame() {
    DotNetDateTime today = DotNetDateTime::Today();
    if (data.visitDates.empty()) {
        data.visitDaysInARow = 1;
    } else {
        const DotNetDateTime& last = data.visitDates.back();
        // True when the last visit fell on the day before: last seen yesterday at 18:00 and back
        // today at 09:00 adds a day. A second visit today does not, since the last one is then no
        // longer before midnight.
        if (last > today - ONE_DAY && last < today) AddToCount(data.visitDaysInARow, 1);
    }
    // Added after the comparison, which would otherwise look at this very visit.
    data.visitDates.push_back(DotNetDateTime::Now());
}

bool GameData::IsDailyRewardDue() const {
    // A day's reward is due while visit days outnumber rewards taken: 1 against 0 is due, 1
    // against 1 is not. A player who has not finished a game gets none.
    return data.gamesPlayed != 0 && data.visitDaysInARow > data.dailyRewards;
}

void GameData::CheckDaylyReward() {
    // Checked before the screen is opened because the count is handed to it as the zero-based day
    // to show.
    if (data.dailyRewards < 0 || data.dailyRewards >= DailyRewardState::DAYS) {
        Log::Error("the daily-reward chain stands at " + std::to_string(data.dailyRewards) + ", outside its " +
                   std::to_string(DailyRewardState::DAYS) + " days; it starts again at day 1");
        data.dailyRewards = 0;
    }
    if (!IsDailyRewardDue()) return;
    WKStateManager* manager = WKStateManager::GetInstance();
    WKGameState* pushed = manager ? manager->PushState(States::DAILY_REWARD_STATE) : nullptr;
    // Without the screen nothing is paid: the reward stays due for the next start.
    if (auto* screen = dynamic_cast<DailyRewardState*>(pushed)) screen->SetNumber(data.dailyRewards);
}

void GameData::OnGetDailyReward() {
    data.nextDailyRewardTime = GameInfo::TomorrowAsDate();
    AddToCount(data.dailyRewards, 1);
    // The count goes from 4 to 5 with the fifth reward, and both counters then return to where a
    // first visit puts them.
    if (data.dailyRewards == 5) {
        data.dailyRewards = 0;
        data.visitDaysInARow = 1;
    }
}

}  // namespace stackora
