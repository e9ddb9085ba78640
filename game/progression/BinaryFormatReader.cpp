/*
 * Turns the bytes of a .NET binary-serialised object stream into a graph of records keyed by
 * object id, or into an error message. A single forward pass checks the header, then reads one
 * record at a time; class and array records recurse into the values written inside them. Class
 * definitions, libraries, used ids and references collected on the way are shared by the whole
 * pass, because later records lean on earlier ones. References are checked against the stored
 * objects only after the end record, so an object may point to one written later. Malformed input
 * is reported by an internal exception that becomes the result's message.
 */
#include "game/progression/BinaryFormatReader.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "engine/core/BitCast.h"

namespace stackora::binary_format {

namespace {

// The numbers are the type bytes found in the stream, and bytes are cast straight to this enum. A
// byte outside the list is still a valid value of it, so the switches need their default branches.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Also stream values. ReadBinaryType accepts codes up to PrimitiveArray, so that has to stay the
// highest.
enum class BinaryType : std::uint8_t {
    Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4, ObjectArray = 5, StringArray = 6,
    PrimitiveArray = 7,
};

// How one class member, or the elements of a typed array, are written: Primitive means bare bytes
// with no record byte in front, while the other kinds are written as records. `primitive` is Null
// where it does not apply.
struct MemberType {
    BinaryType binaryType;
    PrimitiveType primitive;  // for Primitive and PrimitiveArray
};

// Shared, not copied: a class is described once and later objects of it name the id of the object
// that carried the description.
struct ClassDefinition {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<MemberType> types;  // empty when the stream gave no member types
};

// The platform's arrays have at most 32 dimensions.
constexpr std::int32_t MAX_RANK = 32;

// Thrown for malformed input and caught in BinaryFormatReader::Read, which passes the message on.
struct Fault {
    std::string message;
};

// Holds the state of one pass over one stream. The position only moves forward and nothing is
// reset, so a parser serves a single Parse, followed by TakeObjects.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : bytes_(bytes), slotBudget_(SlotBudget(bytes.size())) {}

