/*
 * Builds scene objects from prefab JSON. Build makes the root through BuildObject, which creates
 * an object and hands it to Apply; Apply writes the node's keys onto it and goes back to
 * BuildObject for children, or to itself for a nested prefab. Reading fields may queue reference
 * lookups in pending_, which Build runs once the tree is complete and before components awake. Bad
 * input costs a warning and the value or entry concerned, while the rest is still built. The
 * labels in expanding_ show which prefabs are being expanded, so that one can't contain itself.
 */
#include "engine/resources/PrefabBuilder.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace stackora {

namespace {

constexpr int MAX_LAYER = 31;
// Limits both the prefabs open at once in Apply and the depth LayerOf follows.
constexpr int MAX_NESTING = 16;

// Keys that add a built-in component, in the order they are added.
struct Shorthand {
    std::string_view key;
    const char* type;
};
// Apply walks this table and not the JSON, so the order of keys in a prefab has no effect: a body
// is added before a collider even if written after it.
constexpr Shorthand SHORTHANDS[] = {
    {"sprite", "SpriteRenderer"}, {"text", "TextLabel"},          {"camera", "Camera"},
    {"body", "Rigidbody2D"},      {"collider", "PolygonCollider2D"}, {"trail", "TrailRenderer"},
    {"audio", "AudioSource"},
};
// Used only to spot unknown keys. A key newly handled in Apply must be added here too, or each use
// of it is warned about.
constexpr std::string_view OBJECT_KEYS[] = {"name",  "active", "layer",    "position",   "rotation",
                                            "euler", "scale",  "children", "components", "prefab"};

bool IsObjectKey(std::string_view key) {
    if (std::find(std::begin(OBJECT_KEYS), std::end(OBJECT_KEYS), key) != std::end(OBJECT_KEYS)) return true;
    return std::any_of(std::begin(SHORTHANDS), std::end(SHORTHANDS), [&](const Shorthand& s) { return s.key == key; });
}

std::optional<int> ValidLayer(const Json& node) {
    auto it = node.find("layer");
    if (it == node.end() || !it->is_number_integer()) return std::nullopt;
    auto layer = it->get<int64_t>();
    if (layer < 0 || layer > MAX_LAYER) return std::nullopt;
    return static_cast<int>(layer);
}

// The fallback covers a trait that returns false without having called Fail.
std::string FailureOf(const FieldContext& context) {
    return context.Failure().empty() ? context.Where() + ": bad value" : context.Failure();
}

}  // namespace

// "shapes/square" gives "square"; a name without a slash is returned whole.
std::string PrefabBuilder::NameOf(std::string_view prefabName) {
    size_t slash = prefabName.rfind('/');
    return std::string(slash == std::string_view::npos ? prefabName : prefabName.substr(slash + 1));
}

SceneObject* PrefabBuilder::Build(const Json& description, const std::string& label, const std::string& defaultName,
                                  SceneObject* parent) {
    // Takes up one level of MAX_NESTING, and is compared with the "prefabs/NAME" labels that Apply
    // forms for nested prefabs.
    expanding_.push_back(label);
    SceneObject* root = BuildObject(description, parent, nullptr, parent ? parent->Layer() : 0, label, defaultName);
    // Code places what it instantiates: at the parent's origin, unturned.
    root->transform.SetLocalPosition({0, 0, 0});
    // Replaces whatever position and rotation the description gave the root; its scale is kept.
    root->transform.SetLocalEulerAngles({0, 0, 0});
    // Must run before AwakeComponents, so that Awake finds the reference fields filled in.
    ResolvePending();
    scene_.AwakeComponents(*root);
    return root;
}

// A null `root` means the new object is itself the root that "@/path" references start from.
SceneObject* PrefabBuilder::BuildObject(const Json& node, SceneObject* parent, SceneObject* root, int parentLayer,
                                        const std::string& document, const std::string& defaultName) {
    // Named from the start, so log lines about a nested prefab name it already.
    auto name = node.find("name");
    SceneObject* object = scene_.CreateObject(
        name != node.end() && name->is_string() ? name->get<std::string>() : defaultName, parent);
    // Set before Apply, which passes object.Layer() down to the children and sets no layer itself.
    object->SetLayer(LayerOf(node, parentLayer, 0));
    Apply(node, *object, root ? *root : *object, document);
    return object;
}

