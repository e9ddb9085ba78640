#pragma once
// How far a scrolling list must move to show one of its items whole: the list moves up
// by the result (its items' y grows by it). Heights are world y, the item spanning
// itemBottom..itemTop and the view windowBottom..windowTop. Zero for an item in view; an
// item taller than the view is lined up with the view's top.

namespace stackora {

float ScrollToReveal(float itemBottom, float itemTop, float windowBottom, float windowTop);

}  // namespace stackora
