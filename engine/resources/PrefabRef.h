#pragma once
// A template that game code instantiates later (lists of shapes, debris, bonus
// balks): either the name of a prefab under prefabs/ ("shapes/square") or a
// description written inline in the prefab that holds the field.
// Instantiate it with Resources::Instantiate(ref, parent).

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace stackora {

class PrefabRef {
public:
    PrefabRef() = default;
    static PrefabRef Named(std::string name);
    static PrefabRef Inline(const nlohmann::json& description);

    bool IsEmpty() const { return name_.empty() && !description_; }
    // The prefab's name under prefabs/, or empty for an inline template.
    const std::string& Name() const { return name_; }
    // The inline description, or null for a named template.
    const nlohmann::json* Description() const { return description_.get(); }
    // For log lines: "prefabs/NAME" or "inline template".
    std::string Label() const;

private:
    std::string name_;
    std::shared_ptr<const nlohmann::json> description_;
};

}  // namespace stackora
