#include "game/frame/StateDump.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/PlayState.h"
#include "game/progression/GameData.h"

namespace stackora {

std::string DumpRunState() {
    nlohmann::json out = nlohmann::json::object();
    const GameData& data = GameData::GetInstance();
    out["coins"] = data.GetCoins();
    out["bestScore"] = data.GetBestScore();
    out["gamesPlayed"] = data.GamesPlayed();
    if (PlayState* play = PlayState::GetInstance()) {
        out["shapesCount"] = play->shapesCount;
        out["towerOffsetY"] = play->towerOffsetY;
        out["startTowerOffsetY"] = play->startTowerOffsetY;
        out["score"] = play->score;
        out["state"] = play->state == GamePlayState::waitInput ? "waitInput" : "waitNextState";
        out["goalHeight"] = play->goalHeight;
        out["goalsReachedCounter"] = play->goalsReachedCounter;
        out["perfectCounter"] = play->perfectCounter;
        out["soundCounter"] = play->soundCounter;
        out["burnMode"] = play->burnMode;
        nlohmann::json landed = nlohmann::json::array();
        for (const auto& landing : play->landings) {
            nlohmann::json entry;
            // Where the shape is now (it may have been nudged since it landed).
            SceneObject* shape = landing.shape.Get();
            Vec3 p = shape ? shape->transform.GetLocalPosition() : Vec3(landing.position);
            entry["name"] = shape ? shape->Name() : "";
            entry["x"] = p.x;
            entry["y"] = p.y;
            entry["rotation"] = shape ? shape->transform.GetRotation() : landing.rotation;
            entry["perfect"] = landing.perfect;
            entry["exists"] = shape != nullptr;
            landed.push_back(entry);
        }
        out["landed"] = landed;
    }
    return out.dump(2);
}

bool WriteRunState(const std::string& path) {
    std::ofstream file(path);
    file << DumpRunState() << "\n";
    if (!file) {
        Log::Error("can't write " + path);
        return false;
    }
    return true;
}

}  // namespace stackora
