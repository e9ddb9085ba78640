/*
 * Checks conversions between calendar dates, tick counts, system clock instants and the stored
 * 64-bit form, largely against fixed numbers. A tick is 100 nanoseconds, counted from midnight on
 * 1 January of year 1. The stored form of a local time holds its UTC ticks, so its meaning depends
 * on the process time zone, and tests that rely on a zone set one through a scoped guard before
 * converting. The game clock is process-wide too, and the test that fixes it releases it at its
 * end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Clock.h"
#include "game/progression/DotNetDateTime.h"

using namespace stackora;
using namespace std::chrono;

namespace {

// Runs a test in a given process time zone and puts the old one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The value is copied before setenv runs, since changing the variable may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // The C library caches the zone rules; tzset makes it read TZ again.
        tzset();
    }
    // Also runs when a failed ASSERT returns early from a test, so a zone does not leak into the
    // next one. Guards must end in the reverse order of their creation, which block scope ensures.
    ~ScopedTimeZone() {
        if (previous_) setenv("TZ", previous_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all. That differs from TZ set to an empty text, so the
    // destructor unsets the variable in the one case and restores the text in the other.
    std::optional<std::string> previous_;
};

// FromTicks gives an empty optional for ticks off the calendar, so pass only ticks from 0 to
// MAX_TICKS here.
DotNetDateTime Local(std::int64_t ticks) { return *DotNetDateTime::FromTicks(ticks, DateTimeKind::Local); }

sys_seconds Utc(int y, unsigned mo, unsigned d, int h, int mi) {
    return sys_days(year{y} / mo / d) + hours(h) + minutes(mi);
}

// Values printed by the platform itself (tools/legacy_fixtures) for the same dates.
constexpr std::int64_t JULY_15_2023_1230 = 638250210000000000;
constexpr std::int64_t JAN_15_2023_0800 = 638093664000000000;
// Berlin's clocks went from 03:00 back to 02:00 that night, so 02:30 came at 00:30 UTC in summer
// time and again at 01:30 UTC in standard time. Ticks alone cannot tell the two apart.
constexpr std::int64_t OCT_29_2023_0230 = 638341434000000000;  // repeated hour in Berlin
// Clocks jumped from 02:00 to 03:00, so no instant has this local time, yet it must still encode
// to a defined number.
constexpr std::int64_t MAR_26_2023_0230 = 638153946000000000;  // skipped hour in Berlin
constexpr std::int64_t DEC_31_9999_2330 = 3155378958000000000;

}  // namespace

TEST(DotNetDateTime, ToBinaryMatchesThePlatformInBerlinAndUtc) {
    // Only values of local kind may differ between the two columns; the UTC and zoneless rows must
    // give one number everywhere.
    struct Case {
        const char* name;
        DotNetDateTime value;
        std::int64_t berlin;
        std::int64_t utc;
    };
    // Bit 62 marks UTC, bit 63 marks local, and a zoneless date is its bare ticks. Local summer in
    // Berlin: 638250210000000000 less two hours (72000000000 ticks) is 638250138000000000, and
    // with bit 63 set that reads as -8585121898854775808. The winter, repeated and skipped rows
    // lie one hour (36000000000 ticks) from their UTC column, so the last two use the standard
    // offset.
    const Case cases[] = {
        {"utc kind", *DotNetDateTime::FromTicks(JULY_15_2023_1230, DateTimeKind::Utc), 5249936228427387904,
         5249936228427387904},
        {"local summer", Local(JULY_15_2023_1230), -8585121898854775808, -8585121826854775808},
        {"local winter", Local(JAN_15_2023_0800), -8585278408854775808, -8585278372854775808},
        {"repeated hour read as standard time", Local(OCT_29_2023_0230), -8585030638854775808,
         -8585030602854775808},
        {"skipped hour", Local(MAR_26_2023_0230), -8585218126854775808, -8585218090854775808},
        {"date without zone", *DotNetDateTime::FromDate(2024, 2, 29), 638447616000000000, 638447616000000000},
        {"last day", Local(DEC_31_9999_2330), -6067993114854775808, -6067993078854775808},
    };
    for (const Case& c : cases) {
        {
            // The same object is encoded under both zones, so the offset must be looked up when
            // ToBinary runs, not when the value is built.
            ScopedTimeZone zone("Europe/Berlin");
            EXPECT_EQ(c.value.ToBinary(), c.berlin) << c.name << " in Berlin";
        }
        ScopedTimeZone zone("UTC");
        EXPECT_EQ(c.value.ToBinary(), c.utc) << c.name << " in UTC";
    }
}

TEST(DotNetDateTime, LocalTimeFromAnInstantRemembersTheDaylightHalfOfTheRepeatedHour) {
    ScopedTimeZone zone("Europe/Berlin");
    const DotNetDateTime first = DotNetDateTime::FromUtcToLocal(Utc(2023, 10, 29, 0, 30));
    const DotNetDateTime second = DotNetDateTime::FromUtcToLocal(Utc(2023, 10, 29, 1, 30));
    EXPECT_EQ(first.Ticks(), OCT_29_2023_0230);
    EXPECT_EQ(second.Ticks(), OCT_29_2023_0230);
    // This flag is all that separates the two values, whose ticks are equal. Without it the first
    // would encode as standard time and come back an hour late.
    EXPECT_TRUE(first.IsAmbiguousDaylightTime());
    EXPECT_FALSE(second.IsAmbiguousDaylightTime());
    EXPECT_EQ(first.ToBinary(), -8585030674854775808);
    EXPECT_EQ(second.ToBinary(), -8585030638854775808);
    EXPECT_EQ(first.ToSystemClock(), Utc(2023, 10, 29, 0, 30));
    EXPECT_EQ(second.ToSystemClock(), Utc(2023, 10, 29, 1, 30));
}

TEST(DotNetDateTime, FromBinaryMatchesThePlatform) {
    struct Case {
        const char* zone;
        std::int64_t binary;
        std::int64_t ticks;
        DateTimeKind kind;
    };
    // The first row holds UTC ticks 638140568000000000 under bit 63; Berlin's winter offset adds
    // 36000000000 on reading, and UTC adds nothing. In the last row, removing bit 63 and 2^62
    // leaves -18427387904 ticks; with no offset to lift it above zero, one day (864000000000) is
    // added, giving 845572612096.
    const Case cases[] = {
        {"Europe/Berlin", -8585231468854775808, 638140604000000000, DateTimeKind::Local},
        {"UTC", -8585231468854775808, 638140568000000000, DateTimeKind::Local},
        {"Europe/Berlin", -8586496182707583616, 636875890147192192, DateTimeKind::Local},
        {"UTC", -8586496182707583616, 636875854147192192, DateTimeKind::Local},
        {"Europe/Berlin", 5250077156886411200, 638391138459023296, DateTimeKind::Utc},
        {"Europe/Berlin", 638249850000000000, 638249850000000000, DateTimeKind::Unspecified},
        {"Europe/Berlin", 0, 0, DateTimeKind::Unspecified},
        // A negative UTC tick count stored with 2^62 added wraps to the same time of day.
        {"UTC", -4611686036854775808, 845572612096, DateTimeKind::Local},
    };
    for (const Case& c : cases) {
        ScopedTimeZone zone(c.zone);
        const auto value = DotNetDateTime::FromBinary(c.binary);
        ASSERT_TRUE(value) << c.binary << " in " << c.zone;
        EXPECT_EQ(value->Ticks(), c.ticks) << c.binary << " in " << c.zone;
        EXPECT_EQ(value->Kind(), c.kind) << c.binary << " in " << c.zone;
    }
}

TEST(DotNetDateTime, LocalTimeBeforeUtcOnTheFirstDayIsStoredWithTheTopBitsOffset) {
    // POSIX zone texts count hours west of Greenwich as positive, hence the minus for a zone to
    // the east.
    ScopedTimeZone zone("XST-1");  // one hour east of UTC all year
    const DotNetDateTime halfPastMidnight = Local(30 * 60 * DotNetDateTime::TICKS_PER_SECOND);
    // 00:30 local is 23:30 UTC on the day before the calendar begins, so the UTC ticks are
    // -18000000000.
    const std::int64_t utcTicks = -30 * 60 * DotNetDateTime::TICKS_PER_SECOND;
    // A negative count would spill into the kind bits, so 2^62 is added first. Bit 63 is set in
    // unsigned arithmetic, where it cannot overflow.
    const std::int64_t expected =
        static_cast<std::int64_t>((std::uint64_t{1} << 63) | static_cast<std::uint64_t>(utcTicks + (std::int64_t{1} << 62)));
    EXPECT_EQ(halfPastMidnight.ToBinary(), expected);
    const auto back = DotNetDateTime::FromBinary(expected);
    ASSERT_TRUE(back);
    // Here the one-hour offset brings -30 minutes back to 00:30, so no day is added on reading.
    EXPECT_EQ(back->Ticks(), halfPastMidnight.Ticks());
}

TEST(DotNetDateTime, InstantsSurviveTheStoredFormInZonesWithClockChanges) {
    // Lord Howe moves its clocks by half an hour, which catches conversions that assume whole-hour
    // changes.
    for (const char* name : {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "UTC"}) {
        ScopedTimeZone zone(name);
        // Every 10 minutes over two days around each change of 2023, plus odd sub-second times.
        for (sys_seconds day : {Utc(2023, 3, 25, 0, 0), Utc(2023, 10, 28, 0, 0), Utc(2023, 4, 1, 0, 0),
                                Utc(2023, 11, 4, 0, 0), Utc(2023, 9, 30, 0, 0)}) {
            for (int step = 0; step < 2 * 24 * 6; ++step) {
                const auto instant = system_clock::time_point(day + minutes(10 * step)) + microseconds(123457);
                const DotNetDateTime local = DotNetDateTime::FromUtcToLocal(instant);
                const auto read = DotNetDateTime::FromBinary(local.ToBinary());
                ASSERT_TRUE(read) << name;
                // The instant is compared as well as the ticks: in a repeated hour the ticks could
                // match while the instant is an hour off.
                EXPECT_EQ(read->ToSystemClock(), floor<DotNetDateTime::Duration>(instant)) << name << " step " << step;
                EXPECT_EQ(read->Ticks(), local.Ticks()) << name << " step " << step;
                const auto text = DotNetDateTime::ParseBinaryText(local.ToBinaryText());
                ASSERT_TRUE(text) << name;
                EXPECT_EQ(text->ToBinary(), local.ToBinary()) << name;
            }
        }
    }
}

TEST(DotNetDateTime, StoredTextRejectsJunkOverflowAndOutOfRangeTicks) {
    // One past the last tick, with no kind bits, so it is read as a zoneless value.
    const std::string overTicks = std::to_string(DotNetDateTime::MAX_TICKS + 1);
    // MAX_TICKS + 1 is below 2^62, so the OR leaves the count intact and only adds the UTC mark.
    const std::string utcOverTicks = std::to_string((std::int64_t{1} << 62) | (DotNetDateTime::MAX_TICKS + 1));
    // Local with UTC ticks so far past the end that no offset brings them back.
    const std::string localOverTicks =
        std::to_string(static_cast<std::int64_t>((std::uint64_t{1} << 63) | 4000000000000000000ULL));
    // A sign other than a leading minus, spaces and trailing letters are refused, not skipped. The
    // two 19-digit texts lie one past either end of a signed 64-bit integer.
    for (const std::string& text : {std::string(""), std::string("abc"), std::string("12a"), std::string(" 12"),
                                    std::string("+12"), std::string("-"), std::string("0x10"),
                                    std::string("9223372036854775808"), std::string("-9223372036854775809"),
                                    std::string("12345678901234567890123"), overTicks, utcOverTicks,
                                    localOverTicks}) {
        EXPECT_FALSE(DotNetDateTime::ParseBinaryText(text)) << "'" << text << "'";
    }
    ScopedTimeZone zone("Europe/Berlin");
    const auto parsed = DotNetDateTime::ParseBinaryText("-8585121898854775808");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Ticks(), JULY_15_2023_1230);
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed->ToBinaryText(), "-8585121898854775808");
    // Zero is a valid value, the first tick, and must not be mistaken for a failed parse.
    EXPECT_EQ(DotNetDateTime::ParseBinaryText("0")->Ticks(), 0);
}

TEST(DotNetDateTime, NowAndTodayFollowTheGameClockInLocalTime) {
    ScopedTimeZone zone("Europe/Berlin");
    Clock::SetFixed(Utc(2023, 7, 15, 10, 30) + seconds(7));
    const DotNetDateTime now = DotNetDateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(now.Ticks(), JULY_15_2023_1230 + 7 * DotNetDateTime::TICKS_PER_SECOND);
    const DotNetDateTime today = DotNetDateTime::Today();
    EXPECT_EQ(today.Kind(), DateTimeKind::Local);
    // Berlin is two hours ahead in July, so 10:30 UTC is 12:30 local, and taking off 12 h 30 min
    // gives local midnight.
    EXPECT_EQ(today.Ticks(), JULY_15_2023_1230 - (12 * 60 + 30) * 60 * DotNetDateTime::TICKS_PER_SECOND);
    EXPECT_EQ((today.Year()), 2023);
    EXPECT_EQ((today.Month()), 7);
    EXPECT_EQ((today.Day()), 15);
    // Just after midnight local time it is already the next day, though UTC is not.
    Clock::SetFixed(Utc(2023, 7, 15, 22, 5));
    // 22:05 UTC is 00:05 on the 16th in Berlin.
    EXPECT_EQ(DotNetDateTime::Today().Day(), 16);
    // The checks above are EXPECTs, which do not return on failure, so the clock is released even
    // then.
    Clock::SetFixed(std::nullopt);
}

TEST(DotNetDateTime, CalendarDatesAndArithmetic) {
    const auto leap = DotNetDateTime::FromDate(2024, 2, 29);
    ASSERT_TRUE(leap);
    EXPECT_EQ(leap->Kind(), DateTimeKind::Unspecified);
    const DotNetDateTime next = *leap + days(1);
    EXPECT_EQ(next.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(next.Month(), 3);
    EXPECT_EQ(next.Day(), 1);
    EXPECT_EQ(next - *leap, days(1));
    EXPECT_EQ(DotNetDateTime::FromDate(1, 1, 1)->Ticks(), 0);
    // MAX_TICKS is the last tick of that day, so its midnight is one full day before MAX_TICKS +
    // 1.
    EXPECT_EQ(DotNetDateTime::FromDate(9999, 12, 31)->Ticks(), DotNetDateTime::MAX_TICKS + 1 - DotNetDateTime::TICKS_PER_DAY);
    for (auto [y, m, d] : {std::tuple{2023, 2, 29}, {0, 1, 1}, {10000, 1, 1}, {2023, 13, 1}, {2023, 0, 1}, {2023, 4, 31},
                           {2023, 1, 0}, {2023, -1, 5}}) {
        EXPECT_FALSE(DotNetDateTime::FromDate(y, m, d)) << y << "-" << m << "-" << d;
    }
    // Out-of-range arithmetic sticks to the ends of the calendar instead of wrapping.
    EXPECT_EQ(DotNetDateTime::MaxValue() + days(1), DotNetDateTime::MaxValue());
    EXPECT_EQ(DotNetDateTime::MinValue() - seconds(1), DotNetDateTime::MinValue());
    // The plain sum would overflow 64 bits, so the limit has to be applied without first computing
    // it.
    EXPECT_EQ(*leap + DotNetDateTime::Duration::max(), DotNetDateTime::MaxValue());
    // Comparison looks at ticks only, as the platform's does.
    EXPECT_EQ(*DotNetDateTime::FromTicks(5, DateTimeKind::Utc), *DotNetDateTime::FromTicks(5, DateTimeKind::Local));
    EXPECT_LT(*DotNetDateTime::FromTicks(4, DateTimeKind::Utc), *DotNetDateTime::FromTicks(5, DateTimeKind::Local));
    // Unlike arithmetic, which clamps, building from ticks refuses the first value beyond either
    // end.
    EXPECT_FALSE(DotNetDateTime::FromTicks(-1, DateTimeKind::Utc));
    EXPECT_FALSE(DotNetDateTime::FromTicks(DotNetDateTime::MAX_TICKS + 1, DateTimeKind::Local));
}

TEST(DotNetDateTime, ExtremeDatesConvertToTheSystemClockWithoutOverflow) {
    ScopedTimeZone zone("Europe/Berlin");
    // A 64-bit nanosecond clock reaches only from 1677 to 2262, while a microsecond one holds both
    // dates, so the checks are bounds that either satisfies.
    EXPECT_LE(DotNetDateTime::MinValue().ToSystemClock(), system_clock::time_point(sys_days(year{1678} / 1 / 1)));
    EXPECT_GE(DotNetDateTime::MaxValue().ToSystemClock(), system_clock::time_point(sys_days(year{2262} / 1 / 1)));
    const auto utc = DotNetDateTime::FromUtc(Utc(2023, 7, 15, 12, 30));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.Ticks(), JULY_15_2023_1230);
    EXPECT_EQ(utc.ToLocalTime().Ticks(), JULY_15_2023_1230 + 2 * 3600 * DotNetDateTime::TICKS_PER_SECOND);
    EXPECT_EQ(Local(JULY_15_2023_1230).ToUniversalTime().Ticks(), JULY_15_2023_1230 - 2 * 3600 * DotNetDateTime::TICKS_PER_SECOND);
}

// system_clock counts nanoseconds in one standard library and microseconds in others
// (phones', browsers'): the conversions must hold for both.
TEST(DotNetDateTime, ClockConversionsHoldForMicrosecondAndNanosecondClocks) {
    // The clock counts from 1970 and ticks from year 1; the constant is the distance between them,
    // so tick 0 becomes its negative.
    const std::int64_t julySinceEpoch = JULY_15_2023_1230 - 621'355'968'000'000'000;
    const std::int64_t lastTickSinceEpoch = DotNetDateTime::MAX_TICKS - 621'355'968'000'000'000;
    const std::int64_t firstTickSinceEpoch = -621'355'968'000'000'000;

    EXPECT_EQ(DotNetDateTime::ClockSinceEpoch<microseconds>(julySinceEpoch), sys_seconds(Utc(2023, 7, 15, 12, 30)).time_since_epoch());
    EXPECT_EQ(DotNetDateTime::TicksSinceEpoch(microseconds(Utc(2023, 7, 15, 12, 30).time_since_epoch())), julySinceEpoch);
    // A microsecond clock holds the whole calendar; ticks below a microsecond are dropped, rounding down.
    EXPECT_EQ(DotNetDateTime::ClockSinceEpoch<microseconds>(lastTickSinceEpoch).count(), lastTickSinceEpoch / 10);
    // Five ticks are half a microsecond before the calendar's start. Rounding down gives one
    // microsecond less, where integer division would round towards zero and hide the difference.
    EXPECT_EQ(DotNetDateTime::ClockSinceEpoch<microseconds>(firstTickSinceEpoch - 5).count(), firstTickSinceEpoch / 10 - 1);
    // Its far ends are more than ticks can count: they clamp instead of wrapping.
    EXPECT_GT(DotNetDateTime::TicksSinceEpoch(microseconds::max()), lastTickSinceEpoch);
    // Ten ticks make a microsecond, so converting this value directly would overflow.
    EXPECT_LT(DotNetDateTime::TicksSinceEpoch(microseconds::min()), firstTickSinceEpoch);
    EXPECT_EQ(DotNetDateTime::TicksSinceEpoch(microseconds(123457)), 1'234'570);

    // A nanosecond clock spans a few centuries either side of 1970: the calendar's ends clamp to its own.
    EXPECT_EQ(DotNetDateTime::ClockSinceEpoch<nanoseconds>(julySinceEpoch), sys_seconds(Utc(2023, 7, 15, 12, 30)).time_since_epoch());
    EXPECT_EQ(DotNetDateTime::ClockSinceEpoch<nanoseconds>(lastTickSinceEpoch), floor<DotNetDateTime::Duration>(nanoseconds::max()));
    // The lower end rounds up and the upper end down, so both clamped values are whole ticks that
    // still fit in the nanosecond range.
    EXPECT_EQ(DotNetDateTime::ClockSinceEpoch<nanoseconds>(firstTickSinceEpoch), ceil<DotNetDateTime::Duration>(nanoseconds::min()));
    EXPECT_EQ(DotNetDateTime::TicksSinceEpoch(nanoseconds(150)), 1);
    // -150 ns is -1.5 ticks, and rounding down gives -2, not -1, so times before 1970 round the
    // same way as later ones.
    EXPECT_EQ(DotNetDateTime::TicksSinceEpoch(nanoseconds(-150)), -2);

    // And the platform's own clock, whichever of the two it is.
    const auto instant = system_clock::time_point(Utc(2023, 7, 15, 12, 30)) + microseconds(123457);
    EXPECT_EQ(DotNetDateTime::FromUtc(instant).Ticks(), JULY_15_2023_1230 + 1'234'570);
    // The instant is a whole number of microseconds, so it survives the round trip exactly on
    // either clock.
    EXPECT_EQ(DotNetDateTime::FromUtc(instant).ToSystemClock(), instant);
}
