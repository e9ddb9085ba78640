#pragma once
// The coins shop's "+" button beside a coin count (the main menu's, the boosters
// shop's): `gap` units left of the count's left edge, whatever its width, keeping its
// own height and depth. The count is right-aligned, so its local x is its right edge;
// the button and the count's parent share a parent.

namespace stackora {

class TextLabel;
class Transform;

void PlaceLeftOfCount(Transform& button, const TextLabel& count, float gap);

}  // namespace stackora
