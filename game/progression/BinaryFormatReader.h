#pragma once
// Reads the platform's binary object-serialisation stream (how the first release wrote
// its save file) into a plain graph of records, arrays and strings that callers walk by
// member name. The bytes come from outside: nothing is instantiated, every count and
// length is checked against the bytes actually present, nesting is bounded, and any
// fault ends the read with a message saying what and where.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "game/progression/DotNetDateTime.h"

namespace stackora::binary_format {

enum class PrimitiveType : std::uint8_t {
    Boolean = 1, Byte = 2, Char = 3, Decimal = 5, Double = 6, Int16 = 7, Int32 = 8, Int64 = 9,
    SByte = 10, Single = 11, TimeSpan = 12, DateTime = 13, UInt16 = 14, UInt32 = 15, UInt64 = 16,
    Null = 17, String = 18,
};

struct PrimitiveValue {
    PrimitiveType type;
    // Boolean: bool. Signed integers, TimeSpan (ticks) and Char (code point): int64_t.
    // Unsigned integers: uint64_t. Double, Single: double. DateTime: DotNetDateTime.
    // Decimal (as written) and String: text.
    std::variant<bool, std::int64_t, std::uint64_t, double, DotNetDateTime, std::string> data;
};

struct ObjectRef {
    std::int32_t id;
};

// A member or array element: null, a primitive, or an object of the graph.
using Value = std::variant<std::monostate, PrimitiveValue, ObjectRef>;

// Name and member names of a class, shared by every record of that class.
struct ClassLayout {
    std::string name;
    std::string library;  // empty for the platform's own classes
    std::vector<std::string> memberNames;
};

struct ClassRecord {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;  // one per member name, in the same order
    // The first member of that name, or null.
    const Value* Member(std::string_view name) const;
};

struct ArrayRecord {
    std::optional<PrimitiveType> elementType;  // set for arrays of a primitive type
    std::vector<std::int32_t> lengths;         // one per dimension
    std::vector<Value> elements;               // every dimension, flattened in order
};

struct StringRecord {
    std::string text;
};

using Object = std::variant<ClassRecord, ArrayRecord, StringRecord>;

class ObjectGraph {
public:
    const Object* Find(std::int32_t id) const;
    const Object* Root() const { return Find(rootId_); }
    // The object a value refers to; null for nulls and primitives. References are
    // plain ids, so following one never loops.
    const Object* Resolve(const Value& value) const;

private:
    friend class BinaryFormatReader;
    std::unordered_map<std::int32_t, Object> objects_;
    std::int32_t rootId_ = 0;
};

struct BinaryFormatResult {
    std::optional<ObjectGraph> graph;
    std::string error;  // why there is no graph
};

class BinaryFormatReader {
public:
    // Objects written inside objects, at most this many levels.
    static constexpr int MAX_DEPTH = 64;
    static BinaryFormatResult Read(std::span<const std::uint8_t> bytes);
};

}  // namespace stackora::binary_format
