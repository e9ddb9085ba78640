#pragma once
// Every component the prefab loader can create, by type name: a factory, the
// per-frame hooks the class overrides, and the fields a prefab may fill.
// A class declares itself next to its member definitions (in its .cpp, so the
// declaration is linked whenever the class is):
//
//   STACKORA_COMPONENT(LoseState, WKGameState, FIELD(scoreLabel), FIELD(bestScoreLabel));
//
// The base is the nearest registered base class (or Component); its fields are
// fillable on the derived type too.
//
// Copies of objects (ObjectCopy.h) copy a registered component with its class's copy
// constructor whenever the class has one. A class that holds what must not be
// shared defines its own or deletes it; so does one whose members only look
// copyable (a vector of unique_ptr fails to compile here otherwise).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/resources/CopyTargets.h"
#include "engine/resources/FieldTraits.h"
#include "engine/scene/Component.h"

namespace stackora {

struct FieldInfo {
    std::string name;
    // Reads `value` into the field of `component`; false when refused (see FieldContext::Fail).
    std::function<bool(Component& component, const Json& value, FieldContext& context)> read;
    // For reference fields: points the field of a copied component at the copies of its targets.
    std::function<void(Component& copy, const CopyTargets& targets)> retarget = {};
};

class ComponentType {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::optional<std::type_index> base;  // resolved when asked, so registration order does not matter
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    // A copy of a component of exactly this class; empty when the class can't be copied.
    std::function<std::unique_ptr<Component>(const Component&)> copy;
    std::function<bool(const Component&)> isInstance;    // this type or derived from it
    uint8_t hooks = 0;
    std::vector<FieldInfo> fields;

    const ComponentType* Base() const;
    // A field of this type or of one of its registered bases.
    const FieldInfo* FindField(std::string_view fieldName) const;
    // Every field of this type, then those of its registered bases.
    void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Global();

    // Refuses (with a log line) a name that is taken already; the first one stays.
    bool Register(ComponentType type);
    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;

private:
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::string, const ComponentType*> byName_;
    std::unordered_map<std::type_index, const ComponentType*> byType_;
};

// A field of `Self` (or one Self inherits) bound through FieldTraits of its C++ type.
template <class Self, class Owner, class Member>
FieldInfo MakeField(const char* name, Member Owner::*member) {
    static_assert(Bindable<Member>, "no FieldTraits<> for this field's type: specialise it to make the field fillable");
    FieldInfo field{name, [member](Component& component, const Json& value, FieldContext& context) {
                        return FieldTraits<Member>::Read(value, static_cast<Self&>(component).*member, context);
                    }};
    if constexpr (requires(Member& m, const CopyTargets& targets) { targets.Retarget(m); })
        field.retarget = [member](Component& copy, const CopyTargets& targets) {
            targets.Retarget(static_cast<Self&>(copy).*member);
        };
    return field;
}

// A value handed to one of Self's setters (for classes that keep their state private).
template <class Self, class Owner, class Arg>
FieldInfo MakeProperty(const char* name, void (Owner::*setter)(Arg)) {
    using Value = std::remove_cvref_t<Arg>;
    static_assert(Bindable<Value>, "no FieldTraits<> for this setter's argument type");
    return {name, [setter](Component& component, const Json& json, FieldContext& context) {
                Value value{};
                if (!FieldTraits<Value>::Read(json, value, context)) return false;
                (static_cast<Self&>(component).*setter)(std::move(value));
                return true;
            }};
}

template <class T, class Base>
ComponentType DescribeComponent(const char* name, std::vector<FieldInfo> fields) {
    static_assert(std::is_base_of_v<Component, Base> && std::is_base_of_v<Base, T>,
                  "the base must be Component or a component class T derives from");
    ComponentType type;
    type.name = name;
    type.type = typeid(T);
    if constexpr (!std::is_same_v<Base, Component>) type.base = typeid(Base);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>)
        type.copy = [](const Component& original) {
            return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(original)));
        };
    type.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    type.hooks = HooksOf<T>();
    type.fields = std::move(fields);
    return type;
}

// Registers at static initialisation.
struct ComponentRegistrar {
    explicit ComponentRegistrar(ComponentType type) { ComponentRegistry::Global().Register(std::move(type)); }
};

}  // namespace stackora

#define STACKORA_COMPONENT(Type, Base, ...)                                                       \
    [[maybe_unused]] static const ::stackora::ComponentRegistrar stackoraComponentRegistrar_##Type{ \
        ::stackora::DescribeComponent<Type, Base>(#Type, [] {                                     \
            using Self [[maybe_unused]] = Type;                                                   \
            return std::vector<::stackora::FieldInfo>{__VA_ARGS__};                               \
        }())}

// Only inside STACKORA_COMPONENT: a member the loader may fill, under its own name.
#define FIELD(member) ::stackora::MakeField<Self>(#member, &Self::member)
// Only inside STACKORA_COMPONENT: a prefab field handed to a setter (values, not references).
#define PROPERTY(name, setter) ::stackora::MakeProperty<Self>(name, &Self::setter)
