#pragma once
// What a FieldTraits<T>::Read sees besides the value: the object being built, the
// prefab's root (for references), the resources (for asset kinds), and the place
// to say why a value was refused. The loader turns a refusal into one log line
// naming the object, the component and the field.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stackora {

class SceneObject;
class Resources;

class FieldContext {
public:
    // Work that needs the whole tree (references): it returns "" when done, or why not.
    using Deferred = std::function<std::string()>;
    struct PendingWork {
        std::string document;  // the prefab the value was written in
        SceneObject* object;
        std::string where;     // "component Foo, field \"bar[2]\"", for the log line
        Deferred work;
    };

    // `component` empty: the value is one of the object's own keys (position, scale, ...).
    FieldContext(std::string document, SceneObject& object, SceneObject& prefabRoot, Resources& resources,
                 std::vector<PendingWork>& pending, std::string component, std::string field);

    SceneObject& Object() const { return object_; }
    SceneObject& PrefabRoot() const { return prefabRoot_; }
    Resources& GetResources() const { return resources_; }

    // Records why the value was refused (the first reason counts) and returns false,
    // so a trait can `return context.Fail("expected a number");`.
    bool Fail(std::string message);
    const std::string& Failure() const { return failure_; }
    // "component Foo, field \"bar[2]\"" (or "key \"position\"" for an object's own keys).
    std::string Where() const;

    // Runs `work` once the whole prefab is built, before any Awake.
    void AfterBuild(Deferred work);

    // While it lives, messages name item `index` of a list ("shapes[2]").
    class ItemScope {
    public:
        ItemScope(FieldContext& context, size_t index);
        ~ItemScope();
        ItemScope(const ItemScope&) = delete;
        ItemScope& operator=(const ItemScope&) = delete;

    private:
        FieldContext& context_;
        size_t length_;
    };

private:
    std::string document_;
    SceneObject& object_;
    SceneObject& prefabRoot_;
    Resources& resources_;
    std::vector<PendingWork>& pending_;
    std::string component_;
    std::string field_;
    std::string failure_;
};

}  // namespace stackora
