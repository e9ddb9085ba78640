/*
 * Converts between calendar dates, clock instants, local wall-clock time and the packed 64-bit
 * value that saves store. Ticks are checked or clamped before Make joins them with the kind bits.
 * Zone conversions rest on UtcOffsetAt: from UTC the offset is looked up directly, while from
 * local time LocalUtcOffset must search for one that fits. ToBinary and FromBinary carry a Local
 * value as UTC ticks, whereas FromRaw takes the bits unchanged.
 */
#include "game/progression/DotNetDateTime.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/core/Clock.h"

namespace stackora {

namespace {

// 1970-01-01 00:00 in ticks: 719,162 days of 864,000,000,000 ticks each.
constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
constexpr std::int64_t TICKS_CEILING = std::int64_t{1} << 62;
// The upper kind bit. It is set for both local kinds, 2 and 3, and clear for Unspecified and Utc,
// so this one bit tells FromBinary which form it reads.
constexpr std::uint64_t LOCAL_BIT = std::uint64_t{1} << 63;
constexpr std::uint64_t KIND_UTC = 1;
constexpr std::uint64_t KIND_LOCAL = 2;
constexpr std::int64_t TICKS_PER_HOUR = 3'600 * DotNetDateTime::TICKS_PER_SECOND;
// Days from 1970-01-01 back to 0001-01-01 in the proleptic Gregorian calendar.
constexpr std::chrono::sys_days FIRST_DAY =
    std::chrono::sys_days(std::chrono::year{1} / std::chrono::January / 1);

// Rounds down where plain division rounds towards zero: one tick before 1970 gives second -1, not
// 0. Expects a positive divisor here.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DotNetDateTime::MAX_TICKS); }

// Offset of the process time zone from UTC, in ticks, at an instant given as UTC ticks.
std::int64_t UtcOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - UNIX_EPOCH_TICKS, DotNetDateTime::TICKS_PER_SECOND));
    std::tm parts{};
    // If the system can't break the time down, the zone counts as UTC.
    if (localtime_r(&seconds, &parts) == nullptr) return 0;
    return static_cast<std::int64_t>(parts.tm_gmtoff) * DotNetDateTime::TICKS_PER_SECOND;
}

struct LocalTicks {
    std::int64_t ticks;
    // The first of two instants that share this wall-clock time (clocks going back).
    bool ambiguousDst;
};

LocalTicks UtcToLocal(std::int64_t utcTicks) {
    const std::int64_t offset = UtcOffsetAt(utcTicks);
    const std::int64_t local = utcTicks + offset;
    // Clocks go back by at most two hours anywhere, so look three hours ahead.
    const std::int64_t later = UtcOffsetAt(utcTicks + 3 * TICKS_PER_HOUR);
    // Ambiguous when the offset soon drops and the same wall-clock time, read with the later
    // offset, falls after the change. With +2 h going to +1 h at 01:00 UTC, 00:30 UTC is 02:30
    // local; 02:30 less 1 h is 01:30 UTC, where +1 h holds, so it repeats. 23:30 UTC is 01:30
    // local, which leads to 00:30 UTC, still at +2 h, so it does not.
    const bool ambiguous = later < offset && UtcOffsetAt(local - later) == later;
    return {local, ambiguous};
}

// Offset to subtract from a local wall-clock time to get UTC. A repeated wall-clock
// time is read as standard time unless flagged as the daylight one; a time skipped
// by the spring change also gets the standard offset, as the platform does.
std::int64_t LocalUtcOffset(std::int64_t localTicks, bool ambiguousDst) {
    // The local ticks are passed as if they were UTC, which is off by less than a day. Sampling a
    // day to either side therefore catches the offsets before and after a nearby clock change.
    const std::int64_t candidates[] = {UtcOffsetAt(localTicks - DotNetDateTime::TICKS_PER_DAY),
                                       UtcOffsetAt(localTicks),
                                       UtcOffsetAt(localTicks + DotNetDateTime::TICKS_PER_DAY)};
    std::optional<std::int64_t> smallestValid;
    std::optional<std::int64_t> largestValid;
    for (std::int64_t offset : candidates) {
        // An offset counts only if it is in force at the UTC instant it yields. In a repeated hour
        // both pass: 02:30 fits +2 h (00:30 UTC) and +1 h (01:30 UTC), and the flag picks the
        // larger.
        if (UtcOffsetAt(localTicks - offset) != offset) continue;
        smallestValid = std::min(smallestValid.value_or(offset), offset);
        largestValid = std::max(largestValid.value_or(offset), offset);
    }
    // No offset fits a skipped time. If clocks jump from +1 h to +2 h at 01:00 UTC, 02:30 never
    // occurs; the smaller offset, +1 h, makes it 01:30 UTC.
    if (!smallestValid) return *std::min_element(std::begin(candidates), std::end(candidates));
    return ambiguousDst ? *largestValid : *smallestValid;
}

}  // namespace

