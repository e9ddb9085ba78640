#pragma once
// Physics materials in prefabs: inline, { "friction": 0.1, "bounciness": 0.8 }, or by
// name, "materials/ice" for assets/materials/ice.json (one shared material per name).

#include <memory>

#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/resources/FieldTraits.h"

namespace stackora {

template <>
struct FieldTraits<std::shared_ptr<PhysicsMaterial2D>> {
    static bool Read(const Json& value, std::shared_ptr<PhysicsMaterial2D>& out, FieldContext& context);
};

}  // namespace stackora