    void Parse() {
        if (bytes_.empty()) throw Fault{"the file is empty"};
        if (Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            throw Fault{"not a serialised object stream: it does not start with a stream header"};
        // Only remembered here; the root object itself comes later, and its presence is checked at
        // the end.
        rootId_ = Int32();
        Int32();  // header id: unused
        const std::int32_t major = Int32();
        const std::int32_t minor = Int32();
        if (major != 1 || minor != 0)
            Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
        // Each turn reads one top-level record with everything nested in it. Bytes after the end
        // record are not looked at.
        for (;;) {
            if (Remaining() == 0) Fail("the stream ends without its end record");
            const std::size_t start = pos_;
            const auto type = static_cast<RecordType>(Byte());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            // Nulls, references and bare primitives are values: they make sense only inside a
            // class or an array, where ReadValueRecord takes them.
            if (!IsObjectRecord(type)) FailAt(start, "unexpected " + RecordName(type) + " between objects");
            ReadObject(type, 0);
        }
        // This has to wait until the stream is read, since references may point forward or back to
        // an object still being read. Objects written in place are not in this list: their record
        // is already stored when the reference to them is made.
        for (std::int32_t id : references_) {
            if (!objects_.contains(id)) throw Fault{"object " + std::to_string(id) + " is referenced but never written"};
        }
        if (!objects_.contains(rootId_)) throw Fault{"the root object " + std::to_string(rootId_) + " is missing"};
    }

    // Moves the map out, so it is to be called once, after Parse has succeeded.
    std::unordered_map<std::int32_t, Object> TakeObjects() { return std::move(objects_); }
    std::int32_t RootId() const { return rootId_; }

private:
    struct Element {
        Value value;
        std::size_t repeat;  // more than one for a run of nulls
    };

    // Every value but a run of nulls costs at least a byte, so a real stream holds
    // fewer values than bytes; the margin leaves room for arrays padded with nulls.
    static std::size_t SlotBudget(std::size_t size) { return size + 4096; }

    // Reports the current position, which is already past whatever was just read. Where the start
    // of a bad item matters, callers save the position first and use FailAt.
    [[noreturn]] void Fail(const std::string& what) const { FailAt(pos_, what); }
    [[noreturn]] static void FailAt(std::size_t at, const std::string& what) {
        throw Fault{what + " (at byte " + std::to_string(at) + ")"};
    }

    // The subtraction cannot wrap, because every advance of pos_ comes after a Need for the same
    // number of bytes.
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    void Need(std::size_t count) const {
        if (count > Remaining())
            Fail("the file ends early: " + std::to_string(count) + " bytes needed, " + std::to_string(Remaining()) +
                 " left");
    }

    // Little-endian unsigned integer of `size` bytes.
    std::uint64_t Unsigned(std::size_t size) {
        Need(size);
        std::uint64_t value = 0;
        // The first byte is the lowest: 2C 01 gives 0x2C + (0x01 << 8) = 44 + 256 = 300. Each byte
        // is widened to 64 bits before the shift, as an eight-byte value shifts by up to 56.
        for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
        pos_ += size;
        return value;
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Unsigned(1)); }
    // Goes through the unsigned 32-bit type so that the top bit becomes the sign: FF FF FF FF
    // reads as -1.
    std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4))); }
    std::int64_t Int64() { return static_cast<std::int64_t>(Unsigned(8)); }

    // A count read at `at` whose entries cost at least `bytesEach` bytes each: counts the
    // rest of the file cannot hold fail here, before anything is allocated for them.
    std::size_t CheckCount(std::int32_t count, std::size_t at, std::size_t bytesEach, const char* what) const {
        // Negative counts have to go first; cast to an unsigned size they would turn into huge
        // ones.
        if (count < 0) FailAt(at, std::string("negative ") + what + " " + std::to_string(count));
        // Dividing avoids the overflow that count * bytesEach could have. With 20 bytes left and 8
        // per entry, 20 / 8 = 2, so a count of 2 passes and 3 fails.
        if (static_cast<std::size_t>(count) > Remaining() / bytesEach)
            FailAt(at, std::string(what) + " " + std::to_string(count) + " is more than the " +
                           std::to_string(Remaining()) + " bytes left can hold");
        return static_cast<std::size_t>(count);
    }

    // One budget covers the whole stream and is never refunded, so many medium-sized arrays are
    // bounded just like one huge one. A 100-byte file may hold 4196 values in total. Comparing
    // before subtracting keeps the unsigned budget from wrapping.
    void SpendSlots(std::size_t count) {
        if (count > slotBudget_) Fail("more values than a file of this size can hold");
        slotBudget_ -= count;
    }

    // Length-prefixed text: the length in 7-bit groups, then that many bytes of UTF-8.
    std::string String() {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five groups use shifts 0 to 28; reaching 35 means the fifth byte still asked for
            // another.
            if (shift == 35) FailAt(at, "text length runs over five bytes");
            const std::uint8_t part = Byte();
            // The low seven bits carry data, lowest group first, and the top bit says that more
            // follows. AC 02 gives 0x2C | (2 << 7) = 44 + 256 = 300.
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) break;
        }
        if (length > static_cast<std::uint32_t>(INT32_MAX)) FailAt(at, "negative text length");
        // Checked before the string is built, so a false length allocates nothing.
        Need(length);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }

    // The records that create an object with an id of its own, which are the ones ReadObject
    // handles.
    static bool IsObjectRecord(RecordType type) {
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return true;
            default: return false;
        }
    }

    static std::string RecordName(RecordType type) {
        switch (type) {
            case RecordType::SerializedStreamHeader: return "stream header";
            case RecordType::MemberPrimitiveTyped: return "primitive value";
            case RecordType::MemberReference: return "reference";
            case RecordType::ObjectNull: return "null";
            case RecordType::ObjectNullMultiple:
            case RecordType::ObjectNullMultiple256: return "run of nulls";
            default: return "record type " + std::to_string(static_cast<int>(type));
        }
    }

    void ReadLibrary() {
        const std::int32_t id = Int32();
        std::string name = String();
        // emplace leaves an existing entry alone and reports it, so a repeated id is an error
        // instead of a silent replacement.
        if (!libraries_.emplace(id, std::move(name)).second) Fail("library " + std::to_string(id) + " is defined twice");
    }

    // A library must be defined before the class that names it; unlike object references, this
    // lookup is not deferred.
    const std::string& LibraryName(std::int32_t id) const {
        const auto found = libraries_.find(id);
        if (found == libraries_.end()) Fail("class names library " + std::to_string(id) + ", which was never defined");
        return found->second;
    }

    // Ids are claimed before the object's contents are read, while the object enters objects_ only
    // afterwards. The separate set therefore also catches a nested object that takes the id of the
    // one around it.
    std::int32_t NewObjectId() {
        const std::size_t at = pos_;
        const std::int32_t id = Int32();
        if (!ids_.insert(id).second) FailAt(at, "object id " + std::to_string(id) + " is used twice");
        return id;
    }

    // Valid codes run from 1 to 18 with a gap at 4. Null is refused here, so the element and
    // member types this returns have at least one byte per value.
    PrimitiveType ReadPrimitiveType(bool forArray) {
        const std::size_t at = pos_;
        const std::uint8_t code = Byte();
        const bool known = code >= 1 && code <= 18 && code != 4;
        // A null takes no bytes and text never forms a primitive array.
        const bool allowed = known && code != static_cast<std::uint8_t>(PrimitiveType::Null) &&
                             !(forArray && code == static_cast<std::uint8_t>(PrimitiveType::String));
        if (!allowed) FailAt(at, "bad primitive type " + std::to_string(code));
        return static_cast<PrimitiveType>(code);
    }

    // A lower bound for checking lengths before allocating, not the exact size. The default of 1
    // covers the one-byte types, a character of one byte and the length byte that begins a
    // decimal's text.
    static std::size_t MinimumSize(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16: return 2;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single: return 4;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime: return 8;
            default: return 1;
        }
    }

    // One character, in UTF-8.
    std::int64_t Char() {
        const std::size_t at = pos_;
        const std::uint8_t lead = Byte();
        int extra = 0;
        std::uint32_t code = lead;
        // The lead byte gives the number of continuation bytes and its low bits start the code.
        // Leads 0x80 to 0xC1 and those above 0xF4 match none of the ranges and are refused; below
        // 0x80 the byte is the character.
        if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0x80) {
            FailAt(at, "bad character");
        }
        for (int i = 0; i < extra; ++i) {
            const std::uint8_t next = Byte();
            if ((next & 0xC0) != 0x80) FailAt(at, "bad character");
            // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        return code;
    }

    // Values are widened to a few storage types: signed integers and characters to 64-bit signed,
    // unsigned ones to 64-bit unsigned, Single to double. The type returned beside the value keeps
    // the width it had in the stream.
    PrimitiveValue ReadPrimitive(PrimitiveType type) {
        const std::size_t at = pos_;
        switch (type) {
            case PrimitiveType::Boolean: return {type, Byte() != 0};
            case PrimitiveType::Byte: return {type, std::uint64_t{Byte()}};
            // The narrow signed cast comes before the widening so that the sign survives: byte FF
            // becomes -1, not 255.
            case PrimitiveType::SByte: return {type, std::int64_t{static_cast<std::int8_t>(Byte())}};
            case PrimitiveType::Char: return {type, Char()};
            case PrimitiveType::Int16: return {type, std::int64_t{static_cast<std::int16_t>(Unsigned(2))}};
            case PrimitiveType::Int32: return {type, std::int64_t{Int32()}};
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan: return {type, Int64()};
            case PrimitiveType::UInt16: return {type, Unsigned(2)};
            case PrimitiveType::UInt32: return {type, Unsigned(4)};
            case PrimitiveType::UInt64: return {type, Unsigned(8)};
            case PrimitiveType::Single:
                return {type, double{BitCast<float>(static_cast<std::uint32_t>(Unsigned(4)))}};
            case PrimitiveType::Double: return {type, BitCast<double>(Unsigned(8))};
            case PrimitiveType::DateTime: {
                const auto date = DotNetDateTime::FromRaw(Int64());
                if (!date) FailAt(at, "date out of range");
                return {type, *date};
            }
            // A decimal is written as text and stays text here, so no digit is lost to a
            // floating-point conversion.
            case PrimitiveType::Decimal:
            case PrimitiveType::String: return {type, String()};
            case PrimitiveType::Null: break;
        }
        FailAt(at, "bad primitive type " + std::to_string(static_cast<int>(type)));
    }

    BinaryType ReadBinaryType() {
        const std::size_t at = pos_;
        const std::uint8_t code = Byte();
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            FailAt(at, "bad member kind " + std::to_string(code));
        return static_cast<BinaryType>(code);
    }

    // Reads what follows the kind byte for those kinds that have something. The names of member
    // classes are read only to move past them; skipping the read would leave the position in the
    // middle of the header.
    MemberType ReadAdditionalInfo(BinaryType binaryType) {
        MemberType member{binaryType, PrimitiveType::Null};
        switch (binaryType) {
            case BinaryType::Primitive: member.primitive = ReadPrimitiveType(false); break;
            case BinaryType::PrimitiveArray: member.primitive = ReadPrimitiveType(true); break;
            case BinaryType::SystemClass: String(); break;
            case BinaryType::Class:
                String();
                Int32();  // the member class's library: only names matter here
                break;
            default: break;
        }
        return member;
    }

    // Reads a class header and registers its definition at once, so that records
    // written inside its members can already reuse it. Returns the object id.
    std::int32_t ReadClassHeader(RecordType type, std::shared_ptr<const ClassDefinition>& definition) {
        const std::int32_t id = NewObjectId();
        auto layout = std::make_shared<ClassLayout>();
        layout->name = String();
        const std::size_t countAt = pos_;
        // A member name takes at least its length byte, hence one byte per member.
        const std::size_t memberCount = CheckCount(Int32(), countAt, 1, "member count");
        layout->memberNames.reserve(memberCount);
        for (std::size_t i = 0; i < memberCount; ++i) layout->memberNames.push_back(String());
        auto made = std::make_shared<ClassDefinition>();
        if (type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes) {
            Need(memberCount);
            // The stream lists all kinds first and then the extra information of all members, so
            // the two loops cannot be merged.
            std::vector<BinaryType> kinds;
            kinds.reserve(memberCount);
            for (std::size_t i = 0; i < memberCount; ++i) kinds.push_back(ReadBinaryType());
            made->types.reserve(memberCount);
            for (BinaryType kind : kinds) made->types.push_back(ReadAdditionalInfo(kind));
        }
        // The library id is the last part of the header, after any member types, and the system
        // class records have none.
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes)
            layout->library = LibraryName(Int32());
        made->layout = std::move(layout);
        definition = made;
        // Keyed by the id of the object that carried the description, which is the id a
        // ClassWithId record names.
        classes_[id] = std::move(made);
        return id;
    }

    // Reads the object record whose type byte was just read; returns its id.
    std::int32_t ReadObject(RecordType type, int depth) {
        // The outermost object has depth 0 and each object written inside another adds one. Since
        // reading recurses, this limit is what keeps a deeply nested stream from exhausting the
        // call stack.
        if (depth >= BinaryFormatReader::MAX_DEPTH)
            Fail("objects nested deeper than " + std::to_string(BinaryFormatReader::MAX_DEPTH));
        switch (type) {
            case RecordType::ClassWithId: {
                const std::int32_t id = NewObjectId();
                const std::size_t at = pos_;
                const std::int32_t metadataId = Int32();
                const auto found = classes_.find(metadataId);
                if (found == classes_.end())
                    FailAt(at, "record reuses the class of object " + std::to_string(metadataId) + ", which is not a class");
                // Reading the values may add classes to the map and rehash it. That invalidates
                // iterators but not references to the elements, so the definition passed by
                // reference stays good; `found` must not be used after this call.
                ReadClassValues(id, found->second, depth);
                return id;
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                std::shared_ptr<const ClassDefinition> definition;
                const std::int32_t id = ReadClassHeader(type, definition);
                ReadClassValues(id, definition, depth);
                return id;
            }
            case RecordType::BinaryObjectString: {
                const std::int32_t id = NewObjectId();
                objects_.emplace(id, StringRecord{String()});
                return id;
            }
            case RecordType::ArraySinglePrimitive: {
                const std::int32_t id = NewObjectId();
                const std::size_t at = pos_;
                const std::int32_t length = Int32();
                const PrimitiveType element = ReadPrimitiveType(true);
                // The element type is read first, so the bytes left are exactly those after the
                // array's header. A length of 100 with four-byte elements needs 400 of them.
                const std::size_t count = CheckCount(length, at, MinimumSize(element), "array length");
                ArrayRecord array{element, {length}, ReadElements(count, {BinaryType::Primitive, element}, depth)};
                objects_.emplace(id, std::move(array));
                return id;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                const std::int32_t id = NewObjectId();
                const std::size_t at = pos_;
                const std::int32_t length = Int32();
                // Runs of nulls fill many slots from a few bytes: the value budget bounds these.
                if (length < 0) FailAt(at, "negative array length " + std::to_string(length));
                // No element type marks an array whose slots were written as records.
                ArrayRecord array{std::nullopt, {length},
                                  ReadElements(static_cast<std::size_t>(length), {BinaryType::Object, PrimitiveType::Null}, depth)};
                objects_.emplace(id, std::move(array));
                return id;
            }
            case RecordType::BinaryArray: return ReadBinaryArray(depth);
            default: Fail("unexpected " + RecordName(type));
        }
    }

    void ReadClassValues(std::int32_t id, const std::shared_ptr<const ClassDefinition>& definition, int depth) {
        const std::size_t count = definition->layout->memberNames.size();
        // A record that reuses a class takes nine bytes however many members the class has, so the
        // budget is charged before the reserve.
        SpendSlots(count);
        ClassRecord record{definition->layout, {}};
        record.values.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Without member types in the stream, every value, primitives included, carries its
            // own record byte. With types, primitives are bare and reading a record byte for them
            // would shift everything after.
            const bool inlinePrimitive =
                !definition->types.empty() && definition->types[i].binaryType == BinaryType::Primitive;
            record.values.push_back(inlinePrimitive ? Value{ReadPrimitive(definition->types[i].primitive)}
                                                    : ReadValueRecord(depth, 0).value);
        }
        // Stored after its members, so nested objects enter the map first. A member that refers
        // back to this object holds just its id, which the check at the end of Parse then finds.
        objects_.emplace(id, std::move(record));
    }

    // The general array record: it carries a shape, one length per dimension, optional lower
    // bounds and the element kind. The elements follow as one flat run, so a 2 by 3 array becomes
    // lengths {2, 3} and six values.
    std::int32_t ReadBinaryArray(int depth) {
        const std::int32_t id = NewObjectId();
        const std::size_t at = pos_;
        const std::uint8_t shape = Byte();
        if (shape > 5) FailAt(at, "bad array shape " + std::to_string(shape));
        // Shapes 3 to 5 carry one four-byte lower bound per dimension between the lengths and the
        // element kind.
        const bool withLowerBounds = shape >= 3;
        const std::size_t rankAt = pos_;
        const std::int32_t rank = Int32();
        if (rank < 1 || rank > MAX_RANK) FailAt(rankAt, "bad array rank " + std::to_string(rank));
        std::vector<std::int32_t> lengths;
        std::size_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::size_t lengthAt = pos_;
            const std::int32_t length = Int32();
            // A length of zero is allowed and makes the total zero, whatever the other dimensions
            // are.
            if (length < 0) FailAt(lengthAt, "negative array length " + std::to_string(length));
            // Never more elements than values left in the budget, so the product cannot overflow.
            if (length != 0 && total > slotBudget_ / static_cast<std::size_t>(length))
                FailAt(lengthAt, "array of more elements than the file can hold");
            lengths.push_back(length);
            total *= static_cast<std::size_t>(length);
        }
        if (withLowerBounds) {
            Need(static_cast<std::size_t>(rank) * 4);
            pos_ += static_cast<std::size_t>(rank) * 4;  // only the elements matter here
        }
        const MemberType element = ReadAdditionalInfo(ReadBinaryType());
        const bool primitive = element.binaryType == BinaryType::Primitive;
        // The budget alone does not cover this: it counts values, while eight-byte elements need
        // eight times as many bytes.
        if (primitive && total > Remaining() / MinimumSize(element.primitive))
            Fail("array of " + std::to_string(total) + " values is more than the bytes left can hold");
        ArrayRecord array{primitive ? std::optional(element.primitive) : std::nullopt, std::move(lengths),
                          ReadElements(total, element, depth)};
        objects_.emplace(id, std::move(array));
        return id;
    }

    std::vector<Value> ReadElements(std::size_t count, MemberType element, int depth) {
        SpendSlots(count);
        std::vector<Value> values;
        if (element.binaryType == BinaryType::Primitive) {
            // The caller checked that the bytes left can hold `count` of these.
            values.reserve(count);
            for (std::size_t i = 0; i < count; ++i) values.emplace_back(ReadPrimitive(element.primitive));
            return values;
        }
        // Reserves no more than one slot per byte left. A longer array must contain runs of nulls,
        // and the vector grows as they are read.
        values.reserve(std::min(count, Remaining()));
        // One record may fill several slots. For five slots, a reference takes one and leaves
        // four, and a run of four nulls then ends the loop; passing the slots left keeps the
        // vector from growing past `count`.
        while (values.size() < count) {
            const Element read = ReadValueRecord(depth, count - values.size());
            values.insert(values.end(), read.repeat, read.value);
        }
        return values;
    }

    // One value written as a record: null, reference, boxed primitive, or an object
    // written in place. Inside an array (`arraySlotsLeft` > 0) a run of nulls may fill
    // several slots, never more than are left.
    Element ReadValueRecord(int depth, std::size_t arraySlotsLeft) {
        for (;;) {
            const std::size_t start = pos_;
            const auto type = static_cast<RecordType>(Byte());
            switch (type) {
                // A library definition may stand in front of the object that needs it. It is not a
                // value, so the loop goes on to the next record.
                case RecordType::BinaryLibrary: ReadLibrary(); continue;
                case RecordType::ObjectNull: return {Value{}, 1};
                case RecordType::MemberReference: {
                    const std::int32_t id = Int32();
                    // Noted for the check at the end of Parse, as the target may not have been
                    // read yet.
                    references_.push_back(id);
                    return {Value{ObjectRef{id}}, 1};
                }
                case RecordType::MemberPrimitiveTyped: {
                    const PrimitiveType primitive = ReadPrimitiveType(false);
                    return {Value{ReadPrimitive(primitive)}, 1};
                }
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // A class member passes 0 slots: it takes exactly one value, and
                    // ReadClassValues ignores the repeat count.
                    if (arraySlotsLeft == 0) FailAt(start, "run of nulls outside an array");
                    // The short form has a one-byte count and the long form a signed four-byte
                    // one. Holding either in 64 signed bits lets a negative count fail the test
                    // below before it is cast.
                    const std::int64_t nulls = type == RecordType::ObjectNullMultiple256 ? Byte() : Int32();
                    if (nulls < 1 || static_cast<std::uint64_t>(nulls) > arraySlotsLeft)
                        FailAt(start, "run of " + std::to_string(nulls) + " nulls does not fit the " +
                                          std::to_string(arraySlotsLeft) + " array slots left");
                    return {Value{}, static_cast<std::size_t>(nulls)};
                }
                default:
                    if (!IsObjectRecord(type)) FailAt(start, "unexpected " + RecordName(type));
                    // The object goes into objects_ under its own id and the slot gets a reference
                    // to it, so values written in place and values referred to look the same in
                    // the graph.
                    return {Value{ObjectRef{ReadObject(type, depth + 1)}}, 1};
            }
        }
    }

    // A view of the caller's bytes, which must stay alive while parsing; text is copied out of it.
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::size_t slotBudget_;
    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassDefinition>> classes_;
    std::unordered_map<std::int32_t, Object> objects_;
    std::unordered_set<std::int32_t> ids_;
    std::vector<std::int32_t> references_;
};

}  // namespace

