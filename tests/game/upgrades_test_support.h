#pragma once
// A game whose record has some scene upgrades bought, on an idle play state as it lies
// under the main menu (no run started), and the ways to buy the next one and watch it.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/services/Haptics.h"
#include "game/frame/States.h"
#include "game/scene/IUpgrade.h"
#include "game_fixture.h"

namespace stackora::testing {

class UpgradeTest : public GameTest {
protected:
    void StartWith(int bought, bool night = true) {
        StartGame();
        GameData& data = GameData::GetInstance();
        data.data.needShowTutorial = false;
        data.data.upgradesPurchased = bought;
        data.SetNightMode(night);
        Manager().ChangeState(States::PLAY_STATE);
        Frame();
    }
    // As the main menu's purchase does: the coins given, the upgrade bought, its show begun.
    std::shared_ptr<IUpgrade> BuyAndShow() {
        GameData& data = GameData::GetInstance();
        data.AddCoins(data.GetNextUpgradePrice());
        std::shared_ptr<IUpgrade> upgrade = data.BuyUpgrade();
        Play().ShowUpgradeAnimation(upgrade);
        return upgrade;
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }

    DesktopHaptics& Haptics() { return static_cast<DesktopHaptics&>(engine->Haptics()); }
    SceneObject* Find(const std::string& name) { return engine->GetScene().Find(name); }
    std::string PictureOf(SceneObject* object) {
        SpriteRenderer* sprite = object ? object->GetComponent<SpriteRenderer>() : nullptr;
        return sprite ? sprite->GetPicture() : "(none)";
    }
    float CameraY() { return Play().gameCamera->GetTransform().GetLocalPosition().y; }
    void SetCameraY(float y) { Play().gameCamera->GetTransform().SetLocalPosition({0, y, 0}); }
    // Names of the objects the upgrades put under the play layer, in order.
    std::vector<std::string> UpgradeObjects() {
        static const std::vector<std::string> own = {"pedestal", "goal_line", "crown", "particles", "clouds", "aim"};
        std::vector<std::string> names;
        for (auto& child : Play().layer->Children())
            if (std::find(own.begin(), own.end(), child->Name()) == own.end()) names.push_back(child->Name());
        return names;
    }
};

}  // namespace stackora::testing
