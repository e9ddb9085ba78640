/*
 * Turns the bytes of an old save into a LegacyGameInfo, giving up on a bad record as a whole but
 * dropping bad members one at a time. Read checks the path and the size, loads the bytes and hands
 * them to Decode, which has them parsed into an object graph and accepts only a class record of
 * the right name as its root. Decode then walks the MEMBERS table, and std::visit picks the Fill
 * overload that matches the type of the target field. Fill goes through ScalarOf or ListOf, whose
 * empty result marks a stored value of the wrong shape.
 */
#include "game/progression/LegacySaveFile.h"

#include <fstream>
#include <variant>

#include "engine/core/Log.h"
#include "game/progression/BinaryFormatReader.h"

namespace stackora {

namespace {

using namespace binary_format;

// How each member type appears in the stream.
template <class T>
struct Primitive;

// The parsed value carries its integer as 64 bits. From relies on the caller having compared TYPE
// first, as ScalarOf does, because std::get throws when the variant holds another alternative.
template <>
struct Primitive<std::int32_t> {
    static constexpr PrimitiveType TYPE = PrimitiveType::Int32;
    static constexpr const char* NAME = "int";
    static std::int32_t From(const PrimitiveValue& value) { return static_cast<std::int32_t>(std::get<std::int64_t>(value.data)); }
};

template <>
struct Primitive<bool> {
    static constexpr PrimitiveType TYPE = PrimitiveType::Boolean;
    static constexpr const char* NAME = "bool";
    static bool From(const PrimitiveValue& value) { return std::get<bool>(value.data); }
};

template <>
struct Primitive<DotNetDateTime> {
    static constexpr PrimitiveType TYPE = PrimitiveType::DateTime;
    static constexpr const char* NAME = "date";
    static DotNetDateTime From(const PrimitiveValue& value) { return std::get<DotNetDateTime>(value.data); }
};

// The stored type must match exactly and nothing is converted: a stored boolean does not become 0
// or 1 for an int member, it gives an empty result.
template <class T>
std::optional<T> ScalarOf(const Value& value) {
    const auto* primitive = std::get_if<PrimitiveValue>(&value);
    if (primitive == nullptr || primitive->type != Primitive<T>::TYPE) return std::nullopt;
    return Primitive<T>::From(*primitive);
}

// A list is written as a class with its backing array `_items` and the count in use
// `_size`; a plain array of the element type is taken as well.
template <class T>
std::optional<std::vector<T>> ListOf(const ObjectGraph& graph, const Value& value) {
    // std::get_if takes a null pointer and returns null, so a value that resolves to no object
    // passes both casts and ends as empty at the check after the class branch.
    const Object* object = graph.Resolve(value);
    const ArrayRecord* items = std::get_if<ArrayRecord>(object);
    std::size_t size = items ? items->elements.size() : 0;
    if (const auto* list = std::get_if<ClassRecord>(object)) {
        const Value* itemsValue = list->Member("_items");
        const Value* sizeValue = list->Member("_size");
        if (itemsValue == nullptr || sizeValue == nullptr) return std::nullopt;
        items = std::get_if<ArrayRecord>(graph.Resolve(*itemsValue));
        const auto count = ScalarOf<std::int32_t>(*sizeValue);
        // The backing array may be longer than the list, its tail being spare room. With four
        // elements, a `_size` of 3 yields the first three, while a `_size` of 5 or -1 refuses the
        // list.
        if (items == nullptr || !count || *count < 0 || static_cast<std::size_t>(*count) > items->elements.size())
            return std::nullopt;
        size = static_cast<std::size_t>(*count);
    }
    // Plain arrays and list classes meet here. The element type is compared even when the size is
    // 0, so an empty list of the wrong type is refused too, as is an array with more than one
    // dimension.
    if (items == nullptr || items->elementType != Primitive<T>::TYPE || items->lengths.size() != 1) return std::nullopt;
    std::vector<T> result;
    result.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        const auto element = ScalarOf<T>(items->elements[i]);
        // One bad element drops the whole list, so a caller never gets a list with gaps or shifted
        // positions.
        if (!element) return std::nullopt;
        result.push_back(*element);
    }
    return result;
}

// Pointers to members let one table describe fields of different types. A field of a new element
// type needs a Primitive specialisation and its own alternative in Field.
template <class T>
using Scalar = std::optional<T> LegacyGameInfo::*;
template <class T>
using List = std::optional<std::vector<T>> LegacyGameInfo::*;
using Field = std::variant<Scalar<std::int32_t>, Scalar<bool>, Scalar<DotNetDateTime>, List<std::int32_t>, List<bool>,
                           List<DotNetDateTime>>;

struct Member {
    const char* name;
    Field field;
};

// The strings are the names looked up in the stored record, so they are tied to the file format,
// odd spellings included; only the C++ fields may be renamed freely. A field without a row here is
// not filled, and the row order sets the order of the lines in `ignored`.
const Member MEMBERS[] = {
    {"currentSpecialFigureId", &LegacyGameInfo::currentSpecialFigureId},
    {"unlockedFigures", &LegacyGameInfo::unlockedFigures},
    {"nightMode", &LegacyGameInfo::nightMode},
    {"vibrationEnabled", &LegacyGameInfo::vibrationEnabled},
    {"challengesCompleted", &LegacyGameInfo::challengesCompleted},
    {"bestScore", &LegacyGameInfo::bestScore},
    {"coins", &LegacyGameInfo::coins},
    {"soundOn", &LegacyGameInfo::soundOn},
    {"needShowTutorial", &LegacyGameInfo::needShowTutorial},
    {"needShowRate", &LegacyGameInfo::needShowRate},
    {"gameplaysBeforeShowRate", &LegacyGameInfo::gameplaysBeforeShowRate},
    {"giftsTaken", &LegacyGameInfo::giftsTaken},
    {"nextGiftTime", &LegacyGameInfo::nextGiftTime},
    {"gamesPlayed", &LegacyGameInfo::gamesPlayed},
    {"gameplaysBeforeGift", &LegacyGameInfo::gameplaysBeforeGift},
    {"lastShowGiftTime", &LegacyGameInfo::lastShowGiftTime},
    {"currentBall", &LegacyGameInfo::currentBall},
    {"upgradesPurchased", &LegacyGameInfo::upgradesPurchased},
    {"challengesPlayed", &LegacyGameInfo::challengesPlayed},
    {"nextDailyChallengeTime", &LegacyGameInfo::nextDailyChallengeTime},
    {"dailyChallengesCompleted", &LegacyGameInfo::dailyChallengesCompleted},
    {"dailyChallengesIDs", &LegacyGameInfo::dailyChallengesIDs},
    {"noNeedAskPermissionForNotify", &LegacyGameInfo::noNeedAskPermissionForNotify},
    {"needSheduleLocalNotifications", &LegacyGameInfo::needSheduleLocalNotifications},
    {"boosterRainbow", &LegacyGameInfo::boosterRainbow},
    {"boosterDrop", &LegacyGameInfo::boosterDrop},
    {"boosterRotate", &LegacyGameInfo::boosterRotate},
    {"visitDates", &LegacyGameInfo::visitDates},
    {"dailyRewards", &LegacyGameInfo::dailyRewards},
    {"visitDaysInARow", &LegacyGameInfo::visitDaysInARow},
    {"nextDailyRewardTime", &LegacyGameInfo::nextDailyRewardTime},
    {"mirrorChallengesCompleted", &LegacyGameInfo::mirrorChallengesCompleted},
    {"specialChallengesCompleted", &LegacyGameInfo::specialChallengesCompleted},
    {"paidCharacter", &LegacyGameInfo::paidCharacter},
    {"unlockedFiguresPaid", &LegacyGameInfo::unlockedFiguresPaid},
    {"nextUpgradeTime", &LegacyGameInfo::nextUpgradeTime},
    {"bestScoreAR", &LegacyGameInfo::bestScoreAR},
};

// Fills one member; returns false when the stored value is not of the member's type.
struct Fill {
    // These references are borrowed from Decode. The object is built for a single std::visit call
    // and must not outlive it.
    const ObjectGraph& graph;
    const Value& value;
    LegacyGameInfo& info;

