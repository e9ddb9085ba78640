/*
 * Duplicates an object with its children and components in three steps. CopyTree builds the new
 * objects from the top down, noting in `targets` which copy stands for which original and in
 * `copied` the components it made. CopyObject then redirects their reference fields, which has to
 * wait for the full map, since a reference may point at a part copied later. AwakeComponents comes
 * last, so it runs on components whose references are already redirected.
 */
#include "engine/resources/ObjectCopy.h"

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/CopyTargets.h"
#include "engine/scene/Scene.h"

namespace stackora {

namespace {

struct CopiedComponent {
    Component* copy;
    const ComponentType* type;
};

SceneObject* CopyTree(const SceneObject& original, SceneObject* parent, CopyTargets& targets,
                      std::vector<CopiedComponent>& copied) {
    // Listed before the copy exists: it may be going under the original itself.
    std::vector<const SceneObject*> children;
    // Without the list, copying A under A would meet the new copy among A's own children.
    for (const auto& child : original.Children()) children.push_back(child.get());

    SceneObject* copy = original.GetScene().CreateObject(original.Name(), parent);
    targets.Add(original, copy);
    copy->SetLayer(original.Layer());
    copy->transform.SetLocalPosition(original.transform.GetLocalPosition());
    copy->transform.SetLocalEulerAngles(original.transform.GetLocalEulerAngles());
    copy->transform.SetLocalScale(original.transform.GetLocalScale());
    for (const auto& component : original.Components()) {
        // typeid of the dereferenced component gives its actual class. A registered base isn't
        // enough: its copy function would build only the base part.
        const ComponentType* type = ComponentRegistry::Global().Find(std::type_index(typeid(*component)));
        if (!type || !type->copy) {
            std::string what = type ? "component " + type->name : "a component of a class the registry doesn't know";
            Log::Warning(original.Path() + ": " + what + " can't be copied; the copy is made without it");
            // The null entry makes references to this component empty in the copied tree; with no
            // entry they would keep pointing at the original.
            targets.Add(*component, nullptr);
            continue;
        }
        Component* made = copy->AttachComponent(type->copy(*component), type->hooks, false);
        targets.Add(*component, made);
        copied.push_back({made, type});
    }
    for (const SceneObject* child : children) CopyTree(*child, copy, targets, copied);
    copy->SetActive(original.ActiveSelf());
    return copy;
}

}  // namespace

SceneObject* CopyObject(const SceneObject& original, SceneObject* parent) {
    CopyTargets targets;
    std::vector<CopiedComponent> copied;
    SceneObject* copy = CopyTree(original, parent, targets, copied);
    for (const CopiedComponent& c : copied)
        c.type->ForEachField([&](const FieldInfo& field) {
            if (field.retarget) field.retarget(*c.copy, targets);
        });
    copy->GetScene().AwakeComponents(*copy);
    return copy;
}

}  // namespace stackora
