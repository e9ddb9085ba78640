#pragma once
// Turns one prefab description into a tree of scene objects: objects and their
// transforms first, with components created and their plain fields filled on the
// way; then references, once every object exists; then Awake on the whole tree.
// One builder per instantiation, so an Awake may instantiate again.

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/FieldTraits.h"

namespace stackora {

class Resources;
class Scene;
class SceneObject;

class PrefabBuilder {
public:
    PrefabBuilder(Resources& resources, Scene& scene) : resources_(resources), scene_(scene) {}

    // `label` names the prefab in log lines; the root is named `defaultName` unless
    // the description names it.
    SceneObject* Build(const Json& description, const std::string& label, const std::string& defaultName,
                       SceneObject* parent);
    // The name an instance of a prefab gets unless it names itself: "shapes/square" -> "square".
    static std::string NameOf(std::string_view prefabName);

private:
    SceneObject* BuildObject(const Json& node, SceneObject* parent, SceneObject* root, int parentLayer,
                             const std::string& document, const std::string& defaultName);
    // Applies one description to an existing object: a nested "prefab" first, then its own keys.
    void Apply(const Json& node, SceneObject& object, SceneObject& root, const std::string& document);
    void ApplyTransform(const Json& node, SceneObject& object, SceneObject& root, const std::string& document);
    void AddComponent(const Json& entry, const std::string& typeName, SceneObject& object, SceneObject& root,
                      const std::string& document);
    // The layer an object gets: its own, else that of the prefab it instantiates, else its parent's.
    int LayerOf(const Json& node, int parentLayer, int depth);
    void ResolvePending();
    void Warn(const std::string& document, const SceneObject& object, const std::string& message);

    Resources& resources_;
    Scene& scene_;
    std::vector<std::string> expanding_;  // nested prefabs being built, innermost last (stops cycles)
    std::vector<FieldContext::PendingWork> pending_;
};

}  // namespace stackora