// Does no checking: callers must pass ticks within 0..MAX_TICKS, because a negative count would
// spill into the kind bits.
DotNetDateTime DotNetDateTime::Make(std::int64_t ticks, std::uint64_t kindBits) {
    return DotNetDateTime(static_cast<std::uint64_t>(ticks) | (kindBits << KIND_SHIFT));
}

std::optional<DotNetDateTime> DotNetDateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MAX_TICKS) return std::nullopt;
    // The enum's numbers are the stored kind bits, so renumbering DateTimeKind would change the
    // meaning of saved values.
    return Make(ticks, static_cast<std::uint64_t>(kind));
}

std::optional<DotNetDateTime> DotNetDateTime::FromDate(int year, int month, int day) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // The year has its own test because chrono accepts years beyond 9999, which the ticks can't
    // hold; ok() turns down days such as 30 February.
    if (year < 1 || year > 9999 || month < 1 || day < 1 || !date.ok()) return std::nullopt;
    const auto days = (sys_days(date) - FIRST_DAY).count();
    return Make(days * TICKS_PER_DAY, 0);
}

DotNetDateTime DotNetDateTime::FromUtc(TimePoint instant) {
    return Make(ClampTicks(UNIX_EPOCH_TICKS + TicksSinceEpoch(instant.time_since_epoch())), KIND_UTC);
}

DotNetDateTime DotNetDateTime::FromUtcToLocal(TimePoint instant) { return FromUtc(instant).ToLocalTime(); }

DotNetDateTime DotNetDateTime::Now() { return FromUtcToLocal(Clock::Now()); }

DotNetDateTime DotNetDateTime::Today() { return Now().Date(); }

DateTimeKind DotNetDateTime::Kind() const {
    switch (data_ >> KIND_SHIFT) {
        case 0: return DateTimeKind::Unspecified;
        case KIND_UTC: return DateTimeKind::Utc;
        // Covers 2 and 3: the daylight occurrence of a repeated hour is still plain Local to
        // callers.
        default: return DateTimeKind::Local;
    }
}

DotNetDateTime::TimePoint DotNetDateTime::ToSystemClock() const {
    return TimePoint(ClockSinceEpoch<TimePoint::duration>(ToUniversalTime().Ticks() - UNIX_EPOCH_TICKS));
}

DotNetDateTime DotNetDateTime::ToLocalTime() const {
    if (Kind() == DateTimeKind::Local) return *this;
    const LocalTicks local = UtcToLocal(Ticks());
    // Near either end of the range the zone shift can leave it: tick 0 in a zone behind UTC stays
    // at 0 instead of going negative.
    if (local.ticks < 0 || local.ticks > MAX_TICKS) return Make(ClampTicks(local.ticks), KIND_LOCAL);
    return Make(local.ticks, local.ambiguousDst ? KIND_LOCAL_AMBIGUOUS_DST : KIND_LOCAL);
}

DotNetDateTime DotNetDateTime::ToUniversalTime() const {
    if (Kind() == DateTimeKind::Utc) return *this;
    return Make(ClampTicks(Ticks() - LocalUtcOffset(Ticks(), IsAmbiguousDaylightTime())), KIND_UTC);
}

int DotNetDateTime::Year() const {
    using namespace std::chrono;
    return static_cast<int>(year_month_day(FIRST_DAY + days(Ticks() / TICKS_PER_DAY)).year());
}

