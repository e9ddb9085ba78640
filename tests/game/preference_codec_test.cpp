/*
 * Checks how saved preferences are turned into stored values and back. The array encoders give
 * Base64 text that opens with a kind byte, and the decoders come back empty when the kind, the
 * length or the text itself does not fit. PreferenceEntries puts typed reads and writes over a
 * store: an entry it cannot read also comes back empty, is named in the log and sets
 * FoundDamage(), while a missing one is empty without a log line.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/progression/PreferenceCodec.h"

using namespace stackora;
using namespace stackora::preference_codec;

TEST(PreferenceCodec, ExactBytesOfEveryKindOfEntry) {
    // Base64 of: kind 1, then 1, -1 and 256 as little-endian int32.
    EXPECT_EQ(EncodeIntArray({1, -1, 256}), Base64Encode({1, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 1, 0, 0}));
    EXPECT_EQ(EncodeIntArray({1, -1, 256}), "AQEAAAD/////AAEAAA==");
    // No ints still gives the kind byte, so an empty list differs from empty text, which the
    // decoder refuses.
    EXPECT_EQ(EncodeIntArray({}), "AQ==");
    EXPECT_EQ(EncodeIntArray({0}), "AQAAAAA=");
    // Kind 2, count 3, then the flags packed least significant bit first: 0b101.
    EXPECT_EQ(EncodeBoolArray({true, false, true}), "AgMAAAAF");
    // Flags carry a count of four bytes even when there are none, because the packed bytes alone
    // cannot tell three flags from eight.
    EXPECT_EQ(EncodeBoolArray({}), "AgAAAAA=");
    // Nine flags take two bytes; the ninth is bit 0 of the second.
    EXPECT_EQ(EncodeBoolArray({false, false, false, false, false, false, false, false, true}),
              Base64Encode({2, 9, 0, 0, 0, 0, 1}));

    MemoryPreferencesStore store;
    PreferenceEntries entries(store);
    entries.SetBool("B", true);
    entries.SetInt("I", -7);
    EXPECT_EQ(store.GetInt("B"), 1);
    EXPECT_EQ(store.GetInt("I"), -7);
    auto date = DotNetDateTime::FromDate(2026, 12, 24);
    ASSERT_TRUE(date);
    entries.SetDate("D", *date);
    // A date from year, month and day is stored as its bare tick count.
    EXPECT_EQ(store.GetString("D"), std::to_string(date->Ticks()));
}

TEST(PreferenceCodec, ArraysRoundTrip) {
    for (const std::vector<int32_t>& values :
         std::vector<std::vector<int32_t>>{{}, {0}, {-1, -1, -1}, {INT32_MIN, INT32_MAX, 5, 17}})
        EXPECT_EQ(DecodeIntArray(EncodeIntArray(values)), values);
    // The sizes lie on both sides of the byte boundaries. With n = 9 the flags 0, 3 and 6 are set,
    // so the first packed byte is 0x49 and the second 0.
    for (size_t n : {0, 1, 3, 8, 9, 17}) {
        std::vector<bool> flags;
        for (size_t i = 0; i < n; ++i) flags.push_back(i % 3 == 0);
        EXPECT_EQ(DecodeBoolArray(EncodeBoolArray(flags)), flags);
    }
    std::vector<DotNetDateTime> dates = {DotNetDateTime::Now(), *DotNetDateTime::FromDate(2020, 2, 29)};
    auto back = DecodeDateArray(EncodeDateArray(dates));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].ToBinary(), dates[0].ToBinary());
    EXPECT_EQ((*back)[1].ToBinary(), dates[1].ToBinary());
    // No texts and one empty text must stay apart. The explicit length 4 keeps the zero byte
    // inside the last text, which a plain literal would end at.
    for (const std::vector<std::string>& texts :
         std::vector<std::vector<std::string>>{{}, {""}, {"desktop-1", "GPA.3371-0042", std::string("a\0\nb", 4)}})
        EXPECT_EQ(DecodeTextArray(EncodeTextArray(texts)), texts);
}

TEST(PreferenceCodec, DamagedEntriesAreRefused) {
    struct Case {
        const char* text;
        const char* why;
    };
    // The third entry is the very text EncodeBoolArray() gives for three flags, so only its kind
    // is wrong. The fourth holds five bytes after the kind, one more than a whole int32.
    for (const Case& c : std::vector<Case>{{"AQEAAA", "not a multiple of four"},
                                           {"AQ*A", "not Base64"},
                                           {"AgMAAAAF", "a bool array where ints are"},
                                           {"AQEAAAD/", "a partial element"},
                                           {"", "no kind byte"}})
        EXPECT_FALSE(DecodeIntArray(c.text)) << c.why;
    EXPECT_FALSE(DecodeBoolArray("AgoAAAAF")) << "ten flags in one byte";
    EXPECT_FALSE(DecodeBoolArray(EncodeIntArray({1}))) << "the wrong kind";
    EXPECT_FALSE(DecodeTextArray(Base64Encode({4, 9, 0, 0, 0, 'a', 'b'}))) << "a text longer than what is left";
    EXPECT_FALSE(DecodeTextArray(Base64Encode({4, 1, 0}))) << "a partial length";

    MemoryPreferencesStore store;
    store.SetString("LIST", "###");
    PreferenceEntries entries(store);
    LogCapture log;
    EXPECT_FALSE(entries.GetIntArray("LIST"));
    EXPECT_EQ(log.Count("saved entry LIST is damaged"), 1);
    EXPECT_FALSE(entries.GetIntArray("MISSING"));
    // Only 1 is true.
    store.SetInt("FLAG", 2);
    // Compared with false rather than tested with EXPECT_FALSE, which an empty result would pass
    // too: 2 is read as false, not refused.
    EXPECT_EQ(entries.GetBool("FLAG"), false);
}

TEST(PreferenceCodec, NumbersOfAnotherKindOrOutOfRangeAreDamaged) {
    using Value = PreferencesStore::Value;
    struct Case {
        Value stored;
        // The lowest number the read accepts: -1 passes with INT32_MIN, while -5 is damaged with
        // 0.
        int32_t min;
        std::optional<int32_t> read;  // empty: damaged
    };
    const std::vector<Case> cases = {
        {int64_t{153}, 0, 153},
        {int64_t{0}, 0, 0},
        {int64_t{INT32_MAX}, 0, INT32_MAX},
        {int64_t{-1}, INT32_MIN, -1},
        {std::string("3"), 0, std::nullopt},                 // a text, even of digits
        {int64_t{5000000000}, 0, std::nullopt},              // beyond 32 bits
        {int64_t{int64_t{INT32_MIN} - 1}, INT32_MIN, std::nullopt},
        {int64_t{-5}, 0, std::nullopt},                      // a negative count
    };
    for (const Case& c : cases) {
        MemoryPreferencesStore store;
        if (auto* number = std::get_if<int64_t>(&c.stored)) store.SetInt("N", *number);
        else store.SetString("N", std::get<std::string>(c.stored));
        PreferenceEntries entries(store);
        LogCapture log;
        EXPECT_EQ(entries.GetInt("N", c.min), c.read) << log.Joined();
        EXPECT_EQ(entries.FoundDamage(), !c.read.has_value());
        EXPECT_EQ(log.Count("saved entry N is damaged"), c.read ? 0 : 1) << log.Joined();
    }

    MemoryPreferencesStore store;
    store.SetString("FLAG", "1");
    store.SetString("DATE", "soon");
    store.SetInt("LIST", 7);
    PreferenceEntries entries(store);
    LogCapture log;
    // These ask that no value comes back at all; the text "1" is not taken for the number 1.
    EXPECT_FALSE(entries.GetBool("FLAG"));
    EXPECT_FALSE(entries.GetDate("DATE"));
    EXPECT_FALSE(entries.GetIntArray("LIST"));
    EXPECT_FALSE(entries.GetInt("MISSING"));
    EXPECT_EQ(log.Lines().size(), 3u) << log.Joined();
    for (const char* key : {"FLAG", "DATE", "LIST"}) EXPECT_EQ(log.Count(std::string("saved entry ") + key), 1) << key;
}
