#pragma once
// Visits the components of type T on every descendant of an object, depth first
// (each child's own components, then its children), the object itself excluded.

#include "engine/scene/SceneObject.h"

namespace stackora {

template <class T, class Fn>
void ForEachDescendant(const SceneObject& object, Fn&& visit) {
    for (size_t i = 0; i < object.Children().size(); ++i) {
        SceneObject& child = *object.Children()[i];
        for (T* component : child.GetComponents<T>()) visit(*component);
        ForEachDescendant<T>(child, visit);
    }
}

}  // namespace stackora
