/*
 * Packs lists of integers, flags, dates and texts into Base64 text and back, and reads and writes
 * them, along with single numbers, flags and dates, as entries of one preferences store. An
 * encoder puts a kind byte before the elements; the matching decoder checks kind and lengths and
 * gives an empty optional when they don't fit. The typed reads look the key up first, so a missing
 * entry stays silent, while an unreadable one is logged and raises a lasting flag. The layout is
 * shared by both directions, so an encoder and its decoder must change together.
 */
#include "game/progression/PreferenceCodec.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace stackora {

namespace preference_codec {

namespace {
constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A decoder accepts only its own kind, so a list of another type is refused rather than misread.
// Stored entries carry these numbers: changing one makes the lists already saved unreadable.
constexpr uint8_t KIND_INT_ARRAY = 1, KIND_BOOL_ARRAY = 2, KIND_DATE_ARRAY = 3, KIND_TEXT_ARRAY = 4;

// Gives -1 for any character outside the alphabet, '=' included, which is how Base64Decode notices
// padding in the wrong place. The ranges follow the order of ALPHABET: 'a' gives 26 and '0' gives
// 52.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Lowest byte first, whatever the machine's own order: 258 in 4 bytes becomes 2, 1, 0, 0. Callers
// cast signed values to unsigned, so negative ones keep their bit pattern.
void PutLittleEndian(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Checks no bounds: the caller must have made sure that at + bytes stays within the list. Each
// byte is widened to 64 bits before the shift, because an int can't be shifted by 32 or more.
uint64_t GetLittleEndian(const std::vector<uint8_t>& in, size_t at, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint64_t{in[at + i]} << (8 * i);
    return value;
}
}  // namespace

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Each started group of three bytes takes four characters, so 4 bytes need (4 + 2) / 3 * 4 =
    // 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = uint32_t{bytes[i]} << 16;
        if (i + 1 < bytes.size()) chunk |= uint32_t{bytes[i + 1]} << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        out += ALPHABET[(chunk >> 18) & 63];
        out += ALPHABET[(chunk >> 12) & 63];
        // A missing byte leaves zero bits in the chunk, and '=' stands in for its character. The
        // single byte 1 makes the chunk 0x010000, whose first sextets 0 and 16 give "AQ==", the
        // stored form of an empty integer list.
        out += i + 1 < bytes.size() ? ALPHABET[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? ALPHABET[chunk & 63] : '=';
    }
    return out;
}

// An empty text decodes to no bytes, which counts as success here; the list decoders refuse it
// afterwards because the kind byte is missing.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t chunk = 0;
        for (size_t j = i; j < i + 4; ++j) {
            // Only the one or two padding characters at the end count as zero. An '=' elsewhere
            // reaches Sextet and ends the decoding, so "====" is refused at its first character.
            int v = j >= text.size() - padding ? 0 : Sextet(text[j]);
            if (v < 0) return std::nullopt;
            chunk = (chunk << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<uint8_t>(chunk >> 16));
        out.push_back(static_cast<uint8_t>(chunk >> 8));
        out.push_back(static_cast<uint8_t>(chunk));
    }
    // Each group gave three bytes, padded or not, so those made from padding are cut off: "AQ=="
    // gives 1, 0, 0 and keeps the 1.
    out.resize(out.size() - padding);
    return out;
}

std::string EncodeIntArray(const std::vector<int32_t>& values) {
    std::vector<uint8_t> bytes{KIND_INT_ARRAY};
    for (int32_t v : values) PutLittleEndian(bytes, static_cast<uint32_t>(v), 4);
    return Base64Encode(bytes);
}

std::optional<std::vector<int32_t>> DecodeIntArray(std::string_view text) {
    auto bytes = Base64Decode(text);
    // What follows the kind byte must divide evenly into 4-byte elements. The kind byte alone is
    // valid and gives an empty list, which differs from the empty optional of a failure.
    if (!bytes || bytes->empty() || (*bytes)[0] != KIND_INT_ARRAY || (bytes->size() - 1) % 4 != 0) return std::nullopt;
    std::vector<int32_t> values;
    for (size_t at = 1; at < bytes->size(); at += 4)
        values.push_back(static_cast<int32_t>(static_cast<uint32_t>(GetLittleEndian(*bytes, at, 4))));
    return values;
}

