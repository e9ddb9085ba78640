/*
 * Loads and caches JSON from the asset folders and turns prefab descriptions into objects.
 * LoadJson reads and parses a file; LoadPrefab adds the prefab folder, generated sprite
 * descriptions and the check for a JSON object; TryInstantiate and both Instantiate overloads end
 * in Build, which picks the scene and hands over to PrefabBuilder. Both loaders share cache_,
 * keyed by the path with its extension, and only parsed or generated JSON goes in, so a file that
 * failed to load is tried again next time. Errors travel as text, and Instantiate is what logs
 * them.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/PrefabBuilder.h"
#include "engine/scene/Scene.h"

namespace stackora {

namespace {

constexpr std::string_view PREFABS = "prefabs/";
constexpr std::string_view SPRITES = "sprites/";
// The SpriteRenderer field that names its picture (a sprite template carries just that).
constexpr const char* SPRITE_PICTURE_FIELD = "picture";

// Resource names are paths inside the asset folders; never let one climb out.
bool StaysInside(std::string_view path) {
    std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) return false;
    // Whole path parts are compared, so "a..b" passes, while "a/../b" is refused though it would
    // end up inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

// Keeps a reference, so `paths` must outlive this object.
Resources::Resources(const AssetPaths& paths) : paths_(paths) {}
Resources::~Resources() = default;

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path, std::string& error) {
    std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (!StaysInside(path)) {
        error = "\"" + key + "\" is not a path inside the asset folders";
        return nullptr;
    }
    std::string file = paths_.Resolve(path);
    if (file.empty()) {
        error = "no file " + key + " in the asset folders";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that didn't open shows here; an empty one gets through and fails in the parse below.
    if (!in) {
        error = "can't read " + file;
        return nullptr;
    }
    try {
        auto parsed = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text.str()));
        cache_[key] = parsed;
        return parsed;
    } catch (const nlohmann::json::exception& e) {
        error = file + ": " + e.what();
        return nullptr;
    }
}

std::shared_ptr<const nlohmann::json> Resources::LoadPrefab(std::string_view name, std::string& error,
                                                            Failure* failure) {
    std::string file = std::string(PREFABS) + std::string(name) + ".json";
    std::shared_ptr<const nlohmann::json> description;
    if (auto it = cache_.find(file); it != cache_.end()) {
        description = it->second;
    } else if (name.starts_with(SPRITES) && name.size() > SPRITES.size() && StaysInside(name) &&
               paths_.Resolve(file).empty()) {
        // "sprites/ui/star" without a file becomes an object named "star" with picture "ui/star".
        // It is cached under the file's name, so a file added later isn't picked up by this
        // Resources.
        std::string picture(name.substr(SPRITES.size()));
        nlohmann::json sprite = {{"name", PrefabBuilder::NameOf(picture)}, {"sprite", {{SPRITE_PICTURE_FIELD, picture}}}};
        description = std::make_shared<const nlohmann::json>(std::move(sprite));
        cache_[file] = description;
    } else {
        description = LoadJson(file, error);
    }
    if (!description) {
        // Also covers a file that is there but can't be read or parsed; `error` tells which.
        if (failure) *failure = Failure::NotFound;
        return nullptr;
    }
    // Checked on every load: the JSON cache keeps what the file holds, object or not.
    if (!description->is_object()) {
        if (failure) *failure = Failure::NotAnObject;
        error = file + ": a prefab is one JSON object { ... }";
        return nullptr;
    }
    return description;
}

SceneObject* Resources::TryInstantiate(std::string_view path, SceneObject* parent, std::string& error,
                                       Failure* failure) {
    if (!path.starts_with(PREFABS)) {
        if (failure) *failure = Failure::NotFound;
        error = "can't instantiate \"" + std::string(path) + "\": prefab paths start with \"prefabs/\"";
        return nullptr;
    }
    // "prefabs/shapes/square" gives the name "shapes/square" and, unless the description sets
    // another, an object called "square".
    std::string_view name = path.substr(PREFABS.size());
    std::string why;
    auto description = LoadPrefab(name, why, failure);
    if (!description) {
        error = "can't load prefab " + std::string(path) + ": " + why;
        return nullptr;
    }
    return Build(*description, std::string(path), PrefabBuilder::NameOf(name), parent, error);
}

SceneObject* Resources::Instantiate(std::string_view path, SceneObject* parent) {
    std::string error;
    SceneObject* object = TryInstantiate(path, parent, error);
    if (!object) Log::Error(error);
    return object;
}

SceneObject* Resources::Instantiate(const PrefabRef& prefab, SceneObject* parent) {
    if (prefab.IsEmpty()) {
        Log::Error("can't instantiate an empty prefab template");
        return nullptr;
    }
    // A named template goes back through its path, and so through the cache; an inline one already
    // holds its JSON and skips loading.
    if (!prefab.Description()) return Instantiate(prefab.Label(), parent);
    std::string error;
    SceneObject* object = Build(*prefab.Description(), prefab.Label(), "object", parent, error);
    if (!object) Log::Error(error);
    return object;
}

SceneObject* Resources::Build(const nlohmann::json& description, const std::string& label,
                              const std::string& defaultName, SceneObject* parent, std::string& error) {
    // The parent's scene comes first, so a child never lands in a scene other than its parent's;
    // the engine's is used only for new roots.
    Scene* scene = parent ? &parent->GetScene() : Engine::HasCurrent() ? &Engine::Current().GetScene() : nullptr;
    if (!scene) {
        error = "can't instantiate " + label + ": no parent and no engine scene to put it in";
        return nullptr;
    }
    return PrefabBuilder(*this, *scene).Build(description, label, defaultName, parent);
}

}  // namespace stackora
