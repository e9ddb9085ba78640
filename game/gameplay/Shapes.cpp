/*
 * Looks up character templates in a free and a bought list: a random one, the one selected in
 * GameData, and the picture that stands for a given number. Saved and requested numbers pass Has
 * before ListOf is indexed, and a number that fails ends at noneIcon or false. The getters return
 * references into this component's own lists, so a caller must not hold one past a change to those
 * lists or the component's end.
 */
#include "game/gameplay/Shapes.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(Shapes, Component, FIELD(specialShapes), FIELD(specialShapesPaid), FIELD(noneIcon));

Shapes* Shapes::GetInstantce() { return g_instance; }

void Shapes::Awake() { g_instance = this; }

void Shapes::OnDestroy() {
    // A catalogue that awoke later has already replaced this one in g_instance; the test keeps its
    // registration.
    if (g_instance == this) g_instance = nullptr;
}

const PrefabRef& Shapes::GetRandomSpecialShape() const {
    Random& rng = Random::Global();
    bool pickFree = rng.Value() < 0.5f;
    // Free entry 0 is not a shape, so the list needs a second entry before it can be drawn from;
    // with one entry the range would run from 1 to 0.
    bool hasFree = specialShapes.size() > 1, hasPaid = !specialShapesPaid.empty();
    // A damaged catalogue missing one of the lists falls back on the other.
    if ((pickFree && hasFree) || (!hasPaid && hasFree))
        return specialShapes[rng.Range(1, static_cast<int>(specialShapes.size()) - 1)];
    // Also reached when the draw favoured free shapes but only entry 0 exists.
    if (hasPaid) return specialShapesPaid[rng.Range(0, static_cast<int>(specialShapesPaid.size()) - 1)];
    return noneIcon;
}

const PrefabRef& Shapes::GetCurrentShape() const {
    const GameData& data = GameData::GetInstance();
    int id = data.GetCurrentCharacterID();
    bool paid = data.IsPaidCharacter();
    // Number 0 means "none" only in the free list; bought character 0 is a real one.
    if ((id == 0 && !paid) || !Has(id, paid)) return noneIcon;
    return ListOf(paid)[id];
}

bool Shapes::IsCharacterSelected() const {
    const GameData& data = GameData::GetInstance();
    int id = data.GetCurrentCharacterID();
    bool paid = data.IsPaidCharacter();
    if (id == 0 && !paid) return false;
    if (Has(id, paid)) return true;
    // The pair keeps free 7 and bought 7 apart. Only the last one is remembered, so a different
    // unknown id is logged anew.
    if (reportedUnknown != std::make_pair(id, paid)) {
        reportedUnknown = std::make_pair(id, paid);
        Log::Warning("saved character " + std::to_string(id) + (paid ? " (bought)" : "") +
                     " is not in the catalogue; playing with the ordinary shapes");
    }
    return false;
}

std::string Shapes::GetIconSpriteOfShape(int number, bool paid) const {
    const PrefabRef* ref = &noneIcon;
    if ((number != 0 || paid) && Has(number, paid)) ref = &ListOf(paid)[number];
    std::string error;
    // Declared out here so that a loaded description stays alive until FirstPictureOf has read it
    // through the plain pointer below.
    std::shared_ptr<const nlohmann::json> named;
    const nlohmann::json* description = ref->Description();
    if (!description && !ref->Name().empty()) {
        named = Engine::Current().GetResources().LoadPrefab(ref->Name(), error);
        description = named.get();
    }
    return description ? FirstPictureOf(*description) : "";
}

// Searches depth first, a node's own sprite before its children. A sprite with an empty picture
// name ends the search of that node, and its parent goes on to the next child.
std::string Shapes::FirstPictureOf(const nlohmann::json& description) {
    if (!description.is_object()) return "";
    if (auto s = description.find("sprite"); s != description.end() && s->is_object())
        if (auto p = s->find("picture"); p != s->end() && p->is_string()) return p->get<std::string>();
    if (auto c = description.find("children"); c != description.end() && c->is_array())
        for (const auto& child : *c)
            if (auto found = FirstPictureOf(child); !found.empty()) return found;
    return "";
}

}  // namespace stackora
