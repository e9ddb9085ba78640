/*
 * Works out a button's x from the measured width of the text beside it.
 */
#include "game/menus/StarsShopButtonPlace.h"

#include "engine/render/TextLabel.h"
#include "engine/scene/Transform.h"

namespace stackora {

void PlaceLeftOfCount(Transform& button, const TextLabel& count, float gap) {
    const Transform* counter = count.GetTransform().GetParent();
    float counterX = counter ? counter->GetLocalPosition().x : 0;
    // With the counter at 300 and a count at 40 that is 90 wide, left is 250; a gap of 20 puts the
    // button at 230.
    float left = counterX + count.GetTransform().GetLocalPosition().x - count.GetPreferredWidth();
    Vec3 p = button.GetLocalPosition();
    button.SetLocalPosition({left - gap, p.y, p.z});
}

}  // namespace stackora
