#pragma once
// The catalogue of character shapes: those unlocked by conditions (entry 0 stands
// for "no character" and is never drawn as a shape) and those bought with coins.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"

namespace stackora {

class Shapes : public Component {
public:
    // The prefab that carries the catalogue (the start-up scene nests it).
    static constexpr const char* CATALOGUE_PREFAB = "shapes/characters";

    static Shapes* GetInstantce();
    void Awake() override;
    void OnDestroy() override;

    // A random character: half the time a free one (never entry 0), else a paid one.
    const PrefabRef& GetRandomSpecialShape() const;
    // The selected character's template, or the "no character" icon (also for a saved
    // id the catalogue doesn't have).
    const PrefabRef& GetCurrentShape() const;
    // Whether a character the catalogue has is selected. A saved id it doesn't have (an
    // older or damaged save) counts as none, so play keeps to the ordinary shapes; it is
    // logged once per id.
    bool IsCharacterSelected() const;
    // The picture of a character's template, for buttons and icons: the "no character"
    // icon for free character 0 and for a number the catalogue doesn't have.
    std::string GetIconSpriteOfShape(int number, bool paid) const;
    // The first picture named in a template's description ("" for none).
    static std::string FirstPictureOf(const nlohmann::json& description);

    std::vector<PrefabRef> specialShapes;
    std::vector<PrefabRef> specialShapesPaid;
    PrefabRef noneIcon;

private:
    const std::vector<PrefabRef>& ListOf(bool paid) const { return paid ? specialShapesPaid : specialShapes; }
    bool Has(int id, bool paid) const { return id >= 0 && id < static_cast<int>(ListOf(paid).size()); }

    // The unknown saved character last logged, so the log says it once.
    mutable std::optional<std::pair<int, bool>> reportedUnknown;
    static inline Shapes* g_instance = nullptr;
};

}  // namespace stackora
