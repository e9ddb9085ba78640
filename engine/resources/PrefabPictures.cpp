/*
 * Walks a prefab's parsed JSON without building any objects and collects the pictures it mentions.
 * Object multiplies scales on the way down and hands a nested "prefab" to Prefab, which loads that
 * description and returns to Object. All levels add to the one list in pictures, which
 * PicturesOfPrefab hands out at the end.
 */
#include "engine/resources/PrefabPictures.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace stackora {

namespace {

// Bounds only prefab-in-prefab steps; children keep their parent's depth. The first prefab is
// depth 0 and depth 8 is still read, so a prefab that names itself once ends after nine passes.
constexpr int MAX_NESTING = 8;

class Walker {
public:
    explicit Walker(Resources& resources) : resources_(resources) {}

    void Prefab(std::string_view name, float scale, int depth) {
        std::string error;
        if (depth > MAX_NESTING) return;
        if (auto description = resources_.LoadPrefab(name, error)) Object(*description, scale, depth);
    }

    std::vector<PrefabPicture> pictures;

private:
    // The larger axis counts and the sign is dropped, so a mirrored [-2, 0.5] gives 2; a missing
    // or malformed scale gives 1.
    static float ScaleOf(const nlohmann::json& node) {
        auto it = node.find("scale");
        if (it == node.end()) return 1;
        if (it->is_number()) return std::fabs(it->get<float>());
        if (it->is_array() && it->size() >= 2 && (*it)[0].is_number() && (*it)[1].is_number())
            return std::max(std::fabs((*it)[0].get<float>()), std::fabs((*it)[1].get<float>()));
        return 1;
    }

    void Add(const std::string& name, float scale) {
        // Written as a negation so that NaN is turned away along with zero.
        if (!(scale > 0)) return;
        for (const PrefabPicture& p : pictures)
            if (p.name == name && p.scale == scale) return;
        pictures.push_back({name, scale});
    }

    bool IsPicture(const std::string& text) const {
        if (text.empty() || text.size() > 200 || text.find('/') == std::string::npos) return false;
        const AssetPaths& paths = resources_.Paths();
        return !paths.Resolve("sprites/" + text + ".svg").empty() || !paths.Resolve("sprites/" + text + ".png").empty();
    }

    // Picture names in a component's fields (strings, and strings in lists).
    void Fields(const nlohmann::json& value, float scale) {
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            // 16 is the length of the prefix: "prefabs/sprites/ui/button" adds "ui/button",
            // without asking IsPicture.
            if (text.rfind("prefabs/sprites/", 0) == 0) Add(text.substr(16), scale);
            else if (text.rfind('@', 0) != 0 && IsPicture(text)) Add(text, scale);
        } else if (value.is_array() || value.is_object()) {
            for (const auto& item : value) Fields(item, scale);
        }
    }

    void Object(const nlohmann::json& node, float scale, int depth) {
        if (!node.is_object()) return;
        scale *= ScaleOf(node);
        if (auto it = node.find("prefab"); it != node.end() && it->is_string())
            Prefab(it->get_ref<const std::string&>(), scale, depth + 1);
        if (auto it = node.find("sprite"); it != node.end() && it->is_object()) {
            auto picture = it->find("picture");
            if (picture != it->end() && picture->is_string()) Add(picture->get<std::string>(), scale);
        }
        if (auto it = node.find("components"); it != node.end() && it->is_array())
            for (const auto& component : *it) Fields(component, scale);
        if (auto it = node.find("children"); it != node.end() && it->is_array())
            for (const auto& child : *it) Object(child, scale, depth);
    }

    Resources& resources_;
};

}  // namespace

std::vector<PrefabPicture> PicturesOfPrefab(Resources& resources, std::string_view prefab) {
    Walker walker(resources);
    walker.Prefab(prefab, 1, 0);
    // A member is not moved implicitly on return; without std::move the list would be copied.
    return std::move(walker.pictures);
}

}  // namespace stackora
