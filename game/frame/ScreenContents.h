#pragma once
// What scripts and state dumps see of the screens: the stack by class name, and the
// top state's GUI objects with where they are in window pixels (origin at the top-left
// corner, y down: as a screenshot reads), mapped through the GUI camera.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace stackora {

class Component;
class WKGuiObject;

struct GuiObjectInfo {
    std::string name;       // the scene object's
    std::string className;  // the component's registered type name
    // Active in the hierarchy and showing something: a picture or text under it that
    // is not fully transparent (or it has none to show).
    bool visible = false;
    bool enabled = false;
    bool inputEnabled = false;
    // Switched off by a scrolling screen only because it is scrolled under its bands.
    bool scrolledAway = false;
    std::optional<Rect> hitBox;  // window pixels (yMin is the top edge)
    Vec2 centre;                 // the object's world position in window pixels
    float depth = 0;             // its world z (smaller is nearer)
};

// The registered type name of a component's class, or `fallback` for an unregistered one.
std::string ClassNameOf(const Component& component, const std::string& fallback = "Component");
// The states' class names from the bottom of the stack to the top; empty without a state manager.
std::vector<std::string> StateClassNames();
// The top state's class name; empty when there is no state.
std::string TopStateClassName();
// The top state's GUI objects in the order it offers them touches.
std::vector<GuiObjectInfo> TopStateGui();
// One phrase for error lines: `the top state is PlayState, showing boosters_button, pause`.
std::string DescribeTopState();

}  // namespace stackora