void PrefabBuilder::Apply(const Json& node, SceneObject& object, SceneObject& root, const std::string& document) {
    // A nested instance first; the keys of this node then override and add to it.
    if (auto it = node.find("prefab"); it != node.end()) {
        if (!it->is_string()) {
            Warn(document, object, "key \"prefab\": expected a prefab name such as \"ui/button\"");
        } else {
            const std::string& name = it->get_ref<const std::string&>();
            std::string label = "prefabs/" + name;
            std::string error;
            // If prefab a nests b and b nests a, the label of a is still in the list when b's node
            // is applied, so the chain ends there with a warning.
            if (std::find(expanding_.begin(), expanding_.end(), label) != expanding_.end() ||
                expanding_.size() >= MAX_NESTING) {
                Warn(document, object, "prefab " + label + " would contain itself; it is not nested again");
            } else if (auto nested = resources_.LoadPrefab(name, error)) {
                // The lowest-ranking name: a "name" in the nested prefab replaces it, and one in
                // this node replaces both.
                object.SetName(NameOf(name));
                expanding_.push_back(label);
                // The nested prefab's own references are relative to its own root.
                Apply(*nested, object, object, label);
                // Popped as soon as the nested prefab is done, so siblings may use the same prefab
                // again; only nesting inside itself is refused.
                expanding_.pop_back();
            } else {
                Warn(document, object, "can't load nested prefab " + label + ": " + error);
            }
        }
    }

    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string()) object.SetName(it->get<std::string>());
        else Warn(document, object, "key \"name\": expected a text in quotes");
    }
    // Only reports a bad layer; BuildObject has already chosen the one in use.
    if (node.contains("layer") && !ValidLayer(node))
        Warn(document, object, "key \"layer\": expected a whole number from 0 to 31; the parent's layer is used");
    ApplyTransform(node, object, root, document);
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean()) object.SetActive(it->get<bool>());
        else Warn(document, object, "key \"active\": expected true or false");
    }

    // Each entry creates a new component. One of the same type that came from the nested prefab is
    // not looked for or changed.
    for (const Shorthand& shorthand : SHORTHANDS) {
        auto it = node.find(shorthand.key);
        if (it == node.end()) continue;
        if (it->is_object()) AddComponent(*it, shorthand.type, object, root, document);
        else Warn(document, object, "key \"" + std::string(shorthand.key) + "\": expected an object of fields { ... }");
    }
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            Warn(document, object, "key \"components\": expected a list [ ... ]");
        } else {
            for (const Json& entry : *it) {
                // An entry that isn't an object gets end(), so the test below turns it away
                // together with one that has no "type".
                auto type = entry.is_object() ? entry.find("type") : entry.end();
                if (type != entry.end() && type->is_string())
                    AddComponent(entry, type->get<std::string>(), object, root, document);
                else
                    Warn(document, object, "a component is an object with a \"type\": " + entry.dump());
            }
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            Warn(document, object, "key \"children\": expected a list [ ... ]");
        } else {
            // Children share this node's root and document, so their "@/path" references start at
            // the same root and their warnings name the same prefab.
            for (const Json& child : *it) {
                if (child.is_object()) BuildObject(child, &object, &root, object.Layer(), document, "object");
                else Warn(document, object, "a child is an object { ... }: " + child.dump());
            }
        }
    }

    for (const auto& entry : node.items())
        if (!IsObjectKey(entry.key())) Warn(document, object, "unknown key \"" + entry.key() + "\"");
}

