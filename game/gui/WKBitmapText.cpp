/*
 * Turns a string into a row of glyph pictures. Awake builds the lookup table and a fixed pool of
 * maxDigits letter objects under the proxy, then SetText assigns pictures to that pool and scales
 * the proxy. Later calls reuse the same letters, so changing maxDigits or xDistance after Awake
 * does not rebuild the row.
 */
#include "game/gui/WKBitmapText.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKBitmapText, Component, FIELD(charactersCodes), FIELD(charactersSprites), FIELD(text),
                   FIELD(xDistance), FIELD(maxDigits), FIELD(color), FIELD(maxWidth), FIELD(align));

void WKBitmapText::Awake() {
    // Stops at the shorter of the two lists, so a character without a picture gets no entry; for a
    // repeated character the later picture wins.
    for (size_t i = 0; i < charactersCodes.size() && i < charactersSprites.size(); ++i)
        charToSprite[charactersCodes[i]] = charactersSprites[i];
    SceneObject* p = GetScene().CreateObject("proxy", &Object());
    p->SetLayer(Object().Layer());
    proxy = p;
    for (int i = 0; i < maxDigits; ++i) {
        SceneObject* letter = GetScene().CreateObject("letter" + std::to_string(i), p);
        letter->SetLayer(Object().Layer());
        letter->transform.SetLocalPosition({xDistance * i, 0, 0});
        letterObjects.push_back(Ref<SpriteRenderer>(letter->AddComponent<SpriteRenderer>()));
    }
    // From here SetText may touch the letters; an earlier call has only stored its string, which
    // the next line now draws.
    initialized = true;
    SetText(text);
    SetColor(color);
}

void WKBitmapText::SetText(const std::string& value) {
    text = value;
    if (!initialized) return;
    // Every slot is emptied first, so a shorter text leaves no glyphs of the longer one behind.
    for (auto& letter : letterObjects)
        if (letter) letter->SetPicture("");
    int n = static_cast<int>(text.size());
    for (int i = 0; i < n && i < maxDigits; ++i) {
        SpriteRenderer* letter = letterObjects[i].Get();
        if (!letter) continue;
        auto glyph = charToSprite.find(text[i]);
        letter->SetPicture(glyph == charToSprite.end() ? "" : glyph->second);
        // Centres the row on the proxy: two characters at distance 60 land at -30 and 30.
        // Left-aligned text keeps the positions set in Awake, starting at 0.
        if (align == HorAlign::center) letter->GetTransform().SetLocalPosition({xDistance * (i + 0.5f - n / 2.0f), 0, 0});
    }
    // A text only ever shrinks to fit.
    float width = xDistance * n;
    // Five characters at distance 60 are 300 wide; a maxWidth of 150 gives scale 0.5, one of 1000
    // gives 1.
    float scale = maxWidth < width ? maxWidth / width : 1;
    if (proxy) proxy->transform.SetLocalScale({scale, scale, scale});
}

void WKBitmapText::SetColor(Color value) {
    color = value;
    for (auto& letter : letterObjects)
        if (letter) letter->SetColor(color);
}

void WKBitmapText::DOFade(float alpha, float time, float delay) {
    for (auto& letter : letterObjects)
        if (letter) TweenAlpha(*letter, alpha, time).SetDelay(delay).SetEase(Ease::Linear);
}

}  // namespace stackora
