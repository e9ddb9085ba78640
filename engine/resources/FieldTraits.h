#pragma once
// How a prefab value becomes a C++ field, by the field's type. A module makes its
// own type fillable by specialising FieldTraits (see docs/prefabs.md):
//
//   template <> struct FieldTraits<MyType> {
//       static bool Read(const Json& value, MyType& out, FieldContext& context);
//   };
//
// Read assigns `out` only when the value is good; otherwise it returns
// context.Fail("why"). References resolve after the whole tree is built.

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/resources/EnumNames.h"
#include "engine/resources/FieldContext.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

using Json = nlohmann::json;

class SceneObject;

template <class T>
struct FieldTraits {};

// A JSON number as a float, when a float holds it (finite, within float's range);
// empty otherwise, so no position, size or property is ever infinite or not a number.
std::optional<float> FiniteFloat(const Json& value);

template <class T>
concept Bindable = requires(const Json& value, T& out, FieldContext& context) {
    { FieldTraits<T>::Read(value, out, context) } -> std::same_as<bool>;
};

template <> struct FieldTraits<bool> { static bool Read(const Json& value, bool& out, FieldContext& context); };
template <> struct FieldTraits<int> { static bool Read(const Json& value, int& out, FieldContext& context); };
template <> struct FieldTraits<float> { static bool Read(const Json& value, float& out, FieldContext& context); };
template <> struct FieldTraits<std::string> {
    static bool Read(const Json& value, std::string& out, FieldContext& context);
};
// [x, y]
template <> struct FieldTraits<Vec2> { static bool Read(const Json& value, Vec2& out, FieldContext& context); };
// [x, y, z]; [x, y] leaves z at 0.
template <> struct FieldTraits<Vec3> { static bool Read(const Json& value, Vec3& out, FieldContext& context); };
// "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] from 0 to 1.
template <> struct FieldTraits<Color> { static bool Read(const Json& value, Color& out, FieldContext& context); };
// "@path"; a ":Type" suffix is refused (an object is not a component).
template <> struct FieldTraits<Ref<SceneObject>> {
    static bool Read(const Json& value, Ref<SceneObject>& out, FieldContext& context);
};
// A prefab name under prefabs/ (checked now, instantiated later), or an inline description.
template <> struct FieldTraits<PrefabRef> {
    static bool Read(const Json& value, PrefabRef& out, FieldContext& context);
};

// Enumerations declared with STACKORA_ENUM, by name.
template <NamedEnum E>
struct FieldTraits<E> {
    static bool Read(const Json& value, E& out, FieldContext& context) {
        if (!value.is_string()) return context.Fail("expected the name of a value (" + EnumNameList<E>() + ")");
        const auto& text = value.get_ref<const std::string&>();
        if (auto found = EnumFromName<E>(text)) {
            out = *found;
            return true;
        }
        return context.Fail("unknown value \"" + text + "\" (one of " + EnumNameList<E>() + ")");
    }
};

// Binds a component reference after the tree is built: `take` is offered each
// candidate component in order and returns true when it is of the wanted class.
bool ReadComponentReference(const Json& value, FieldContext& context, std::type_index wanted,
                            std::function<bool(Component&)> take);

// "@path" takes the first T on that object; "@path:Type" the first component of that registered type.
template <class T>
    requires std::is_base_of_v<Component, T>
struct FieldTraits<Ref<T>> {
    static bool Read(const Json& value, Ref<T>& out, FieldContext& context) {
        return ReadComponentReference(value, context, typeid(T), [&out](Component& candidate) {
            T* typed = dynamic_cast<T*>(&candidate);
            if (typed) out = Ref<T>(typed);
            return typed != nullptr;
        });
    }
};

// A list of any fillable type. A bad item is reported and left at its default;
// the other items are kept, so indices stay as written.
template <Bindable E>
struct FieldTraits<std::vector<E>> {
    static bool Read(const Json& value, std::vector<E>& out, FieldContext& context) {
        if (!value.is_array()) return context.Fail("expected a list [ ... ]");
        // Sized once: references resolve into these items after the build.
        out.assign(value.size(), E{});
        bool allGood = true;
        for (size_t i = 0; i < value.size(); ++i) {
            FieldContext::ItemScope item(context, i);
            if constexpr (std::is_same_v<E, bool>) {
                bool flag = false;
                if (FieldTraits<bool>::Read(value[i], flag, context)) out[i] = flag;
                else allGood = false;
            } else if (!FieldTraits<E>::Read(value[i], out[i], context)) {
                allGood = false;
            }
        }
        return allGood;
    }
};

}  // namespace stackora
