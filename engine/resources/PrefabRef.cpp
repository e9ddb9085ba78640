/*
 * Builds the two kinds of template, by name or holding a shared copy of inline JSON.
 */
#include "engine/resources/PrefabRef.h"

#include <nlohmann/json.hpp>

namespace stackora {

PrefabRef PrefabRef::Named(std::string name) {
    PrefabRef ref;
    ref.name_ = std::move(name);
    return ref;
}

PrefabRef PrefabRef::Inline(const nlohmann::json& description) {
    PrefabRef ref;
    ref.description_ = std::make_shared<const nlohmann::json>(description);
    return ref;
}

// For a named template, Resources::Instantiate uses this as the path to load.
std::string PrefabRef::Label() const {
    if (description_) return "inline template";
    return "prefabs/" + name_;
}

}  // namespace stackora
