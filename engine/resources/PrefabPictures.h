#pragma once
// The pictures a prefab draws, each with the scale it is drawn at relative to the
// prefab's root (the objects' scales multiplied down the tree), nested prefabs
// included, and the pictures its components name (a night look, a pressed look).
// What a screen needs rasterised before it first shows.

#include <string>
#include <string_view>
#include <vector>

namespace stackora {

class Resources;

struct PrefabPicture {
    std::string name;  // e.g. "ui/button"
    float scale = 1;
};

// Empty when the prefab can't be loaded (nothing is logged: this is only a head start).
std::vector<PrefabPicture> PicturesOfPrefab(Resources& resources, std::string_view prefab);

}  // namespace stackora
