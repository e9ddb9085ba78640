/*
 * Splits the text of a prefab reference into start point, path and component type, then looks the
 * path up from the right object.
 */
#include "engine/resources/ObjectReference.h"

#include "engine/scene/SceneObject.h"

namespace stackora {

// "@/hud/score:TextLabel" loses '@', then '/' (fromRoot), then is cut at the colon: typeName
// "TextLabel", path "hud/score". `out` is written only on success.
bool ObjectReference::Parse(std::string_view text, ObjectReference& out, std::string& error) {
    if (text.empty() || text.front() != '@') {
        error = "expected a reference such as \"@child/name\", got \"" + std::string(text) + "\"";
        return false;
    }
    text.remove_prefix(1);
    ObjectReference ref;
    if (!text.empty() && text.front() == '/') {
        ref.fromRoot = true;
        text.remove_prefix(1);
    }
    // Object names never hold ':', so the last one starts the type.
    size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        ref.typeName = std::string(text.substr(colon + 1));
        text = text.substr(0, colon);
        if (ref.typeName.empty()) {
            error = "a reference ends with ':' but names no component type";
            return false;
        }
    }
    ref.path = std::string(text);
    // "@:TextLabel" ends up here as well, since a type alone doesn't say which object.
    if (ref.path.empty() && !ref.fromRoot) {
        error = "an empty reference (write \"@.\" for the object itself, \"@/\" for the prefab's root)";
        return false;
    }
    out = std::move(ref);
    return true;
}

SceneObject* ObjectReference::FindObject(SceneObject& object, SceneObject& root) const {
    return (fromRoot ? root : object).FindChild(path);
}

// Puts the parts back in the order Parse takes them off.
std::string ObjectReference::Text() const {
    std::string text = fromRoot ? "@/" + path : "@" + path;
    if (!typeName.empty()) text += ":" + typeName;
    return text;
}

}  // namespace stackora
