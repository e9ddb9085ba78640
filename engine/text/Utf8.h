#pragma once
// UTF-8 to code points and back. Broken sequences decode as U+FFFD, one per bad byte,
// so bad text still shows something and never reads past its end.

#include <string>
#include <string_view>
#include <vector>

namespace stackora {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace stackora
