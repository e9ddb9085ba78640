/*
 * Builds the character listing by reading the shape catalogue's prefab and joining its entries
 * with the unlock conditions. A character's number is its position in its catalogue list, and for
 * free characters the same number indexes CHARACTER_CONDITIONS. An entry is either the name of a
 * prefab to load or a description written in place. The first entry that can't be read ends the
 * whole listing with an error, so no partial list is returned.
 */
#include "game/progression/CharacterListJson.h"

#include <nlohmann/json.hpp>

#include "engine/resources/AssetPaths.h"
#include "engine/resources/Resources.h"
#include "game/gameplay/Shapes.h"
#include "game/progression/CharacterConditionTable.h"
#include "game/progression/GameData.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

namespace {
using Json = nlohmann::ordered_json;

// The first component of `type` in a prefab description, or null.
const nlohmann::json* ComponentOf(const nlohmann::json& description, const std::string& type) {
    // The pointer returned leads into the description passed in, so the caller has to keep that
    // description alive while using it.
    auto list = description.find("components");
    if (list == description.end() || !list->is_array()) return nullptr;
    for (const auto& component : *list)
        if (component.is_object() && component.value("type", "") == type) return &component;
    return nullptr;
}

// A field of a component as written, or null.
Json FieldOf(const nlohmann::json* component, const char* key) {
    if (!component || !component->contains(key)) return nullptr;
    // Converts a copy from plain json to ordered_json, the type that writes keys in the order they
    // were added.
    return Json((*component)[key]);
}

Json ConditionOf(int number, bool paid) {
    // The catalogue's length isn't tied to the table's: a free character numbered 30 would be past
    // the 30 rows, so it gets null instead of a read beyond the array.
    if (paid || number >= CHARACTER_CONDITION_COUNT) return nullptr;
    const CharacterCondition& condition = CHARACTER_CONDITIONS[number];
    if (condition.kind == CharacterConditionKind::none) return nullptr;
    return Json{{"class", ClassNameOf(condition.kind)}, {"goal", condition.goal}};
}

std::string DescriptionOf(int number, bool paid) {
    if (paid || number >= CHARACTER_CONDITION_COUNT) return "";
    // A condition writes its text when constructed, so one is built just for that and dropped. It
    // is null for character 0, which gets an empty text.
    auto condition = MakeCharacterChallenge(CHARACTER_CONDITIONS[number]);
    return condition ? condition->GetDescription() : "";
}
}  // namespace

std::optional<std::string> CharacterListJson(Language language, std::string& error) {
    // Has to come before any condition is built, because each takes its text in the language set
    // at that moment.
    WKStringManager::GetInstance().UseLanguage(language);
    AssetPaths paths;
    Resources resources(paths);
    auto catalogue = resources.LoadPrefab(Shapes::CATALOGUE_PREFAB, error);
    const nlohmann::json* shapes = catalogue ? ComponentOf(*catalogue, "Shapes") : nullptr;
    if (!shapes) {
        // Written only when the prefab did load; otherwise the message from LoadPrefab stays.
        if (catalogue) error = std::string("prefabs/") + Shapes::CATALOGUE_PREFAB + " has no Shapes component";
        return std::nullopt;
    }

    Json characters = Json::array();
    // Numbers start again at 0 for the paid list, so a character is identified by number and paid
    // together.
    for (bool paid : {false, true}) {
        // A missing list counts as empty and adds no characters, rather than being an error.
        const nlohmann::json list = shapes->value(paid ? "specialShapesPaid" : "specialShapes", nlohmann::json::array());
        for (int number = 0; number < static_cast<int>(list.size()); ++number) {
            const nlohmann::json& entry = list[number];
            // Declared outside the if so that it keeps a loaded prefab alive while description and
            // controller point into it.
            std::shared_ptr<const nlohmann::json> named;
            std::string why;
            if (entry.is_string()) named = resources.LoadPrefab(entry.get<std::string>(), why);
            const nlohmann::json* description = entry.is_object() ? &entry : named.get();
            if (!description) {
                error = "character " + std::to_string(number) + (paid ? " (bought)" : "") + ": " + why;
                return std::nullopt;
            }
            const nlohmann::json* controller = ComponentOf(*description, "ShapeController");
            Json character = {{"number", number}, {"paid", paid}};
            // Free characters have no price key at all, whereas condition is written for both
            // kinds, as null where there is none.
            if (paid) character["price"] = GameData::CHARACTER_PRICE;
            character["condition"] = ConditionOf(number, paid);
            character["description"] = DescriptionOf(number, paid);
            character["template"] = entry.is_string() ? Json(entry.get<std::string>()) : Json("inline");
            character["picture"] = Shapes::FirstPictureOf(*description);
            // A description without a ShapeController passes null here, and both colours come out
            // as null.
            character["specialColor"] = FieldOf(controller, "specialColor");
            character["buttonColor"] = FieldOf(controller, "buttonColor");
            characters.push_back(std::move(character));
        }
    }
    Json all = {{"language", StringTable::Code(language)}, {"characters", std::move(characters)}};
    return all.dump(2);
}

}  // namespace stackora
