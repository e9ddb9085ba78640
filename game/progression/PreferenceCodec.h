#pragma once
// How the saved record's fields sit in the preferences store: integers, booleans
// (1 or 0), integer and boolean arrays as Base64 of a kind byte and their elements,
// and dates as the decimal text of their 64-bit binary value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/DotNetDateTime.h"

namespace stackora {

class PreferencesStore;

namespace preference_codec {

// Standard Base64 with padding; decoding refuses anything else.
std::string Base64Encode(const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

// Kind 1, then each element as 4 bytes little-endian.
std::string EncodeIntArray(const std::vector<int32_t>& values);
std::optional<std::vector<int32_t>> DecodeIntArray(std::string_view text);
// Kind 2, the count as int32 little-endian, then the flags eight to a byte, least
// significant bit first.
std::string EncodeBoolArray(const std::vector<bool>& values);
std::optional<std::vector<bool>> DecodeBoolArray(std::string_view text);
// Kind 3, then each date's binary value as 8 bytes little-endian.
std::string EncodeDateArray(const std::vector<DotNetDateTime>& values);
std::optional<std::vector<DotNetDateTime>> DecodeDateArray(std::string_view text);
// Kind 4, then each text as its byte count (4 bytes little-endian) and its bytes.
std::string EncodeTextArray(const std::vector<std::string>& values);
std::optional<std::vector<std::string>> DecodeTextArray(std::string_view text);

}  // namespace preference_codec

// Typed reads and writes of one store. A read is empty when the entry is missing,
// and when it is damaged (another kind of value, a number out of range, a text that
// does not decode), then with one log line naming the key; either way the caller
// keeps its own value. A bool reads true only when the stored integer is 1.
class PreferenceEntries {
public:
    explicit PreferenceEntries(PreferencesStore& store) : store_(store) {}

    std::optional<int32_t> GetInt(const std::string& key, int32_t min = INT32_MIN, int32_t max = INT32_MAX) const;
    std::optional<bool> GetBool(const std::string& key) const;
    std::optional<std::vector<int32_t>> GetIntArray(const std::string& key) const;
    std::optional<std::vector<bool>> GetBoolArray(const std::string& key) const;
    std::optional<std::vector<DotNetDateTime>> GetDateArray(const std::string& key) const;
    std::optional<std::vector<std::string>> GetTextArray(const std::string& key) const;
    std::optional<DotNetDateTime> GetDate(const std::string& key) const;
    // Whether any read so far found a damaged entry.
    bool FoundDamage() const { return damaged_; }

    void SetInt(const std::string& key, int32_t value);
    void SetBool(const std::string& key, bool value);
    void SetIntArray(const std::string& key, const std::vector<int32_t>& values);
    void SetBoolArray(const std::string& key, const std::vector<bool>& values);
    void SetDateArray(const std::string& key, const std::vector<DotNetDateTime>& values);
    void SetTextArray(const std::string& key, const std::vector<std::string>& values);
    void SetDate(const std::string& key, const DotNetDateTime& value);

private:
    template <class T>
    using ArrayDecoder = std::optional<std::vector<T>> (*)(std::string_view);
    template <class T>
    std::optional<std::vector<T>> GetArray(const std::string& key, ArrayDecoder<T> decode) const;
    // Logs the damage and returns empty, for the reads to return.
    std::nullopt_t Damaged(const std::string& key, const std::string& what) const;

    PreferencesStore& store_;
    mutable bool damaged_ = false;
};

}  // namespace stackora
