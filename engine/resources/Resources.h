#pragma once
// Resource loading by path. Prefabs: "prefabs/NAME" is assets/prefabs/NAME.json,
// a tree of objects with their components (schema in docs/prefabs.md), parsed
// once and cached. "prefabs/sprites/NAME" without a file of its own is one object
// carrying the picture "NAME". Nothing here throws: failures are log lines.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/AssetPaths.h"
#include "engine/resources/PrefabRef.h"

namespace stackora {

class SceneObject;

class Resources {
public:
    explicit Resources(const AssetPaths& paths);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const AssetPaths& Paths() const { return paths_; }

    // A new object tree from "prefabs/NAME", under `parent` (or a new root of the
    // engine's scene), at the parent's origin with no rotation. Every field and
    // reference is set before any Awake runs. Null, with one log line, when the
    // prefab can't be loaded; a bad part of a prefab is logged and left out.
    SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const PrefabRef& prefab, SceneObject* parent = nullptr);
    // Why TryInstantiate made nothing: no such prefab (or it can't be read), or a
    // resource that is there but describes no object.
    enum class Failure { NotFound, NotAnObject };
    // As Instantiate, but a prefab that can't be loaded is told in `error` (and, when
    // asked, `failure`) instead of the log, for callers that word their own lines.
    SceneObject* TryInstantiate(std::string_view path, SceneObject* parent, std::string& error,
                                Failure* failure = nullptr);

    // The description of the prefab NAME (under prefabs/, without ".json"), or null with `error`.
    std::shared_ptr<const nlohmann::json> LoadPrefab(std::string_view name, std::string& error,
                                                     Failure* failure = nullptr);
    // Any JSON file of the asset folders, e.g. "materials/ice.json"; null with `error`.
    std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path, std::string& error);

private:
    SceneObject* Build(const nlohmann::json& description, const std::string& label, const std::string& defaultName,
                       SceneObject* parent, std::string& error);

    const AssetPaths& paths_;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> cache_;
};

}  // namespace stackora
