#pragma once
// Keeps a button beside a right-aligned counter (the coins shop button left of the coin
// count): the counter's local x is its right edge and it grows to the left with its
// number, so the button follows its left edge.

namespace stackora {

class TextLabel;
class Transform;

// Puts `object` at local x = (the counter's parent's local x) + (the counter's local x)
// − (its text's width) − `gap`, keeping the object's own y and depth.
void PlaceLeftOfCounter(Transform& object, const TextLabel& counter, float gap);

}  // namespace stackora