    template <class T>
    bool operator()(Scalar<T> field) const {
        // The result is assigned even when it is empty, so a failed member holds no value rather
        // than a partial one.
        info.*field = ScalarOf<T>(value);
        return (info.*field).has_value();
    }
    // A list pointer also fits the scalar overload, with T as the vector itself. This overload
    // wins because it is the more specialised template; without it the call would ask for a
    // Primitive of a vector, which does not exist.
    template <class T>
    bool operator()(List<T> field) const {
        info.*field = ListOf<T>(graph, value);
        return (info.*field).has_value();
    }
};

// Names the expected type for the warning text, such as "list of int". The choice between its two
// overloads works as in Fill.
struct TypeName {
    template <class T>
    std::string operator()(Scalar<T>) const { return Primitive<T>::NAME; }
    template <class T>
    std::string operator()(List<T>) const { return std::string("list of ") + Primitive<T>::NAME; }
};

// "GameInfo", "GameData+GameInfo" (nested), "Some.Namespace.GameData+GameInfo".
bool IsSavedGameClass(const std::string& name) {
    // The whole last segment is compared, not just an ending: in "GameData+GameInfo" the plus is
    // at index 8, so the comparison starts at 9 and matches, while "OldGameInfo" has no separator
    // and is refused.
    const std::string_view expected = "GameInfo";
    const std::size_t start = name.find_last_of(".+") == std::string::npos ? 0 : name.find_last_of(".+") + 1;
    return std::string_view(name).substr(start) == expected;
}

// Leaves `info` and `ignored` empty, so a failed read carries no member values.
LegacySaveRead Failed(LegacySaveRead::Outcome outcome, std::string error) {
    LegacySaveRead read;
    read.outcome = outcome;
    read.error = std::move(error);
    return read;
}

}  // namespace

