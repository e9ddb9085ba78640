#pragma once
// The catalogue of character shapes: those unlocked by conditions (entry 0 stands
// for "no character" and is never drawn as a shape) and those bought with coins.

#include <string>
#include <vector>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"

namespace stackora {

class Shapes : public Component {
public:
    static Shapes* GetInstantce();
    void Awake() override;
    void OnDestroy() override;

    // A random character: half the time a free one (never entry 0), else a paid one.
    const PrefabRef& GetRandomSpecialShape() const;
    // The selected character's template, or the "no character" icon.
    const PrefabRef& GetCurrentShape() const;
    // The picture of a character's template, for buttons and icons.
    std::string GetIconSpriteOfShape(int number, bool paid) const;

    std::vector<PrefabRef> specialShapes;
    std::vector<PrefabRef> specialShapesPaid;
    PrefabRef noneIcon;

private:
    static inline Shapes* g_instance = nullptr;
};

}  // namespace stackora