std::string EncodeBoolArray(const std::vector<bool>& values) {
    std::vector<uint8_t> bytes{KIND_BOOL_ARRAY};
    PutLittleEndian(bytes, static_cast<uint32_t>(values.size()), 4);
    // Five header bytes, then one byte per started group of eight flags: three flags take (3 + 7)
    // / 8 = 1. The new bytes are zero, so the loop only sets the true flags; true, false, true
    // ends as the byte 5.
    bytes.resize(5 + (values.size() + 7) / 8, 0);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) bytes[5 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    return Base64Encode(bytes);
}

std::optional<std::vector<bool>> DecodeBoolArray(std::string_view text) {
    auto bytes = Base64Decode(text);
    if (!bytes || bytes->size() < 5 || (*bytes)[0] != KIND_BOOL_ARRAY) return std::nullopt;
    int64_t count = static_cast<int32_t>(static_cast<uint32_t>(GetLittleEndian(*bytes, 1, 4)));
    // The count must fit the flag bytes present, and this is checked before the vector gets its
    // size, so a damaged count can't ask for a huge one. Spare bits after the last flag are
    // ignored.
    if (count < 0 || static_cast<uint64_t>(count) > (bytes->size() - 5) * 8) return std::nullopt;
    std::vector<bool> values(static_cast<size_t>(count));
    for (size_t i = 0; i < values.size(); ++i) values[i] = ((*bytes)[5 + i / 8] >> (i % 8)) & 1;
    return values;
}

std::string EncodeDateArray(const std::vector<DotNetDateTime>& values) {
    std::vector<uint8_t> bytes{KIND_DATE_ARRAY};
    for (const auto& v : values) PutLittleEndian(bytes, static_cast<uint64_t>(v.ToBinary()), 8);
    return Base64Encode(bytes);
}

std::optional<std::vector<DotNetDateTime>> DecodeDateArray(std::string_view text) {
    auto bytes = Base64Decode(text);
    if (!bytes || bytes->empty() || (*bytes)[0] != KIND_DATE_ARRAY || (bytes->size() - 1) % 8 != 0) return std::nullopt;
    std::vector<DotNetDateTime> values;
    for (size_t at = 1; at < bytes->size(); at += 8) {
        auto date = DotNetDateTime::FromBinary(static_cast<int64_t>(GetLittleEndian(*bytes, at, 8)));
        // One bad value refuses the whole list, so the caller never gets a shortened one.
        if (!date) return std::nullopt;
        values.push_back(*date);
    }
    return values;
}

std::string EncodeTextArray(const std::vector<std::string>& values) {
    std::vector<uint8_t> bytes{KIND_TEXT_ARRAY};
    for (const std::string& v : values) {
        PutLittleEndian(bytes, static_cast<uint32_t>(v.size()), 4);
        bytes.insert(bytes.end(), v.begin(), v.end());
    }
    return Base64Encode(bytes);
}

