/*
 * Turns JSON values into typed C++ fields. Each Read checks the value's kind and range first and
 * assigns the field only when it is good; otherwise it leaves a reason in the context. Plain
 * values are stored at once, while references are only parsed at once and looked up by work queued
 * with AfterBuild, since the object they name may not exist yet. That work writes straight into
 * the field, so the field must stay at its address until the queue has run.
 */
#include "engine/resources/FieldTraits.h"

#include <climits>
#include <cmath>
#include <limits>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ObjectReference.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {

// Entries the list doesn't supply keep what the caller put in `out`, so callers preset their
// defaults. A bad item can leave `out` half written, which is why callers pass a local array and
// not the field itself.
bool ReadFloats(const Json& value, float* out, size_t minCount, size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    for (size_t i = 0; i < value.size(); ++i) {
        auto number = FiniteFloat(value[i]);
        if (!number) return false;
        out[i] = *number;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHexColor(const std::string& text, Color& out) {
    // Nine or seven characters mean whole pairs after the '#', so text[i + 1] below stays in
    // range.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0; with no fourth pair, alpha
        // keeps its preset 1.
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// For messages only: a wanted class may be a C++ base that was never registered and so has no name
// to show.
std::string TypeLabel(std::type_index type) {
    const ComponentType* registered = ComponentRegistry::Global().Find(type);
    return registered ? registered->name : "component of the wanted class";
}

// Checks the form of the text only. Whether the named object exists is found out by the queued
// work.
bool ParseReference(const Json& value, ObjectReference& out, FieldContext& context) {
    if (!value.is_string()) return context.Fail("expected a reference such as \"@child/name\"");
    std::string error;
    if (!ObjectReference::Parse(value.get_ref<const std::string&>(), out, error)) return context.Fail(error);
    return true;
}

}  // namespace

std::optional<float> FiniteFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    // Through double: a double beyond float's range has no float value to convert to.
    const double number = value.get<double>();
    // 1e39 is finite as a double but above float's limit of about 3.4e38, so it gives empty.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

bool FieldTraits<bool>::Read(const Json& value, bool& out, FieldContext& context) {
    if (!value.is_boolean()) return context.Fail("expected true or false");
    out = value.get<bool>();
    return true;
}

bool FieldTraits<int>::Read(const Json& value, int& out, FieldContext& context) {
    // Must come before the signed case: is_number_integer is true for unsigned values too, and
    // 18446744073709551615 read as int64_t would become -1 and pass the range test there.
    if (value.is_number_unsigned()) {
        auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(INT_MAX)) return context.Fail("the number is too large");
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        if (number < INT_MIN || number > INT_MAX) return context.Fail("the number is too large");
        out = static_cast<int>(number);
        return true;
    }
    // 3.0 is a whole number too.
    if (value.is_number_float()) {
        double number = value.get<double>();
        // The range test keeps the cast defined, and it also stops infinity, which equals its own
        // floor. 2.5 fails the floor test.
        if (std::floor(number) == number && number >= INT_MIN && number <= INT_MAX) {
            out = static_cast<int>(number);
            return true;
        }
    }
    return context.Fail("expected a whole number");
}

bool FieldTraits<float>::Read(const Json& value, float& out, FieldContext& context) {
    if (!value.is_number()) return context.Fail("expected a number");
    auto number = FiniteFloat(value);
    if (!number) return context.Fail("the number is out of range");
    out = *number;
    return true;
}

bool FieldTraits<std::string>::Read(const Json& value, std::string& out, FieldContext& context) {
    if (!value.is_string()) return context.Fail("expected a text in quotes");
    out = value.get<std::string>();
    return true;
}

bool FieldTraits<Vec2>::Read(const Json& value, Vec2& out, FieldContext& context) {
    float v[2] = {0, 0};
    if (!ReadFloats(value, v, 2, 2)) return context.Fail("expected [x, y]");
    out = {v[0], v[1]};
    return true;
}

bool FieldTraits<Vec3>::Read(const Json& value, Vec3& out, FieldContext& context) {
    float v[3] = {0, 0, 0};
    // Two numbers are enough: [4, 5] becomes (4, 5, 0).
    if (!ReadFloats(value, v, 2, 3)) return context.Fail("expected [x, y, z]");
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldTraits<Color>::Read(const Json& value, Color& out, FieldContext& context) {
    const char* expected = "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1";
    if (value.is_string()) {
        Color parsed;
        if (!ParseHexColor(value.get_ref<const std::string&>(), parsed)) return context.Fail(expected);
        out = parsed;
        return true;
    }
    // Alpha is preset to 1, so [r, g, b] is opaque.
    float v[4] = {1, 1, 1, 1};
    if (!ReadFloats(value, v, 3, 4)) return context.Fail(expected);
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldTraits<Ref<SceneObject>>::Read(const Json& value, Ref<SceneObject>& out, FieldContext& context) {
    ObjectReference ref;
    if (!ParseReference(value, ref, context)) return false;
    if (!ref.typeName.empty())
        return context.Fail("\"" + ref.Text() + "\" names a component, but this field holds an object");
    // The work outlives this context, so it takes plain pointers to the object and root, and
    // reports failure by returning text instead of calling Fail.
    SceneObject* object = &context.Object();
    SceneObject* root = &context.PrefabRoot();
    context.AfterBuild([&out, ref, object, root]() -> std::string {
        SceneObject* target = ref.FindObject(*object, *root);
        if (!target) return "no object at \"" + ref.Text() + "\"";
        out = Ref<SceneObject>(target);
        return {};
    });
    return true;
}

bool ReadComponentReference(const Json& value, FieldContext& context, std::type_index wanted,
                            std::function<bool(Component&)> take) {
    ObjectReference ref;
    if (!ParseReference(value, ref, context)) return false;
    const ComponentType* named = nullptr;
    if (!ref.typeName.empty()) {
        // Looked up now and not in the queued work, so an unknown type name is refused as part of
        // reading the field.
        named = ComponentRegistry::Global().Find(ref.typeName);
        if (!named) return context.Fail("\"" + ref.Text() + "\" names an unknown component type");
    }
    SceneObject* object = &context.Object();
    SceneObject* root = &context.PrefabRoot();
    context.AfterBuild([ref, named, wanted, take = std::move(take), object, root]() -> std::string {
        SceneObject* target = ref.FindObject(*object, *root);
        if (!target) return "no object at \"" + ref.Text() + "\"";
        bool namedFound = false;
        for (const auto& component : target->Components()) {
            // isInstance accepts derived classes as well. Without a ":Type", each component on the
            // target is offered.
            if (named && !named->isInstance(*component)) continue;
            namedFound = true;
            // The first component that `take` accepts wins, so the order of Components() decides
            // between several that fit.
            if (take(*component)) return {};
        }
        if (namedFound) return "the " + ref.typeName + " at \"" + ref.Text() + "\" is not a " + TypeLabel(wanted);
        return "no " + (named ? named->name : TypeLabel(wanted)) + " on \"" + target->Path() + "\"";
    });
    return true;
}

bool FieldTraits<PrefabRef>::Read(const Json& value, PrefabRef& out, FieldContext& context) {
    if (value.is_object()) {
        // An inline description is stored as it stands; its keys are not checked here.
        out = PrefabRef::Inline(value);
        return true;
    }
    if (!value.is_string()) return context.Fail("expected a prefab name such as \"shapes/square\" or an object");
    const auto& name = value.get_ref<const std::string&>();
    // Found and parsed now, so a typo shows when the holder loads, not mid-game.
    std::string error;
    // Loaded only as a check: the result is dropped and just the name is kept.
    if (!context.GetResources().LoadPrefab(name, error)) return context.Fail(error);
    out = PrefabRef::Named(name);
    return true;
}

}  // namespace stackora
