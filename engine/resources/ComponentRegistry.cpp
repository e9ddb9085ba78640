/*
 * Stores component descriptions and answers lookups by name or by C++ type. Register indexes one
 * stored description under both keys, and refuses it if either is taken. ForEachField walks from a
 * type towards its bases, asking the global registry for each base as it goes; a base that isn't
 * registered ends the walk there.
 */
#include "engine/resources/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace stackora {

namespace {
constexpr int MAX_BASE_DEPTH = 32;  // a guard against a base chain that loops
}

const ComponentType* ComponentType::Base() const {
    return base ? ComponentRegistry::Global().Find(*base) : nullptr;
}

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
    const FieldInfo* found = nullptr;
    ForEachField([&](const FieldInfo& field) {
        // The walk can't be stopped early, so the first match is kept: a derived type's field wins
        // over a base field of the same name.
        if (!found && field.name == fieldName) found = &field;
    });
    return found;
}

void ComponentType::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
    const ComponentType* type = this;
    for (int depth = 0; type && depth < MAX_BASE_DEPTH; ++depth, type = type->Base())
        for (const FieldInfo& field : type->fields) visit(field);
}

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Register(ComponentType type) {
    if (byName_.count(type.name) || byType_.count(type.type)) {
        Log::Error("component type " + type.name + " is registered twice; keeping the first");
        return false;
    }
    // Each description has its own allocation, so the pointers in both maps stay valid when types_
    // grows.
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
    const ComponentType* stored = types_.back().get();
    byName_[stored->name] = stored;
    byType_[stored->type] = stored;
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace stackora
