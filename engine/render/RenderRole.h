#pragma once
// The roles the renderer marks its components with (Component::Role), so gathering a
// scene needs no cast.

#include <cstdint>

#include "engine/scene/Component.h"

namespace stackora {

enum class RenderRole : uint8_t { None, Renderable, Camera, Canvas };

inline RenderRole RoleOf(const Component& component) { return static_cast<RenderRole>(component.Role()); }

}  // namespace stackora
