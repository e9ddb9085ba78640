/*
 * Decodes saved records from fixture files and checks every outcome the reader can give: loaded,
 * missing, unreadable, undecodable or of the wrong class. The first tests compare whole fixtures
 * with known values, using dates computed separately from the reader's own date type. The later
 * ones copy the full fixture's bytes, cut, flip or overwrite them in memory, and decode the
 * result. Damage to the structure must end in an error message, while one member of the wrong
 * shape is only dropped, with a note in the ignored list. The last test goes through real files in
 * a temporary directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/progression/LegacySaveFile.h"

using namespace stackora;
using namespace std::chrono;

namespace {

// parent_path drops the last component of the assets directory, so the fixtures folder is its
// sibling.
const std::filesystem::path FIXTURES = std::filesystem::path(STACKORA_TEST_ASSETS_DIR).parent_path() / "fixtures" / "legacy";

// An unopened file records a failure but still returns, with an empty vector. Binary mode keeps
// each byte as stored.
std::vector<std::uint8_t> Fixture(const char* name) {
    std::ifstream in(FIXTURES / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Wall-clock ticks of a calendar time, worked out independently of DotNetDateTime.
std::int64_t TicksOf(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    // Counts whole days from 1 January of year 1, adds the time of day, then converts to ticks of
    // 100 ns. So 0001-01-01 gives 0 and 0001-01-02 gives 864000000000.
    const auto since = sys_days(year{y} / mo / d) - sys_days(year{1} / 1 / 1) + hours(h) + minutes(mi) + seconds(s) +
                       milliseconds(ms);
    return duration_cast<DotNetDateTime::Duration>(since).count();
}

// The first check stops this helper before an empty optional is dereferenced. It does not stop the
// calling test, so the label tells which date failed.
void ExpectDate(const std::optional<DotNetDateTime>& date, std::int64_t ticks, DateTimeKind kind, const char* what) {
    ASSERT_TRUE(date) << what;
    EXPECT_EQ(date->Ticks(), ticks) << what;
    EXPECT_EQ(date->Kind(), kind) << what;
}

// Returns the offset of the first match only, so a pattern must be long enough not to occur
// earlier in the file by chance.
std::size_t Find(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& pattern) {
    const auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    EXPECT_NE(at, bytes.end());
    return static_cast<std::size_t>(at - bytes.begin());
}

// Overwrites four bytes in place, lowest byte first, as the format stores integers: 9 becomes 09
// 00 00 00 and INT32_MAX becomes FF FF FF 7F. The file keeps its length, so other offsets stay
// valid.
void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// Members 1 to 18 of both the full and the early fixture.
void ExpectEarlyMembers(const LegacyGameInfo& g) {
    EXPECT_EQ(g.currentSpecialFigureId, 7);
    EXPECT_EQ(g.unlockedFigures, (std::vector<std::int32_t>{0, 3, 7, 12, 29}));  // not the 8 slots written
    EXPECT_EQ(g.nightMode, false);
    EXPECT_EQ(g.vibrationEnabled, true);
    EXPECT_EQ(g.challengesCompleted, (std::vector<std::int32_t>{0, 1, 2, 5, 8}));
    EXPECT_EQ(g.bestScore, 187);
    EXPECT_EQ(g.coins, 4321);
    EXPECT_EQ(g.soundOn, false);
    EXPECT_EQ(g.needShowTutorial, false);
    EXPECT_EQ(g.needShowRate, true);
    EXPECT_EQ(g.gameplaysBeforeShowRate, 13);
    EXPECT_EQ(g.giftsTaken, 9);
    ExpectDate(g.nextGiftTime, TicksOf(2021, 3, 14, 15, 9, 26, 535), DateTimeKind::Local, "nextGiftTime");
    EXPECT_EQ(g.gamesPlayed, 256);
    EXPECT_EQ(g.gameplaysBeforeGift, 4);
    ExpectDate(g.lastShowGiftTime, TicksOf(2021, 3, 14, 15, 9, 14), DateTimeKind::Local, "lastShowGiftTime");
    EXPECT_EQ(g.currentBall, 2);
    EXPECT_EQ(g.upgradesPurchased, 11);
}

}  // namespace

TEST(LegacySaveFile, FullRecordReadsBackExactly) {
    const LegacySaveRead read = LegacySaveFile::Read(FIXTURES / "full_record.secret");
    ASSERT_EQ(read.outcome, LegacySaveRead::Outcome::Loaded) << read.error;
    // An empty list here means that no member was dropped for being null or of the wrong type.
    EXPECT_TRUE(read.ignored.empty());
    const LegacyGameInfo& g = read.info;
    ExpectEarlyMembers(g);
    EXPECT_EQ(g.challengesPlayed, 42);
    ExpectDate(g.nextDailyChallengeTime, TicksOf(2021, 3, 15, 8), DateTimeKind::Utc, "nextDailyChallengeTime");
    EXPECT_EQ(g.dailyChallengesCompleted, (std::vector<bool>{true, false, true}));
    // The -1 shows that list items are read as signed numbers.
    EXPECT_EQ(g.dailyChallengesIDs, (std::vector<std::int32_t>{-1, 40, 3}));
    EXPECT_EQ(g.noNeedAskPermissionForNotify, true);
    EXPECT_EQ(g.needSheduleLocalNotifications, true);
    EXPECT_EQ(g.boosterRainbow, 5);
    EXPECT_EQ(g.boosterDrop, 0);
    EXPECT_EQ(g.boosterRotate, 12);
    ASSERT_TRUE(g.visitDates);
    ASSERT_EQ(g.visitDates->size(), 3u);
    ExpectDate((*g.visitDates)[0], TicksOf(2021, 3, 12, 9, 30), DateTimeKind::Local, "visit 0");
    // Where the clocks went back that night, 02:30 came twice. The ticks are the same for both, so
    // the flag checked next is what tells them apart.
    ExpectDate((*g.visitDates)[1], TicksOf(2021, 10, 31, 2, 30), DateTimeKind::Local, "visit 1");
    EXPECT_TRUE((*g.visitDates)[1].IsAmbiguousDaylightTime());  // written as the first 02:30 of that night
    EXPECT_FALSE((*g.visitDates)[0].IsAmbiguousDaylightTime());
    // TicksOf goes no finer than milliseconds, so the extra 1234 ticks, or 123.4 microseconds, are
    // added by hand to show that nothing is rounded off.
    ExpectDate((*g.visitDates)[2], TicksOf(2021, 3, 14, 23, 59, 59, 999) + 1234, DateTimeKind::Local, "visit 2");
    EXPECT_EQ(g.dailyRewards, 3);
    EXPECT_EQ(g.visitDaysInARow, 6);
    ExpectDate(g.nextDailyRewardTime, TicksOf(2021, 3, 15), DateTimeKind::Unspecified, "nextDailyRewardTime");
    EXPECT_EQ(g.mirrorChallengesCompleted, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(g.specialChallengesCompleted, (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(g.paidCharacter, true);
    EXPECT_EQ(g.unlockedFiguresPaid, (std::vector<std::int32_t>{1, 4}));
    // The largest date and, below, the largest int must come through without overflow.
    ExpectDate(g.nextUpgradeTime, DotNetDateTime::MAX_TICKS, DateTimeKind::Unspecified, "nextUpgradeTime");
    EXPECT_EQ(g.bestScoreAR, INT_MAX);
}

TEST(LegacySaveFile, RecordFromBeforeTheLaterMembersLeavesThemEmpty) {
    const LegacySaveRead read = LegacySaveFile::Read(FIXTURES / "early_members.secret");
    ASSERT_EQ(read.outcome, LegacySaveRead::Outcome::Loaded) << read.error;
    // Members the record never had are not reported as ignored, unlike a member that is present
    // but null.
    EXPECT_TRUE(read.ignored.empty());
    ExpectEarlyMembers(read.info);
    const LegacyGameInfo& g = read.info;
    // Absent members stay unset rather than becoming zero or an empty list, so a caller can tell
    // that the save said nothing about them.
    EXPECT_FALSE(g.challengesPlayed);
    EXPECT_FALSE(g.nextDailyChallengeTime);
    EXPECT_FALSE(g.dailyChallengesCompleted);
    EXPECT_FALSE(g.dailyChallengesIDs);
    EXPECT_FALSE(g.boosterRainbow);
    EXPECT_FALSE(g.visitDates);
    EXPECT_FALSE(g.nextDailyRewardTime);
    EXPECT_FALSE(g.paidCharacter);
    EXPECT_FALSE(g.unlockedFiguresPaid);
    EXPECT_FALSE(g.nextUpgradeTime);
    EXPECT_FALSE(g.bestScoreAR);
}

TEST(LegacySaveFile, EmptyListsReadAsEmptyAndANullListKeepsItsDefault) {
    // The capture has to exist before the read, or the warning checked below would be missed.
    LogCapture log;
    const LegacySaveRead read = LegacySaveFile::Read(FIXTURES / "empty_lists.secret");
    ASSERT_EQ(read.outcome, LegacySaveRead::Outcome::Loaded) << read.error;
    const LegacyGameInfo& g = read.info;
    const std::vector<std::int32_t> none;
    // An unset optional does not compare equal to an empty vector, so these checks tell a list
    // saved as empty from one that was not read.
    EXPECT_EQ(g.unlockedFigures, none);
    EXPECT_EQ(g.challengesCompleted, none);  // cleared: three slots written, none in use
    EXPECT_EQ(g.dailyChallengesIDs, none);
    EXPECT_EQ(g.mirrorChallengesCompleted, none);
    EXPECT_EQ(g.unlockedFiguresPaid, none);
    EXPECT_EQ(g.dailyChallengesCompleted, std::vector<bool>());
    EXPECT_EQ(g.visitDates, std::vector<DotNetDateTime>());
    // A null list is left unset instead of becoming empty. It costs one entry in the ignored list
    // and one warning with the same text, and the rest of the record still loads.
    EXPECT_FALSE(g.specialChallengesCompleted);
    ASSERT_EQ(read.ignored.size(), 1u);
    EXPECT_EQ(read.ignored[0], "legacy save member specialChallengesCompleted is null; keeping its default");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, read.ignored[0]);
    EXPECT_EQ(g.currentSpecialFigureId, -5);
    EXPECT_EQ(g.bestScore, INT_MIN);
    EXPECT_EQ(g.coins, 0);
    EXPECT_EQ(g.nightMode, true);
    EXPECT_EQ(g.vibrationEnabled, false);
    // Zero ticks is midnight on 1 January of year 1. It must arrive as a date that is present, not
    // be taken for a missing one.
    ExpectDate(g.nextGiftTime, 0, DateTimeKind::Unspecified, "nextGiftTime");
    ExpectDate(g.lastShowGiftTime, TicksOf(2020, 2, 29), DateTimeKind::Utc, "lastShowGiftTime");
    ExpectDate(g.nextDailyRewardTime, 0, DateTimeKind::Unspecified, "nextDailyRewardTime");
    ExpectDate(g.nextUpgradeTime, TicksOf(2022, 12, 31, 23, 59, 59), DateTimeKind::Local, "nextUpgradeTime");
}

TEST(LegacySaveFile, EveryTruncationOfTheFileFailsWithAMessage) {
    const std::vector<std::uint8_t> full = Fixture("full_record.secret");
    // Without this, a fixture that failed to load would leave the loop nothing to do and the test
    // would pass.
    ASSERT_GT(full.size(), 1000u);
    // Runs from no bytes at all up to one byte short of the file. The full length is left out
    // because it loads.
    for (std::size_t length = 0; length < full.size(); ++length) {
        const LegacySaveRead read = LegacySaveFile::Decode(std::span(full.data(), length));
        ASSERT_EQ(read.outcome, LegacySaveRead::Outcome::Undecodable) << "length " << length;
        ASSERT_FALSE(read.error.empty()) << "length " << length;
    }
}

TEST(LegacySaveFile, FlippedBytesNeverCrashAndAlwaysEndInAnOutcome) {
    const std::vector<std::uint8_t> full = Fixture("full_record.secret");
    int failed = 0;
    for (std::size_t at = 0; at < full.size(); ++at) {
        // The masks flip the lowest bit, the highest bit and all eight: a byte 05 becomes 04, 85
        // and FA in turn.
        for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
            std::vector<std::uint8_t> bytes = full;
            bytes[at] ^= mask;
            const LegacySaveRead read = LegacySaveFile::Decode(bytes);
            // A flip inside a stored number or date still gives a well-formed file, so a loaded
            // result is accepted without looking at its values.
            if (read.outcome == LegacySaveRead::Outcome::Loaded) continue;
            // A flip in the class name leaves a readable file of another class.
            ASSERT_TRUE(read.outcome == LegacySaveRead::Outcome::Undecodable ||
                        read.outcome == LegacySaveRead::Outcome::WrongRecord)
                << "byte " << at;
            ++failed;
            ASSERT_FALSE(read.error.empty()) << "byte " << at;
        }
    }
    // Flips in names and structure are caught; flips in values simply read other values.
    EXPECT_GT(failed, 0);
}

TEST(LegacySaveFile, HugeCountsInARealFileFailBeforeAllocating) {
    const std::vector<std::uint8_t> full = Fixture("full_record.secret");
    const std::string className = "GameData+GameInfo";
    struct Case {
        const char* name;
        std::size_t at;
        const char* message;
    };
    // In this format a class record holds its name and then its member count, so the four bytes
    // right after the name are the count.
    const std::size_t classNameAt = Find(full, std::vector<std::uint8_t>(className.begin(), className.end()));
    // ArraySinglePrimitive of unlockedFigures: record 15, id 11, 8 ints.
    const std::size_t arrayAt = Find(full, {0x0F, 0x0B, 0, 0, 0, 0x08, 0, 0, 0, 0x08});
    // The array's length comes after one byte for the record type and four for the id, hence the
    // offset of 5.
    const Case cases[] = {
        {"member count", classNameAt + className.size(), "member count 2147483647"},
        {"array length", arrayAt + 5, "array length 2147483647"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = full;
        // INT32_MAX is the 2147483647 that both messages must quote, which shows that the count
        // was refused for its value and not for a later lack of bytes.
        PutInt32(bytes, c.at, INT32_MAX);
        const LegacySaveRead read = LegacySaveFile::Decode(bytes);
        ASSERT_EQ(read.outcome, LegacySaveRead::Outcome::Undecodable) << c.name;
        EXPECT_NE(read.error.find(c.message), std::string::npos) << c.name << ": " << read.error;
    }
}

TEST(LegacySaveFile, ListWhoseCountIsLargerThanItsItemsIsIgnored) {
    std::vector<std::uint8_t> bytes = Fixture("full_record.secret");
    // The first List<int> (unlockedFigures, id 3): ClassWithMembersAndTypes values are
    // reference to _items (09 0b000000), _size 5, _version.
    const std::size_t sizeAt = Find(bytes, {0x09, 0x0B, 0, 0, 0, 0x05, 0, 0, 0}) + 5;
    // The offset of 5 skips the reference, which is one type byte and a four-byte id. The list has
    // 8 slots with 5 in use, so a size of 9 is the smallest that cannot fit.
    PutInt32(bytes, sizeAt, 9);
    const LegacySaveRead read = LegacySaveFile::Decode(bytes);
    // The file's structure is still sound, so the bad list costs only itself: it is left unset and
    // noted, and the coins are read as before.
    ASSERT_EQ(read.outcome, LegacySaveRead::Outcome::Loaded) << read.error;
    EXPECT_FALSE(read.info.unlockedFigures);
    ASSERT_EQ(read.ignored.size(), 1u);
    EXPECT_EQ(read.ignored[0], "legacy save member unlockedFigures is not of type list of int; keeping its default");
    EXPECT_EQ(read.info.coins, 4321);
}

TEST(LegacySaveFile, MissingUnreadableAndOversizedFiles) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "stackora_legacy_test";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(LegacySaveFile::Read(dir / "absent.secret").outcome, LegacySaveRead::Outcome::Missing);

    // A directory exists but has no contents to read as a file, so it must count as unreadable and
    // not as missing.
    const LegacySaveRead directory = LegacySaveFile::Read(dir);
    EXPECT_EQ(directory.outcome, LegacySaveRead::Outcome::Unreadable);
    EXPECT_FALSE(directory.error.empty());

    const std::filesystem::path big = dir / "big.secret";
    // The temporary stream creates an empty file and closes it at once. Resizing then stretches it
    // to one byte over the limit, the smallest size that must be refused.
    std::ofstream{big};
    std::filesystem::resize_file(big, LegacySaveFile::MAX_FILE_SIZE + 1);
    const LegacySaveRead oversized = LegacySaveFile::Read(big);
    EXPECT_EQ(oversized.outcome, LegacySaveRead::Outcome::Undecodable);
    EXPECT_NE(oversized.error.find("bytes"), std::string::npos);

    const std::filesystem::path text = dir / "text.secret";
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the read. The text is small enough to pass the size limit and fails at the header instead.
    std::ofstream(text) << "{\"coins\": 100}";
    const LegacySaveRead wrong = LegacySaveFile::Read(text);
    EXPECT_EQ(wrong.outcome, LegacySaveRead::Outcome::Undecodable);
    EXPECT_NE(wrong.error.find("stream header"), std::string::npos) << wrong.error;
    std::filesystem::remove_all(dir);
}