LegacySaveRead LegacySaveFile::Decode(std::span<const std::uint8_t> bytes) {
    const BinaryFormatResult stream = BinaryFormatReader::Read(bytes);
    if (!stream.graph) return Failed(LegacySaveRead::Outcome::Undecodable, stream.error);
    const Object* root = stream.graph->Root();
    const auto* record = std::get_if<ClassRecord>(root);
    if (record == nullptr) {
        const char* what = std::holds_alternative<ArrayRecord>(*root) ? "an array" : "a string";
        return Failed(LegacySaveRead::Outcome::WrongRecord, std::string("the file holds ") + what + ", not a saved game");
    }
    if (!IsSavedGameClass(record->layout->name))
        return Failed(LegacySaveRead::Outcome::WrongRecord,
                      "the file holds a " + record->layout->name + ", not a saved game");

    LegacySaveRead read;
    // The outcome is settled before the members are looked at. A record of the right class counts
    // as loaded even if all its members turn out missing or unusable.
    read.outcome = LegacySaveRead::Outcome::Loaded;
    for (const Member& member : MEMBERS) {
        const Value* value = record->Member(member.name);
        // An absent member is skipped without a warning; only one that is present but unusable
        // gets a line in `ignored`.
        if (value == nullptr) continue;
        if (std::visit(Fill{*stream.graph, *value, read.info}, member.field)) continue;
        // The reason is worked out only after the fill has failed. A stored null appears as
        // std::monostate, which would otherwise be reported as a wrong type.
        const std::string problem = std::holds_alternative<std::monostate>(*value)
                                        ? "is null"
                                        : "is not of type " + std::visit(TypeName{}, member.field);
        read.ignored.push_back(std::string("legacy save member ") + member.name + " " + problem +
                               "; keeping its default");
        Log::Warning(read.ignored.back());
    }
    return read;
}

LegacySaveRead LegacySaveFile::Read(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overloads turn file system failures into outcomes instead of exceptions. A
    // file that simply isn't there leaves `error` clear, which keeps Missing apart from
    // Unreadable.
    const bool exists = std::filesystem::exists(path, error);
    if (error) return Failed(LegacySaveRead::Outcome::Unreadable, path.string() + ": " + error.message());
    if (!exists) return Failed(LegacySaveRead::Outcome::Missing, {});
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return Failed(LegacySaveRead::Outcome::Unreadable, path.string() + ": " + error.message());
    // Must come before the buffer is allocated, since the buffer takes the full reported size. A
    // file of exactly 262144 bytes still passes.
    if (size > MAX_FILE_SIZE)
        return Failed(LegacySaveRead::Outcome::Undecodable,
                      "the file is " + std::to_string(size) + " bytes, far more than a saved game");

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failed(LegacySaveRead::Outcome::Unreadable, "cannot open " + path.string());
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read, for instance because the file shrank after its size was taken, is refused here
    // so that Decode doesn't parse the zeros left at the end of the buffer.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        return Failed(LegacySaveRead::Outcome::Unreadable, "cannot read " + path.string());
    return Decode(bytes);
}

}  // namespace stackora
