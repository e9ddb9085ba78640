#pragma once
// The save file of the first release: one GameInfo record in the platform's binary
// serialisation. It is only ever read (once, when the preferences store holds nothing
// yet). The root record must be of the class GameInfo (in whatever namespace, nesting
// class and assembly); its members are recovered by name, and a member that is
// missing, null or of another type stays empty, so the caller keeps its default for it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/progression/DotNetDateTime.h"

namespace stackora {

// The saved record's members as found in the file, in declaration order.
struct LegacyGameInfo {
    std::optional<std::int32_t> currentSpecialFigureId;
    std::optional<std::vector<std::int32_t>> unlockedFigures;
    std::optional<bool> nightMode;
    std::optional<bool> vibrationEnabled;
    std::optional<std::vector<std::int32_t>> challengesCompleted;
    std::optional<std::int32_t> bestScore;
    std::optional<std::int32_t> coins;
    std::optional<bool> soundOn;
    std::optional<bool> needShowTutorial;
    std::optional<bool> needShowRate;
    std::optional<std::int32_t> gameplaysBeforeShowRate;
    std::optional<std::int32_t> giftsTaken;
    std::optional<DotNetDateTime> nextGiftTime;
    std::optional<std::int32_t> gamesPlayed;
    std::optional<std::int32_t> gameplaysBeforeGift;
    std::optional<DotNetDateTime> lastShowGiftTime;
    std::optional<std::int32_t> currentBall;
    std::optional<std::int32_t> upgradesPurchased;
    std::optional<std::int32_t> challengesPlayed;
    std::optional<DotNetDateTime> nextDailyChallengeTime;
    std::optional<std::vector<bool>> dailyChallengesCompleted;
    std::optional<std::vector<std::int32_t>> dailyChallengesIDs;
    std::optional<bool> noNeedAskPermissionForNotify;
    std::optional<bool> needSheduleLocalNotifications;
    std::optional<std::int32_t> boosterRainbow;
    std::optional<std::int32_t> boosterDrop;
    std::optional<std::int32_t> boosterRotate;
    std::optional<std::vector<DotNetDateTime>> visitDates;
    std::optional<std::int32_t> dailyRewards;
    std::optional<std::int32_t> visitDaysInARow;
    std::optional<DotNetDateTime> nextDailyRewardTime;
    std::optional<std::vector<std::int32_t>> mirrorChallengesCompleted;
    std::optional<std::vector<std::int32_t>> specialChallengesCompleted;
    std::optional<bool> paidCharacter;
    std::optional<std::vector<std::int32_t>> unlockedFiguresPaid;
    std::optional<DotNetDateTime> nextUpgradeTime;
    std::optional<std::int32_t> bestScoreAR;
};

struct LegacySaveRead {
    enum class Outcome {
        Loaded,       // `info` holds what the file had
        Missing,      // no file at that path
        Undecodable,  // the file is there but is not a readable record
        Unreadable,   // the file could not be opened or read
        WrongRecord,  // the file reads, but holds something else than a saved game
    };
    Outcome outcome = Outcome::Missing;
    LegacyGameInfo info;
    // What went wrong, for every outcome but Loaded and Missing; the caller logs it.
    std::string error;
    // One line per member present but unusable; each is logged as a warning already.
    std::vector<std::string> ignored;
};

class LegacySaveFile {
public:
    // Far above any real save (about 3 KB); a bigger file is not read into memory.
    static constexpr std::uintmax_t MAX_FILE_SIZE = 256 * 1024;

    static LegacySaveRead Read(const std::filesystem::path& path);
    static LegacySaveRead Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace stackora
