#pragma once
// The size of a picture in game units, read without decoding any pixels: an SVG's
// root width and height (or its viewBox), a PNG's header (one pixel is one unit).

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace stackora {

std::optional<Vec2> ReadSvgSize(std::string_view svgText);
std::optional<Vec2> ReadPngSize(std::string_view fileBytes);

}  // namespace stackora
