#pragma once
// A reference written in a prefab: "@path" from the object carrying the field
// ("@." is that object, ".." goes up), "@/path" from the prefab's root, and an
// optional ":Type" that picks a component ("@panel/score:TextLabel").

#include <string>
#include <string_view>

namespace stackora {

class SceneObject;

struct ObjectReference {
    bool fromRoot = false;
    std::string path;      // names separated by '/'; "." and ".." allowed
    std::string typeName;  // after ':', or empty

    // False, with `error`, for text that is not a reference.
    static bool Parse(std::string_view text, ObjectReference& out, std::string& error);
    // The object it names, seen from `object` in the prefab rooted at `root`; null if none.
    SceneObject* FindObject(SceneObject& object, SceneObject& root) const;
    // As written, for log lines.
    std::string Text() const;
};

}  // namespace stackora
