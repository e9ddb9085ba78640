/*
 * Turns a prefab's JSON value into a shared material. An object yields a new material for that
 * field alone, while a string names a JSON file that is loaded once and then served from a map.
 * Both routes check the values through ReadInline into a local material, so on failure the
 * caller's pointer stays as it was.
 */
#include "engine/physics/PhysicsMaterialField.h"

#include <map>
#include <string>

#include "engine/resources/Resources.h"

namespace stackora {

namespace {

bool ReadInline(const Json& value, PhysicsMaterial2D& out, FieldContext& context) {
    for (const auto& [key, item] : value.items()) {
        if (key != "friction" && key != "bounciness") return context.Fail("unknown material key \"" + key + "\"");
        if (!item.is_number()) return context.Fail("\"" + key + "\" must be a number");
    }
    // A missing key keeps what out already holds: { "friction": 0.1 } read into a fresh material
    // gives friction 0.1 and bounciness 0.
    out.friction = value.value("friction", out.friction);
    out.bounciness = value.value("bounciness", out.bounciness);
    if (out.friction < 0 || out.bounciness < 0) return context.Fail("friction and bounciness must not be negative");
    return true;
}

}  // namespace

bool FieldTraits<std::shared_ptr<PhysicsMaterial2D>>::Read(const Json& value, std::shared_ptr<PhysicsMaterial2D>& out,
                                                           FieldContext& context) {
    if (value.is_object()) {
        PhysicsMaterial2D material;
        if (!ReadInline(value, material, context)) return false;
        out = std::make_shared<PhysicsMaterial2D>(material);
        return true;
    }
    if (!value.is_string()) return context.Fail("expected a material name or { \"friction\": ..., \"bounciness\": ... }");

    // Materials are immutable data: every collider naming the same file shares one.
    static std::map<std::string, std::shared_ptr<PhysicsMaterial2D>> shared;
    std::string name = value.get<std::string>();
    if (auto it = shared.find(name); it != shared.end()) {
        out = it->second;
        return true;
    }
    std::string error;
    auto description = context.GetResources().LoadJson(name + ".json", error);
    if (!description) return context.Fail(error);
    if (!description->is_object()) return context.Fail(name + ".json must hold one object");
    PhysicsMaterial2D material;
    if (!ReadInline(*description, material, context)) return false;
    // Stored only after the checks pass, so a failed name leaves no entry and is loaded again next
    // time. The map's own reference keeps the material alive when no collider uses it.
    out = shared[name] = std::make_shared<PhysicsMaterial2D>(material);
    return true;
}

}  // namespace stackora
