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

}  // namespace preference_codec

// Typed reads and writes of one store. A missing integer reads as 0, a missing bool
// as false (only 1 is true); arrays and dates are empty when missing or damaged (a
// damaged array with a log line naming its key), so the caller keeps its value.
class PreferenceEntries {
public:
    explicit PreferenceEntries(PreferencesStore& store) : store_(store) {}

    bool Has(const std::string& key) const;
    int32_t GetInt(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::optional<std::vector<int32_t>> GetIntArray(const std::string& key) const;
    std::optional<std::vector<bool>> GetBoolArray(const std::string& key) const;
    std::optional<std::vector<DotNetDateTime>> GetDateArray(const std::string& key) const;
    // Empty when missing or not a valid date text.
    std::optional<DotNetDateTime> GetDate(const std::string& key) const;

    void SetInt(const std::string& key, int32_t value);
    void SetBool(const std::string& key, bool value);
    void SetIntArray(const std::string& key, const std::vector<int32_t>& values);
    void SetBoolArray(const std::string& key, const std::vector<bool>& values);
    void SetDateArray(const std::string& key, const std::vector<DotNetDateTime>& values);
    void SetDate(const std::string& key, const DotNetDateTime& value);

private:
    PreferencesStore& store_;
};

}  // namespace stackora
