#pragma once
// Breaks a label's text into lines no wider than a width, between words; a line that
// still won't fit (one long word, or a language written without spaces) shrinks the
// label uniformly instead.

namespace stackora {

class TextLabel;

void WrapToWidth(TextLabel& label, float maxWidth);

}  // namespace stackora