// Returns a pointer into this record, or null when the class has no such member. The first match
// wins if a name occurs twice. Null means a missing member; a member that holds null gives a
// pointer to an empty value.
const Value* ClassRecord::Member(std::string_view name) const {
    const auto& names = layout->memberNames;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        if (names[i] == name) return &values[i];
    }
    return nullptr;
}

// The pointer belongs to the graph and is good only as long as the graph keeps its objects.
const Object* ObjectGraph::Find(std::int32_t id) const {
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : &found->second;
}

// Null covers two cases alike: the value is not a reference, or the graph has no object with that
// id.
const Object* ObjectGraph::Resolve(const Value& value) const {
    const auto* ref = std::get_if<ObjectRef>(&value);
    return ref ? Find(ref->id) : nullptr;
}

// The result holds either a graph or a message. A fault anywhere discards all that was read before
// it, so callers never see a partial graph. Only Fault is caught; other exceptions, such as a
// failed allocation, pass through.
BinaryFormatResult BinaryFormatReader::Read(std::span<const std::uint8_t> bytes) {
    Parser parser(bytes);
    try {
        parser.Parse();
    } catch (const Fault& fault) {
        return {std::nullopt, fault.message};
    }
    ObjectGraph graph;
    graph.objects_ = parser.TakeObjects();
    graph.rootId_ = parser.RootId();
    return {std::move(graph), {}};
}

}  // namespace stackora::binary_format