std::optional<std::vector<std::string>> DecodeTextArray(std::string_view text) {
    auto bytes = Base64Decode(text);
    if (!bytes || bytes->empty() || (*bytes)[0] != KIND_TEXT_ARRAY) return std::nullopt;
    std::vector<std::string> values;
    for (size_t at = 1; at < bytes->size();) {
        if (bytes->size() - at < 4) return std::nullopt;
        uint64_t length = GetLittleEndian(*bytes, at, 4);
        at += 4;
        // The length is compared with the bytes left; at never passes the end, so the subtraction
        // can't wrap below zero.
        if (length > bytes->size() - at) return std::nullopt;
        values.emplace_back(bytes->begin() + static_cast<std::ptrdiff_t>(at),
                            bytes->begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
    return values;
}

}  // namespace preference_codec

// The returned type converts to any empty optional, so each read can log and return in one
// statement. The flag is mutable because the reads are const, and nothing in this class lowers it
// again.
std::nullopt_t PreferenceEntries::Damaged(const std::string& key, const std::string& what) const {
    damaged_ = true;
    Log::Warning("saved entry " + key + " is damaged (" + what + "); the value it replaces is kept");
    return std::nullopt;
}

std::optional<int32_t> PreferenceEntries::GetInt(const std::string& key, int32_t min, int32_t max) const {
    if (!store_.HasKey(key)) return std::nullopt;
    const auto& value = store_.Entries().at(key);
    const auto* number = std::get_if<int64_t>(&value);
    if (number == nullptr) return Damaged(key, "a text where a number belongs");
    if (*number < min || *number > max)
        return Damaged(key, std::to_string(*number) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    // The limits are int32 themselves, so a number that got past them fits the narrowing.
    return static_cast<int32_t>(*number);
}

std::optional<bool> PreferenceEntries::GetBool(const std::string& key) const {
    if (!store_.HasKey(key)) return std::nullopt;
    const auto* number = std::get_if<int64_t>(&store_.Entries().at(key));
    if (number == nullptr) return Damaged(key, "a text where a number belongs");
    // A number other than 0 or 1 is not treated as damage: 2 reads as false and logs nothing.
    return *number == 1;
}

// The shared path of the list reads, which differ only in the decoder they pass in.
template <class T>
std::optional<std::vector<T>> PreferenceEntries::GetArray(const std::string& key, ArrayDecoder<T> decode) const {
    if (!store_.HasKey(key)) return std::nullopt;
    auto values = decode(store_.GetString(key));
    if (!values) return Damaged(key, "not an encoded list");
    return values;
}

std::optional<std::vector<int32_t>> PreferenceEntries::GetIntArray(const std::string& key) const {
    return GetArray<int32_t>(key, preference_codec::DecodeIntArray);
}
std::optional<std::vector<bool>> PreferenceEntries::GetBoolArray(const std::string& key) const {
    return GetArray<bool>(key, preference_codec::DecodeBoolArray);
}
std::optional<std::vector<DotNetDateTime>> PreferenceEntries::GetDateArray(const std::string& key) const {
    return GetArray<DotNetDateTime>(key, preference_codec::DecodeDateArray);
}

std::optional<std::vector<std::string>> PreferenceEntries::GetTextArray(const std::string& key) const {
    return GetArray<std::string>(key, preference_codec::DecodeTextArray);
}

std::optional<DotNetDateTime> PreferenceEntries::GetDate(const std::string& key) const {
    if (!store_.HasKey(key)) return std::nullopt;
    auto date = DotNetDateTime::ParseBinaryText(store_.GetString(key));
    if (!date) return Damaged(key, "not a date value");
    return date;
}

void PreferenceEntries::SetInt(const std::string& key, int32_t value) { store_.SetInt(key, value); }
// Writes exactly 1 for true, the one number GetBool accepts as true.
void PreferenceEntries::SetBool(const std::string& key, bool value) { store_.SetInt(key, value ? 1 : 0); }
void PreferenceEntries::SetIntArray(const std::string& key, const std::vector<int32_t>& values) {
    store_.SetString(key, preference_codec::EncodeIntArray(values));
}
void PreferenceEntries::SetBoolArray(const std::string& key, const std::vector<bool>& values) {
    store_.SetString(key, preference_codec::EncodeBoolArray(values));
}
void PreferenceEntries::SetDateArray(const std::string& key, const std::vector<DotNetDateTime>& values) {
    store_.SetString(key, preference_codec::EncodeDateArray(values));
}
void PreferenceEntries::SetTextArray(const std::string& key, const std::vector<std::string>& values) {
    store_.SetString(key, preference_codec::EncodeTextArray(values));
}
void PreferenceEntries::SetDate(const std::string& key, const DotNetDateTime& value) {
    store_.SetString(key, value.ToBinaryText());
}

}  // namespace stackora
