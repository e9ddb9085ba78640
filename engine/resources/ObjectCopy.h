#pragma once
// Copies of scene objects that exist already (prefabs make objects from files).
//
// A copy has the original's name, layer, active flag and local placement, its
// components and its children, all over again. Components are copied by their
// class's copy constructor, through the component registry: settings and state as
// they are now, but nothing of their place in the scene (Awake runs on the finished
// copy, Start later, as for any new object). The engine's components copy their
// settings: a body its type, mass and motion, not its Box2D body; a sound source its
// clip, silent. Reference fields the registry knows (FIELD) that point into the
// original tree are pointed at the copies; other references, pointers and callbacks
// a component holds are copied as they are.
//
// A component of a class the registry doesn't know, or one that can't be copied,
// is left out with one log line; references to it read as null in the copy.

namespace stackora {

class SceneObject;

// A copy of `original` and its subtree at the end of `parent`'s children (a new root
// when null). The scene owns it: the pointer is good until it is destroyed.
SceneObject* CopyObject(const SceneObject& original, SceneObject* parent);

}  // namespace stackora
