// The engine's own components as prefabs write them (the "sprite", "text", "camera",
// "body", "collider", "trail" and "audio" keys, or by type name).

#include "engine/app/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsMaterialField.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace stackora {

namespace {

// "floats": { "_Progress": 0.5 } sets named float properties of a renderer.
template <class Self>
FieldInfo FloatProperties() {
    // Works entry by entry: a bad value fails the field, but floats set before it stay set. The
    // cast to Self is unchecked, so register this only with the component type it is instantiated
    // for.
    return {"floats", [](Component& component, const Json& value, FieldContext& context) {
                if (!value.is_object()) return context.Fail("expected { \"name\": number, ... }");
                for (const auto& [name, number] : value.items()) {
                    auto finite = FiniteFloat(number);
                    if (!finite) return context.Fail("\"" + name + "\" must be a number a float holds");
                    static_cast<Self&>(component).SetFloat(name, *finite);
                }
                return true;
            }};
}

// "layers": [0, 5] sets a camera's layer mask; "layersExcept": [8] every layer but those.
FieldInfo CameraLayers(const char* name, bool except) {
    // Builds the whole mask before touching the camera, so a bad layer leaves the old mask in
    // place. Naming a layer twice changes nothing, as bits are OR-ed. An empty list gives a mask
    // of no layers, or of all 32 when `except` is set.
    return {name, [except](Component& component, const Json& value, FieldContext& context) {
                std::vector<int> layers;
                if (!FieldTraits<std::vector<int>>::Read(value, layers, context)) return false;
                uint32_t mask = 0;
                for (int layer : layers) {
                    // The mask has 32 bits, so a layer outside 0 to 31 has no bit to stand for it.
                    if (layer < 0 || layer > 31) return context.Fail("layers are 0 to 31");
                    mask |= Camera::LayerBit(layer);
                }
                // Both keys pass a complete mask instead of adding to the current one, so a prefab
                // should use one or the other.
                static_cast<Camera&>(component).SetCullingMask(except ? ~mask : mask);
                return true;
            }};
}

// "clip": "sound/click" loads the clip through the audio system.
FieldInfo AudioClipField() {
    return {"clip", [](Component& component, const Json& value, FieldContext& context) {
                if (!value.is_string()) return context.Fail("expected a clip path such as \"sound/click\"");
                // Needs a current engine, as the clip comes from its audio system. The string
                // check above comes first because get<std::string> throws on other JSON types.
                auto clip = Engine::Current().Audio().LoadClip(value.get<std::string>());
                // Failing here leaves the source with the clip it had.
                if (!clip) return context.Fail("no clip " + value.get<std::string>());
                static_cast<AudioSource&>(component).SetClip(std::move(clip));
                return true;
            }};
}

}  // namespace

// "picture" and "mesh" replace each other in the component, so the one applied last is what shows.
// "color" and "materialColor" are separate and get multiplied when drawing. The entries in
// "floats" matter to the sprite's own drawing only in ring mode, which reads "_Progress" and
// "_InnerRadius".
STACKORA_COMPONENT(SpriteRenderer, Component, PROPERTY("picture", SetPicture), PROPERTY("mesh", SetMesh),
                   PROPERTY("color", SetColor), PROPERTY("materialColor", SetMaterialColor),
                   PROPERTY("blend", SetBlendMode), PROPERTY("drawMode", SetDrawMode),
                   PROPERTY("pointerTarget", SetPointerTarget), FloatProperties<SpriteRenderer>());

// Takes the same two colours as a sprite, but has no "floats" field.
STACKORA_COMPONENT(TextLabel, Component, PROPERTY("text", SetText), PROPERTY("font", SetFont),
                   PROPERTY("size", SetSize), PROPERTY("color", SetColor), PROPERTY("align", SetAlignment),
                   PROPERTY("materialColor", SetMaterialColor), PROPERTY("blend", SetBlendMode),
                   PROPERTY("pointerTarget", SetPointerTarget));

// Here "color" sets the material colour, the only one a trail has, unlike the "color" of sprites
// and labels.
STACKORA_COMPONENT(TrailRenderer, Component, PROPERTY("time", SetTime), PROPERTY("startWidth", SetStartWidth),
                   PROPERTY("endWidth", SetEndWidth), PROPERTY("minVertexDistance", SetMinVertexDistance),
                   PROPERTY("color", SetMaterialColor), PROPERTY("blend", SetBlendMode));

// The two layer keys share one reader and differ in whether the mask is inverted.
STACKORA_COMPONENT(Camera, Component, PROPERTY("size", SetOrthographicSize), PROPERTY("depth", SetDepth),
                   PROPERTY("clears", SetClears), PROPERTY("background", SetBackgroundColor),
                   CameraLayers("layers", false), CameraLayers("layersExcept", true));

STACKORA_COMPONENT(Canvas, Component, PROPERTY("planeDistance", SetPlaneDistance));

STACKORA_COMPONENT(Rigidbody2D, Component, PROPERTY("bodyType", SetBodyType), PROPERTY("mass", SetMass),
                   PROPERTY("linearDrag", SetLinearDrag), PROPERTY("angularDrag", SetAngularDrag),
                   PROPERTY("gravityScale", SetGravityScale), PROPERTY("freezeRotation", SetFreezeRotation),
                   PROPERTY("simulated", SetSimulated), PROPERTY("material", SetSharedMaterial));

// "material" goes through a setter of the same name as the body's, so both keys are written alike
// in a prefab.
STACKORA_COMPONENT(PolygonCollider2D, Component, PROPERTY("paths", SetPaths), PROPERTY("isTrigger", SetIsTrigger),
                   PROPERTY("material", SetSharedMaterial));

// Volume and loop are plain values; the clip has to be loaded first, hence its own field reader.
STACKORA_COMPONENT(AudioSource, Component, PROPERTY("volume", SetVolume), PROPERTY("loop", SetLoop), AudioClipField());

}  // namespace stackora
