// MainMenuState: the characters button, painted for the current character.

#include "engine/app/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/frame/WKUtils.h"
#include "game/gameplay/ShapeController.h"
#include "game/gameplay/Shapes.h"
#include "game/gui/PictureFit.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/menus/MainMenuState.h"
#include "game/progression/GameData.h"

namespace stackora {

namespace {

constexpr int DEFAULT_BUTTON_COLOR = 0x9175D9;
constexpr float ICON_BOX = 80;

// The button colour a shape template gives its ShapeController. The copy is made under
// an inactive holder, so it never enters the physics world, and is gone at the end of
// the frame's phase.
Color ButtonColorOf(const PrefabRef& shape, Color fallback) {
    Scene& scene = Engine::Current().GetScene();
    SceneObject* holder = scene.CreateObject("button_color_probe");
    holder->SetActive(false);
    SceneObject* copy = Engine::Current().GetResources().Instantiate(shape, holder);
    const ShapeController* controller = copy ? copy->GetComponent<ShapeController>() : nullptr;
    Color color = controller ? controller->buttonColor : fallback;
    scene.Destroy(holder);
    return color;
}

}  // namespace

void MainMenuState::InitCharacterButton() {
    WKButtonUpDownIcon* button = buttonCharacters.Get();
    if (!button) return;
    const GameData& data = GameData::GetInstance();
    Shapes* shapes = Shapes::GetInstantce();
    SpriteRenderer* icon = button->icon.Get();
    Color defaultColor = WKUtils::ToRgbColor(DEFAULT_BUTTON_COLOR);
    Color up = defaultColor;
    // A saved character the catalogue doesn't have counts as none (Shapes logs it).
    if (shapes && shapes->IsCharacterSelected()) {
        if (icon) {
            icon->SetPicture(shapes->GetIconSpriteOfShape(data.GetCurrentCharacterID(), data.IsPaidCharacter()));
            icon->GetTransform().SetLocalRotation(0);
            FitPictureInto(*icon, {ICON_BOX, ICON_BOX});  // the button may be growing in from nothing
        }
        up = ButtonColorOf(shapes->GetCurrentShape(), defaultColor);
    } else if (icon) {
        // The default look: the "no character" picture, upside down.
        icon->GetTransform().SetLocalRotation(180);
    }
    if (SpriteRenderer* s = button->stateUp.Get()) s->SetColor(up);
    // A touch lighter when pressed; opaque (an alpha above 1 would only slow its fades).
    if (SpriteRenderer* s = button->stateDown.Get()) s->SetColor({up.r + 0.1f, up.g + 0.1f, up.b + 0.1f, 1});
}

}  // namespace stackora