void PrefabBuilder::ApplyTransform(const Json& node, SceneObject& object, SceneObject& root,
                                   const std::string& document) {
    // True only when the key is present and good. A missing key is no error: it returns false
    // silently and the transform keeps what it had, perhaps from a nested prefab.
    auto read = [&](const char* key, auto& value) {
        auto it = node.find(key);
        if (it == node.end()) return false;
        FieldContext context(document, object, root, resources_, pending_, "", key);
        if (FieldTraits<std::decay_t<decltype(value)>>::Read(*it, value, context)) return true;
        Warn(document, object, FailureOf(context));
        return false;
    };
    Transform& transform = object.transform;
    Vec3 position;
    if (read("position", position)) transform.SetLocalPosition(position);
    Vec3 euler;
    if (read("euler", euler)) transform.SetLocalEulerAngles(euler);
    float rotation = 0;
    // Applied after "euler", so when both are given "rotation" is set last.
    if (read("rotation", rotation)) transform.SetLocalRotation(rotation);
    // A number scales uniformly; [x, y] leaves depth unscaled.
    if (auto it = node.find("scale"); it != node.end() && it->is_number()) {
        // 2 becomes (2, 2, 2).
        if (auto s = FiniteFloat(*it)) transform.SetLocalScale({*s, *s, *s});
        else Warn(document, object, "key \"scale\": the number is out of range");
    } else if (it != node.end() && it->is_array() && it->size() == 2) {
        // Read as Vec2 because the Vec3 trait would leave z at 0: [2, 3] must become (2, 3, 1).
        Vec2 scale;
        if (read("scale", scale)) transform.SetLocalScale({scale.x, scale.y, 1});
    } else {
        // Also reached when there is no "scale" key, in which case `read` does nothing.
        Vec3 scale;
        if (read("scale", scale)) transform.SetLocalScale(scale);
    }
}

void PrefabBuilder::AddComponent(const Json& entry, const std::string& typeName, SceneObject& object,
                                 SceneObject& root, const std::string& document) {
    const ComponentType* type = ComponentRegistry::Global().Find(typeName);
    if (!type) {
        Warn(document, object, "unknown component type \"" + typeName + "\"");
        return;
    }
    if (!type->create) {
        Warn(document, object, "component type " + typeName + " is abstract and can't be created");
        return;
    }
    // Attached before its fields are read, since queued references keep the address of the field
    // inside this very component.
    Component* component = object.AttachComponent(type->create(), type->hooks, false);
    for (const auto& item : entry.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        // "type" and "enabled" are handled before the field lookup, so a registered field with
        // either name could not be filled from a prefab.
        if (key == "type") continue;
        if (key == "enabled") {
            if (value.is_boolean()) component->SetEnabled(value.get<bool>());
            else Warn(document, object, "component " + typeName + ", key \"enabled\": expected true or false");
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) {
            Warn(document, object, "component " + typeName + " has no field \"" + key + "\"");
            continue;
        }
        // Tested after the lookup, so a misspelt key is reported even when its value is null.
        if (value.is_null()) continue;  // null keeps the class's own default
        FieldContext context(document, object, root, resources_, pending_, typeName, key);
        bool good;
        // A JSON exception costs just this field; the loop goes on with the next one.
        try {
            good = field->read(*component, value, context);
        } catch (const Json::exception& e) {  // a trait that asked the value for the wrong type
            // Fail keeps the first reason, so one recorded before the exception is the one logged.
            good = context.Fail(e.what());
        }
        if (!good) Warn(document, object, FailureOf(context));
    }
}

// The node's own layer wins, then the nested prefab's, then the parent's: under a parent on layer
// 2, a node without a layer whose prefab says 5 gets 5. This runs before Apply and doesn't use
// expanding_, so `depth` is what ends a prefab that contains itself.
int PrefabBuilder::LayerOf(const Json& node, int parentLayer, int depth) {
    if (auto layer = ValidLayer(node)) return *layer;
    auto it = node.find("prefab");
    if (it != node.end() && it->is_string() && depth < MAX_NESTING) {
        std::string ignored;  // Apply reports a nested prefab that can't be loaded
        if (auto nested = resources_.LoadPrefab(it->get_ref<const std::string&>(), ignored))
            return LayerOf(*nested, parentLayer, depth + 1);
    }
    return parentLayer;
}

// Work must not queue more work, as growing pending_ would break this loop. A lookup that fails is
// logged and leaves its field as it was.
void PrefabBuilder::ResolvePending() {
    for (auto& pending : pending_) {
        std::string error = pending.work();
        if (!error.empty()) Warn(pending.document, *pending.object, pending.where + ": " + error);
    }
    pending_.clear();
}

// `document` is the prefab the value was written in, so a mistake inside a nested prefab is logged
// under that prefab and not the outer one.
void PrefabBuilder::Warn(const std::string& document, const SceneObject& object, const std::string& message) {
    Log::Warning(document + ": object \"" + object.Path() + "\", " + message);
}

}  // namespace stackora