int DotNetDateTime::Month() const {
    using namespace std::chrono;
    return static_cast<int>(static_cast<unsigned>(year_month_day(FIRST_DAY + days(Ticks() / TICKS_PER_DAY)).month()));
}

int DotNetDateTime::Day() const {
    using namespace std::chrono;
    return static_cast<int>(static_cast<unsigned>(year_month_day(FIRST_DAY + days(Ticks() / TICKS_PER_DAY)).day()));
}

DotNetDateTime DotNetDateTime::Date() const {
    // Both kind bits are carried over, so the daylight mark survives too.
    return DotNetDateTime(static_cast<std::uint64_t>(Ticks() - Ticks() % TICKS_PER_DAY) | (data_ & ~TICKS_MASK));
}

std::int64_t DotNetDateTime::ToBinary() const {
    if (Kind() != DateTimeKind::Local) return static_cast<std::int64_t>(data_);
    // Not clamped, unlike ToUniversalTime, so that a local time near the range's ends reads back
    // exactly. The daylight mark is not written; FromBinary works it out again from the UTC
    // instant.
    std::int64_t utcTicks = Ticks() - LocalUtcOffset(Ticks(), IsAmbiguousDaylightTime());
    if (utcTicks < 0) utcTicks += TICKS_CEILING;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | LOCAL_BIT);
}

std::optional<DotNetDateTime> DotNetDateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    if ((bits & LOCAL_BIT) == 0) return FromRaw(binary);

    // UTC ticks; negative ones were stored at the top of the 62-bit range.
    std::int64_t ticks = static_cast<std::int64_t>(bits & TICKS_MASK);
    // Genuine ticks stay far below this threshold, so only wrapped negatives pass it. Local tick 0
    // in a zone at +1 h is stored as 2^62 - 36,000,000,000, becomes -36,000,000,000 here and
    // returns to 0 once the offset is added.
    if (ticks > TICKS_CEILING - TICKS_PER_DAY) ticks -= TICKS_CEILING;
    bool ambiguousDst = false;
    if (ticks < 0) {
        // Outside the valid range the offset is taken at the nearest end of it, as a local time.
        ticks += LocalUtcOffset(0, false);
    } else if (ticks > MAX_TICKS) {
        ticks += LocalUtcOffset(MAX_TICKS, false);
    } else {
        const LocalTicks local = UtcToLocal(ticks);
        ticks = local.ticks;
        ambiguousDst = local.ambiguousDst;
    }
    // Times just before the first day wrap around to keep their time of day.
    if (ticks < 0) ticks += TICKS_PER_DAY;
    if (ticks < 0 || ticks > MAX_TICKS) return std::nullopt;
    return Make(ticks, ambiguousDst ? KIND_LOCAL_AMBIGUOUS_DST : KIND_LOCAL);
}

std::optional<DotNetDateTime> DotNetDateTime::FromRaw(std::int64_t raw) {
    const auto bits = static_cast<std::uint64_t>(raw);
    // The mask leaves room for counts above MAX_TICKS, so these are refused; each of the four kind
    // values is accepted.
    if (static_cast<std::int64_t>(bits & TICKS_MASK) > MAX_TICKS) return std::nullopt;
    return DotNetDateTime(bits);
}

std::string DotNetDateTime::ToBinaryText() const { return std::to_string(ToBinary()); }

std::optional<DotNetDateTime> DotNetDateTime::ParseBinaryText(std::string_view text) {
    std::int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, binary);
    // The whole text must be one number: "12a" stops before the end, and a number too large for 64
    // bits reports an error. A minus sign is normal, as Local values have the top bit set.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return FromBinary(binary);
}

DotNetDateTime DotNetDateTime::operator+(Duration span) const {
    // Limiting the step first keeps the sum from overflowing: twice MAX_TICKS is about 6.3e18,
    // under the 64-bit limit of about 9.2e18.
    const std::int64_t step = std::clamp<std::int64_t>(span.count(), -MAX_TICKS, MAX_TICKS);
    return DotNetDateTime(static_cast<std::uint64_t>(ClampTicks(Ticks() + step)) | (data_ & ~TICKS_MASK));
}

}  // namespace stackora
