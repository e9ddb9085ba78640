#pragma once
// Texts of the play messages that must fit their banners, whatever the language.

namespace stackora {

class TextLabel;

// Scales the label's object down (x and y alike) to maxWidth / its preferred width
// when the text is wider than maxWidth; a narrower text keeps its scale.
void ShrinkToWidth(TextLabel& label, float maxWidth);

}  // namespace stackora
