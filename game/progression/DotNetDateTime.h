#pragma once
// The date value of saved games: the platform's DateTime of the original release, so
// stored date texts and the legacy save file keep their meaning. 64 bits: ticks
// (100 ns since 0001-01-01 00:00:00) in the low 62 bits and the kind in bits 62-63.
// A Local value holds local wall-clock ticks; a Local value in the repeated hour of an
// autumn clock change also remembers whether it is the first (daylight) occurrence.

#include <algorithm>
#include <chrono>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace stackora {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DotNetDateTime {
public:
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // The minimum date, 0001-01-01 00:00, Unspecified.
    constexpr DotNetDateTime() = default;
    static DotNetDateTime MinValue() { return {}; }
    static DotNetDateTime MaxValue() { return DotNetDateTime(MAX_TICKS); }
    // Empty when the ticks are outside 0..MAX_TICKS.
    static std::optional<DotNetDateTime> FromTicks(std::int64_t ticks, DateTimeKind kind);
    // Midnight of a calendar date as a value without time-zone marker (Unspecified);
    // empty for a date that does not exist.
    static std::optional<DotNetDateTime> FromDate(int year, int month, int day);

    // An instant as a Utc value, or as local wall-clock time (a Local value).
    static DotNetDateTime FromUtc(TimePoint instant);
    static DotNetDateTime FromUtcToLocal(TimePoint instant);
    // The game's clock (Clock::Now) as local wall-clock time, and its date at 00:00.
    static DotNetDateTime Now();
    static DotNetDateTime Today();

    std::int64_t Ticks() const { return static_cast<std::int64_t>(data_ & TICKS_MASK); }
    DateTimeKind Kind() const;
    bool IsAmbiguousDaylightTime() const { return (data_ >> KIND_SHIFT) == KIND_LOCAL_AMBIGUOUS_DST; }

    // The instant this value stands for: Local and Unspecified values are read as
    // local wall-clock time. Clamped to what system_clock can hold.
    TimePoint ToSystemClock() const;

    // The conversions behind FromUtc and ToSystemClock, between ticks since 1970 and a
    // clock's time since 1970, for any clock resolution: system_clock counts nanoseconds
    // in one standard library and microseconds in another. Clamped, never overflowing.
    template <class ClockDuration>
    static std::int64_t TicksSinceEpoch(ClockDuration sinceEpoch);
    template <class ClockDuration>
    static ClockDuration ClockSinceEpoch(std::int64_t ticksSinceEpoch);

    // Utc and Unspecified values are taken as UTC; Local stays as it is.
    DotNetDateTime ToLocalTime() const;
    // Local and Unspecified values are taken as local time; Utc stays as it is.
    DotNetDateTime ToUniversalTime() const;

    int Year() const;
    int Month() const;
    int Day() const;
    // 00:00 of the same day, same kind.
    DotNetDateTime Date() const;

    // The stored form. A Local value is written as its UTC ticks with bit 63 set
    // (plus 2^62 when those ticks would be negative), so it reads back in any zone.
    std::int64_t ToBinary() const;
    // Empty for a value whose ticks are out of range.
    static std::optional<DotNetDateTime> FromBinary(std::int64_t binary);
    // The serialiser's form: the bits as they are, Local values in local ticks.
    static std::optional<DotNetDateTime> FromRaw(std::int64_t raw);

    // Decimal digits of ToBinary, with a minus sign when negative.
    std::string ToBinaryText() const;
    // Empty for anything but such a text of a valid value.
    static std::optional<DotNetDateTime> ParseBinaryText(std::string_view text);

    // Arithmetic keeps the kind; results are clamped to the valid range.
    DotNetDateTime operator+(Duration span) const;
    DotNetDateTime operator-(Duration span) const { return *this + (-span); }
    Duration operator-(const DotNetDateTime& other) const { return Duration(Ticks() - other.Ticks()); }

    // Like the platform's, comparisons look at the ticks only, not the kind.
    bool operator==(const DotNetDateTime& other) const { return Ticks() == other.Ticks(); }
    std::strong_ordering operator<=>(const DotNetDateTime& other) const {
        return Ticks() <=> other.Ticks();
    }

private:
    static constexpr int KIND_SHIFT = 62;
    static constexpr std::uint64_t TICKS_MASK = (std::uint64_t{1} << KIND_SHIFT) - 1;
    static constexpr std::uint64_t KIND_LOCAL_AMBIGUOUS_DST = 3;

    constexpr explicit DotNetDateTime(std::uint64_t data) : data_(data) {}
    static DotNetDateTime Make(std::int64_t ticks, std::uint64_t kindBits);

    std::uint64_t data_ = 0;
};

template <class ClockDuration>
std::int64_t DotNetDateTime::TicksSinceEpoch(ClockDuration sinceEpoch) {
    using TicksPerUnit = std::ratio_divide<typename ClockDuration::period, Duration::period>;
    if constexpr (TicksPerUnit::num > TicksPerUnit::den) {
        // A clock coarser than a tick spans more than the ticks can count.
        constexpr auto limit = static_cast<typename ClockDuration::rep>(
            std::numeric_limits<std::int64_t>::max() / TicksPerUnit::num * TicksPerUnit::den);
        sinceEpoch = std::clamp(sinceEpoch, ClockDuration(-limit), ClockDuration(limit));
    }
    return std::chrono::floor<Duration>(sinceEpoch).count();
}

template <class ClockDuration>
ClockDuration DotNetDateTime::ClockSinceEpoch(std::int64_t ticksSinceEpoch) {
    using UnitsPerTick = std::ratio_divide<Duration::period, typename ClockDuration::period>;
    if constexpr (UnitsPerTick::num > UnitsPerTick::den) {
        // A clock finer than a tick spans less than the ticks can count.
        constexpr auto limit = static_cast<std::int64_t>(std::numeric_limits<typename ClockDuration::rep>::max() /
                                                         UnitsPerTick::num * UnitsPerTick::den);
        ticksSinceEpoch = std::clamp(ticksSinceEpoch, -limit, limit);
    }
    return std::chrono::floor<ClockDuration>(Duration(ticksSinceEpoch));
}

}  // namespace stackora
