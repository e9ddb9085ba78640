/*
 * Builds serialised object streams byte by byte and checks what the reader makes of them. `Stream`
 * appends records through chained calls, and BinaryFormatReader::Read turns the bytes into either
 * an object graph or an error text. References are kept as ids and looked up through the graph's
 * Resolve, which lets objects appear late or point at themselves. The last test goes one layer up,
 * to LegacySaveFile::Decode, which picks a saved game out of such a graph.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/progression/BinaryFormatReader.h"
#include "game/progression/LegacySaveFile.h"

using namespace stackora;
using namespace stackora::binary_format;

namespace {

// Writes a serialised object stream by hand, record by record.
class Stream {
public:
    // Returns the stream itself, as the other writers do, so that a record reads as one chain in
    // byte order.
    Stream& Byte(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    Stream& Int32(std::int32_t value) { return Little(static_cast<std::uint32_t>(value), 4); }
    Stream& Int64(std::int64_t value) { return Little(static_cast<std::uint64_t>(value), 8); }
    // The length goes first, seven bits to a byte, lowest bits first, with the top bit set while
    // more follow. A text of 200 bytes gets 0xC8 0x01. The loop runs at least once, so an empty
    // text still writes a single 0. Bytes are counted, not letters: "héllo" has length 6.
    Stream& Text(const std::string& text) {
        std::size_t length = text.size();
        do {
            Byte(static_cast<std::uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
            length >>= 7;
        } while (length != 0);
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // The object with `rootId` is the one Root() will return; the final 1 and 0 are the version,
    // 1.0.
    Stream& Header(std::int32_t rootId = 1) { return Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0); }
    Stream& Library(std::int32_t id, const std::string& name) { return Byte(12).Int32(id).Text(name); }
    // ClassWithMembersAndTypes whose members are all int32; values follow.
    Stream& IntClass(std::int32_t id, const std::string& name, const std::vector<std::string>& members,
                     std::int32_t library = 2) {
        Byte(5).Int32(id).Text(name).Int32(static_cast<std::int32_t>(members.size()));
        for (const auto& member : members) Text(member);
        // The members' kinds all come before the members' types, so two loops are needed; writing
        // the pair for one member at a time would give a different layout.
        for (std::size_t i = 0; i < members.size(); ++i) Byte(0);
        for (std::size_t i = 0; i < members.size(); ++i) Byte(8);
        // The library id must have been declared by a Library record. The default of 2 matches the
        // one the tests declare.
        return Int32(library);
    }
    Stream& End() { return Byte(11); }

    std::vector<std::uint8_t> bytes;

private:
    // Writes the lowest byte first: 258 in four bytes becomes 02 01 00 00. Callers turn signed
    // values into unsigned ones of the same width, so -1 becomes four bytes of FF.
    Stream& Little(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
};

// Checks as well that a failed read hands out no graph, so a caller cannot go on with a half-read
// one.
std::string ErrorOf(const Stream& stream) {
    const BinaryFormatResult result = BinaryFormatReader::Read(stream.bytes);
    EXPECT_FALSE(result.graph);
    return result.error;
}

// Takes a null pointer as well, so the result of Member can be passed straight in. A wrong kind
// fails the expectation and yields the static NONE, which is static because a reference to it is
// returned.
const PrimitiveValue& PrimitiveOf(const Value* value) {
    static const PrimitiveValue NONE{PrimitiveType::Null, false};
    const auto* primitive = value ? std::get_if<PrimitiveValue>(value) : nullptr;
    EXPECT_TRUE(primitive);
    return primitive ? *primitive : NONE;
}

}  // namespace

TEST(BinaryFormatReader, ReadsUntypedClassesStringsArraysAndBoxedPrimitives) {
    Stream s;
    s.Header().Library(2, "Game");
    // An untyped class: every member is a record of its own.
    s.Byte(3).Int32(1).Text("Box").Int32(7);
    for (const char* name : {"label", "same", "grid", "words", "boxed", "letter", "nothing"}) s.Text(name);
    // The library id closes the class description. No member types were given, so each of the
    // seven values that follow has to be a full record, in the order of the names.
    s.Int32(2);
    s.Byte(6).Int32(10).Text("héllo");                                // string in place
    s.Byte(9).Int32(10);                                              // the same string again
    s.Byte(7).Int32(11).Byte(2).Int32(2).Int32(2).Int32(3).Byte(0).Byte(7);  // 2x3 shorts
    // Low byte, then high byte: -2 is FE FF and -32768 is 00 80. The high byte is taken from the
    // unsigned 16-bit form, so the shift brings in no sign bits.
    for (std::int16_t v : {1, -2, 3, -4, 5, -32768}) s.Byte(static_cast<std::uint8_t>(v)).Byte(static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8));
    // Refers to id 12 before that object exists in the stream, so the reader cannot look
    // references up as it meets them.
    s.Byte(9).Int32(12);                                              // string array, written later
    s.Byte(8).Byte(6).Int64(0x400921FB54442D18);                      // boxed double: pi
    s.Byte(8).Byte(3).Byte(0xE2).Byte(0x82).Byte(0xAC);               // boxed char: euro sign
    s.Byte(10);
    // The five slots are filled by four records' worth of bytes: "a", a run of three nulls, and a
    // reference to string 10, which makes 1 + 3 + 1.
    s.Byte(17).Int32(12).Int32(5).Byte(6).Int32(13).Text("a").Byte(13).Byte(3).Byte(9).Int32(10);
    s.End();

    const BinaryFormatResult result = BinaryFormatReader::Read(s.bytes);
    ASSERT_TRUE(result.graph) << result.error;
    const ObjectGraph& graph = *result.graph;
    const auto* box = std::get_if<ClassRecord>(graph.Root());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->layout->name, "Box");
    EXPECT_EQ(box->layout->library, "Game");
    const auto* label = std::get_if<StringRecord>(graph.Resolve(*box->Member("label")));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "héllo");
    // Compares addresses, not texts: both members must lead to the one stored string.
    EXPECT_EQ(graph.Resolve(*box->Member("same")), graph.Resolve(*box->Member("label")));

    const auto* grid = std::get_if<ArrayRecord>(graph.Resolve(*box->Member("grid")));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(grid->elementType, PrimitiveType::Int16);
    ASSERT_EQ(grid->elements.size(), 6u);
    // Every integer width is read back as 64 bits, so the sign of the 16-bit value has to survive
    // the widening.
    EXPECT_EQ(std::get<std::int64_t>(PrimitiveOf(&grid->elements[5]).data), -32768);

    const auto* words = std::get_if<ArrayRecord>(graph.Resolve(*box->Member("words")));
    ASSERT_TRUE(words);
    ASSERT_EQ(words->elements.size(), 5u);
    EXPECT_EQ(std::get<StringRecord>(*graph.Resolve(words->elements[0])).text, "a");
    for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(std::holds_alternative<std::monostate>(words->elements[i])) << i;
    EXPECT_EQ(graph.Resolve(words->elements[4]), graph.Resolve(*box->Member("label")));

    EXPECT_DOUBLE_EQ(std::get<double>(PrimitiveOf(box->Member("boxed")).data), 3.141592653589793);
    // The three UTF-8 bytes E2 82 AC come back as one code point, held as an integer.
    EXPECT_EQ(std::get<std::int64_t>(PrimitiveOf(box->Member("letter")).data), 0x20AC);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*box->Member("nothing")));
    // A name the class lacks gives a null pointer, whereas a member written as null gives an empty
    // value, as the line above shows.
    EXPECT_EQ(box->Member("absent"), nullptr);
}

TEST(BinaryFormatReader, ClassDefinitionsAreReusedByIdAndCyclesAreJustIds) {
    Stream s;
    s.Header().Library(2, "Game");
    s.IntClass(1, "Pair", {"a", "b"}).Int32(1).Int32(2);
    // Gives its own id 3, then id 1 as the class to copy the layout from, then only the values.
    // Names and types are not written again.
    s.Byte(1).Int32(3).Int32(1).Int32(30).Int32(40);  // another Pair
    // A node pointing at itself.
    s.Byte(5).Int32(4).Text("Node").Int32(1).Text("next").Byte(4).Text("Node").Int32(2).Int32(2).Byte(9).Int32(4);
    s.End();
    const BinaryFormatResult result = BinaryFormatReader::Read(s.bytes);
    ASSERT_TRUE(result.graph) << result.error;
    const auto& second = std::get<ClassRecord>(*result.graph->Find(3));
    EXPECT_EQ(second.layout->name, "Pair");
    EXPECT_EQ(std::get<std::int64_t>(PrimitiveOf(second.Member("b")).data), 40);
    const Object* node = result.graph->Find(4);
    // The member holds just the id 4, so a node that points at itself costs no recursion;
    // resolving it leads back to the same address.
    EXPECT_EQ(result.graph->Resolve(*std::get<ClassRecord>(*node).Member("next")), node);
}

TEST(BinaryFormatReader, MalformedStreamsFailWithAClearMessage) {
    // The chain ends in a reference to a temporary, but the lambda's plain return type makes a
    // copy of it. Returning a reference here would leave every row built on it dangling.
    auto header = [] { return Stream().Header().Library(2, "Game"); };
    struct Case {
        const char* name;
        Stream stream;
        const char* message;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", Stream(), "empty"});
    // The rest has the shape of a header; only the record type in front is wrong.
    cases.push_back({"wrong first record", Stream().Byte(12).Int32(1).Int32(-1).Int32(1).Int32(0), "stream header"});
    cases.push_back({"wrong version", Stream().Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0).End(), "version 2.0"});
    cases.push_back({"no end record", header().IntClass(1, "A", {"x"}).Int32(5), "without its end record"});
    // The header names object 1 as root, while the only class written has id 2.
    cases.push_back({"root missing", header().IntClass(2, "A", {"x"}).Int32(5).End(), "root object 1"});
    cases.push_back({"dangling reference",
                     header().Byte(5).Int32(1).Text("A").Int32(1).Text("x").Byte(2).Int32(2).Byte(9).Int32(77).End(),
                     "object 77 is referenced but never written"});
    // Object 1 asks for the layout of object 1, which is not known as a class at that point.
    cases.push_back({"class reuses itself", header().Byte(1).Int32(1).Int32(1).End(), "not a class"});
    cases.push_back({"duplicate id", header().IntClass(1, "A", {"x"}).Int32(5).IntClass(1, "B", {"y"}).Int32(6).End(),
                     "object id 1 is used twice"});
    cases.push_back({"unknown library", header().IntClass(1, "A", {"x"}, 9).Int32(5).End(), "library 9"});
    cases.push_back({"bad record type", header().Byte(99).End(), "record type 99"});
    cases.push_back({"bad primitive type",
                     header().Byte(5).Int32(1).Text("A").Int32(1).Text("x").Byte(0).Byte(17).Int32(2).End(),
                     "bad primitive type 17"});
    cases.push_back({"bad date", header().Byte(15).Int32(1).Int32(1).Byte(13).Int64(INT64_MAX).End(), "date out of range"});
    // All five length bytes have their top bit set, which promises a sixth; the reader gives up at
    // five.
    cases.push_back({"text length too long", header().Byte(6).Int32(1).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).End(),
                     "five bytes"});
    // Announces 64 bytes of text where only 7 are left in the stream.
    cases.push_back({"text past the end", header().Byte(6).Int32(1).Byte(0x40).Text("short").End(), "ends early"});
    cases.push_back({"null run outside an array",
                     header().Byte(5).Int32(1).Text("A").Int32(1).Text("x").Byte(2).Int32(2).Byte(13).Byte(3).End(),
                     "outside an array"});
    // One null too many for the array: a run of 4 for 3 slots. It has to be refused before it
    // writes past the end.
    cases.push_back({"null run past its array", header().Byte(16).Int32(1).Int32(3).Byte(14).Int32(4).End(),
                     "does not fit the 3 array slots"});
    // Counts far beyond a 50-byte file must fail at once.
    cases.push_back({"huge object array", header().Byte(16).Int32(1).Int32(INT32_MAX).Byte(14).Int32(INT32_MAX).End(),
                     "more values than"});
    cases.push_back({"huge primitive array", header().Byte(15).Int32(1).Int32(INT32_MAX).Byte(8).End(), "array length"});
    cases.push_back({"huge member count", header().Byte(4).Int32(1).Text("A").Int32(1 << 30).End(), "member count"});
    // The sizes multiply to 2 to the power of 60. Multiplied in 32 bits they would wrap to 0 and
    // look harmless, so the check must use a wider product or divide.
    cases.push_back({"huge rectangular array",
                     header().Byte(7).Int32(1).Byte(2).Int32(3).Int32(1 << 20).Int32(1 << 20).Int32(1 << 20).Byte(2).End(),
                     "more elements than"});
    cases.push_back({"bad rank", header().Byte(7).Int32(1).Byte(0).Int32(0).End(), "bad array rank 0"});
    for (Case& c : cases) {
        const std::string error = ErrorOf(c.stream);
        // Looks for a part of the message only, so the wording around it may change.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST(BinaryFormatReader, DeepNestingStopsAtTheLimit) {
    // The limit itself must still read and one level more must fail. The 10,000 levels must end in
    // the same message and not in an overflowing stack.
    for (int levels : {BinaryFormatReader::MAX_DEPTH, BinaryFormatReader::MAX_DEPTH + 1, 10'000}) {
        Stream s;
        s.Header().Library(2, "Game");
        // Each class has a single member, "n", whose value is the next class written in place, so
        // every round goes one level deeper. The null written after the loop fills the innermost
        // one.
        for (int i = 0; i < levels; ++i) s.Byte(5).Int32(i + 1).Text("N").Int32(1).Text("n").Byte(2).Int32(2);
        s.Byte(10).End();
        const BinaryFormatResult result = BinaryFormatReader::Read(s.bytes);
        if (levels <= BinaryFormatReader::MAX_DEPTH) {
            EXPECT_TRUE(result.graph) << levels << ": " << result.error;
        } else {
            EXPECT_NE(result.error.find("nested deeper than"), std::string::npos) << levels << ": " << result.error;
        }
    }
}

TEST(BinaryFormatReader, RunsOfNullsCannotMultiplyASmallFileIntoManyValues) {
    // A padded array, as lists of objects are written, reads fine.
    Stream padded;
    // One null record and a run of 499 fill the 500 slots. The whole stream is 33 bytes, so the
    // limit on values cannot simply be the number of bytes.
    padded.Header().Byte(16).Int32(1).Int32(500).Byte(10).Byte(14).Int32(499).End();
    const BinaryFormatResult ok = BinaryFormatReader::Read(padded.bytes);
    ASSERT_TRUE(ok.graph) << ok.error;
    EXPECT_EQ(std::get<ArrayRecord>(*ok.graph->Root()).elements.size(), 500u);

    // Fifteen bytes per array of 60000 nulls: a few kilobytes would claim millions.
    Stream greedy;
    greedy.Header();
    // Each run fits its array exactly, so the check against the array's slots has nothing to
    // object to and only the limit on values can stop it. Together the arrays would claim 60
    // million.
    for (int i = 0; i < 1000; ++i) greedy.Byte(16).Int32(i + 1).Int32(60'000).Byte(14).Int32(60'000);
    greedy.End();
    EXPECT_NE(ErrorOf(greedy).find("more values than"), std::string::npos);
}

TEST(BinaryFormatReader, SaveRecordMembersThatLoopBackOrHaveOtherTypesAreIgnored) {
    Stream s;
    s.Header().Library(2, "Stackora");
    s.Byte(5).Int32(1).Text("Saved+GameInfo").Int32(4);
    for (const char* name : {"coins", "bestScore", "unlockedFigures", "challengesCompleted"}) s.Text(name);
    // Two plain values and two class references, matching the names above in order; the types on
    // the next line follow the same order.
    s.Byte(0).Byte(0).Byte(3).Byte(3);
    s.Byte(8).Byte(9).Text("List").Text("List");  // bestScore written as a 64-bit integer
    s.Int32(2);
    // The values in member order: 250 coins, a best score of 7, then references to objects 1 and
    // 3.
    s.Int32(250).Int64(7).Byte(9).Int32(1).Byte(9).Int32(3);  // unlockedFigures is the record itself
    // A list whose items are the list itself.
    s.Byte(4).Int32(3).Text("List").Int32(3).Text("_items").Text("_size").Text("_version");
    s.Byte(3).Byte(0).Byte(0).Text("Int32[]").Byte(8).Byte(8);
    // The list's `_items` refers to object 3, the list itself, so a decoder that followed it
    // without checking for an array would go round for ever.
    s.Byte(9).Int32(3).Int32(0).Int32(0);
    s.End();

    const LegacySaveRead read = LegacySaveFile::Decode(s.bytes);
    // Members that do not fit do not spoil the load: coins is still read, and each of the others
    // is reported in `ignored`.
    ASSERT_EQ(read.outcome, LegacySaveRead::Outcome::Loaded) << read.error;
    EXPECT_EQ(read.info.coins, 250);
    // Left unset instead of 0, so the default can be told from a stored value. The 7 would fit an
    // int, but the stored type decides.
    EXPECT_FALSE(read.info.bestScore);
    EXPECT_FALSE(read.info.unlockedFigures);
    EXPECT_FALSE(read.info.challengesCompleted);
    // In the record's declaration order.
    EXPECT_EQ(read.ignored, (std::vector<std::string>{
                                "legacy save member unlockedFigures is not of type list of int; keeping its default",
                                "legacy save member challengesCompleted is not of type list of int; keeping its default",
                                "legacy save member bestScore is not of type int; keeping its default",
                            }));

    // A stream whose root is a plain string reads, but holds no saved game.
    Stream text;
    text.Header().Byte(6).Int32(1).Text("coins=5").End();
    const LegacySaveRead none = LegacySaveFile::Decode(text.bytes);
    // The stream itself is well formed, so the fault is reported as the wrong kind of record and
    // not as a read error.
    EXPECT_EQ(none.outcome, LegacySaveRead::Outcome::WrongRecord);
    EXPECT_EQ(none.error, "the file holds a string, not a saved game");
}
