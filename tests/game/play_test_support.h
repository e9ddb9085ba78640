#pragma once
// Helpers for play tests: put a chosen template in the hand.

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Scene.h"
#include "game_fixture.h"

namespace stackora::testing {

// Replaces the shapes in hand and in preview by copies of `name`, and makes every
// later shape one too.
inline void UseOnlyShape(PlayState& play, const std::string& name) {
    PrefabRef ref = PrefabRef::Named(name);
    for (auto* list : {&play.goodShapes, &play.badShapes, &play.balkShapes, &play.dangerShapes, &play.trailerShapes,
                       &play.tutorialFigures})
        list->assign(list == &play.tutorialFigures ? 0 : 1, ref);
    for (ShapeController* s : {play.spawnedShape.Get(), play.nextShape.Get()})
        if (s) play.GetScene().Destroy(&s->Object());
    play.spawnedShape = nullptr;
    play.nextShape = nullptr;
    play.InitNextShape(false);
    play.MoveShapeFromNextToHand(false);
}

}  // namespace stackora::testing
