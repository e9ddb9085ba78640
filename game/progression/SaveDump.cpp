/*
 * Writes a saved record out as indented JSON text. WriteSaveRecord opens the file and puts in it
 * the text from DumpSaveRecord, which copies the record field by field and sends its dates through
 * IsoText. The record is only read. The list of fields is kept by hand, so a field added to
 * GameInfo appears in the dump only once it has a line here.
 */
#include "game/progression/SaveDump.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace stackora {

std::string IsoText(const DotNetDateTime& date) {
    // The remainder of a whole day is the time of day. For 14:05:09 that is 50709 seconds: 50709 /
    // 3600 = 14, 50709 / 60 % 60 = 5 and 50709 % 60 = 9.
    int64_t inDay = date.Ticks() % DotNetDateTime::TICKS_PER_DAY;
    int64_t seconds = inDay / DotNetDateTime::TICKS_PER_SECOND;
    char text[64];
    // The ticks below a second are a decimal fraction, so their leading zeros matter: 1234 ticks
    // print as .0001234.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", date.Year(), date.Month(), date.Day(),
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60),
                  static_cast<long long>(inDay % DotNetDateTime::TICKS_PER_SECOND));
    std::string out = text;
    if (date.Kind() == DateTimeKind::Utc) return out + "Z";
    if (date.Kind() == DateTimeKind::Local) {
        // The offset is the date's own ticks less those of the same moment in UTC, in whole
        // minutes.
        int64_t offsetMinutes = (date.Ticks() - date.ToUniversalTime().Ticks()) / (60 * DotNetDateTime::TICKS_PER_SECOND);
        // The sign is printed apart and the digits come from the absolute value, so -210 minutes
        // reads -03:30 with no second minus sign in the minutes.
        std::snprintf(text, sizeof text, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+',
                      static_cast<int>(std::llabs(offsetMinutes) / 60), static_cast<int>(std::llabs(offsetMinutes) % 60));
        out += text;
    }
    return out;
}

std::string DumpSaveRecord(const GameInfo& d) {
    // This type keeps keys in the order they are assigned, where the library's default one sorts
    // them by name; the order of the lines below is the order in the file.
    nlohmann::ordered_json j;
    auto dates = [](const std::vector<DotNetDateTime>& list) {
        // Starting from an array makes an empty list come out as [] instead of null.
        nlohmann::json out = nlohmann::json::array();
        for (const auto& date : list) out.push_back(IsoText(date));
        return out;
    };
    j["currentSpecialFigureId"] = d.currentSpecialFigureId;
    j["unlockedFigures"] = d.unlockedFigures;
    j["nightMode"] = d.nightMode;
    j["vibrationEnabled"] = d.vibrationEnabled;
    j["challengesCompleted"] = d.challengesCompleted;
    j["bestScore"] = d.bestScore;
    j["coins"] = d.coins;
    j["soundOn"] = d.soundOn;
    j["needShowTutorial"] = d.needShowTutorial;
    j["needShowRate"] = d.needShowRate;
    j["gameplaysBeforeShowRate"] = d.gameplaysBeforeShowRate;
    j["giftsTaken"] = d.giftsTaken;
    j["nextGiftTime"] = IsoText(d.nextGiftTime);
    j["gamesPlayed"] = d.gamesPlayed;
    j["gameplaysBeforeGift"] = d.gameplaysBeforeGift;
    j["lastShowGiftTime"] = IsoText(d.lastShowGiftTime);
    j["currentBall"] = d.currentBall;
    j["upgradesPurchased"] = d.upgradesPurchased;
    j["challengesPlayed"] = d.challengesPlayed;
    j["nextDailyChallengeTime"] = IsoText(d.nextDailyChallengeTime);
    j["dailyChallengesCompleted"] = d.dailyChallengesCompleted;
    j["dailyChallengesIDs"] = d.dailyChallengesIDs;
    j["noNeedAskPermissionForNotify"] = d.noNeedAskPermissionForNotify;
    j["needSheduleLocalNotifications"] = d.needSheduleLocalNotifications;
    j["boosterRainbow"] = d.boosterRainbow;
    j["boosterDrop"] = d.boosterDrop;
    j["boosterRotate"] = d.boosterRotate;
    j["visitDates"] = dates(d.visitDates);
    j["dailyRewards"] = d.dailyRewards;
    j["visitDaysInARow"] = d.visitDaysInARow;
    j["nextDailyRewardTime"] = IsoText(d.nextDailyRewardTime);
    j["mirrorChallengesCompleted"] = d.mirrorChallengesCompleted;
    j["specialChallengesCompleted"] = d.specialChallengesCompleted;
    j["paidCharacter"] = d.paidCharacter;
    j["unlockedFiguresPaid"] = d.unlockedFiguresPaid;
    j["deliveredPurchases"] = d.deliveredPurchases;
    j["nextUpgradeTime"] = IsoText(d.nextUpgradeTime);
    j["bestScoreAR"] = d.bestScoreAR;
    // Transaction ids are the store's text: one that is not UTF-8 must not stop the dump.
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool WriteSaveRecord(const GameInfo& record, const std::string& path) {
    std::ofstream file(path);
    file << DumpSaveRecord(record) << "\n";
    // A file that did not open leaves the stream failed and the output above without effect, so
    // this test after it reports that case too.
    if (!file) {
        Log::Error("can't write " + path);
        return false;
    }
    return true;
}

}  // namespace stackora
