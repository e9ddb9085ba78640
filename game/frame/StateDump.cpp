/*
 * Builds one JSON object from the saved player data, the state stack and the top state's GUI, and
 * adds the run's own fields when a play state exists. DumpRunState gathers it all at the moment of
 * the call and changes nothing in the game, and WriteRunState puts that text in a file. The
 * challenge block has a condition of its own inside the run's fields, so readers must expect it to
 * be absent.
 */
#include "game/frame/StateDump.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/ScreenContents.h"
#include "game/gameplay/PlayState.h"
#include "game/progression/GameData.h"

namespace stackora {

namespace {
// To a hundredth of a pixel: enough to aim at, without float noise in the text.
double Pixels(float value) { return std::round(double(value) * 100) / 100; }

// The list a run's challenge comes from, by its field name in the catalogue.
std::string ChallengeListName(const PlayState& play) {
    // Needs a challenge, as the number is read through the pointer; DumpRunState calls this inside
    // its null test. Numbers count from 0 and the names from 1, so number 0 gives
    // "daylyChallenes1".
    if (play.isDailyChallenge) return "daylyChallenes" + std::to_string(play.challenge->GetNumber() + 1);
    return play.challengeType == ChallengeType::special ? "special" : "all";
}

// The top state's GUI objects; hit boxes in window pixels, origin top-left.
nlohmann::json GuiObjects() {
    nlohmann::json out = nlohmann::json::array();
    for (const GuiObjectInfo& info : TopStateGui()) {
        nlohmann::json entry;
        entry["name"] = info.name;
        entry["class"] = info.className;
        entry["visible"] = info.visible;
        entry["enabled"] = info.enabled;
        entry["inputEnabled"] = info.inputEnabled;
        if (info.hitBox) {
            const Rect& box = *info.hitBox;
            entry["hitBox"] = {{"x", Pixels(box.xMin)},
                               {"y", Pixels(box.yMin)},
                               {"width", Pixels(box.Width())},
                               {"height", Pixels(box.Height())}};
        } else {
            // The key stays in the entry with a null value, so a reader can tell an object without
            // a hit box from one with an empty box.
            entry["hitBox"] = nullptr;
        }
        out.push_back(entry);
    }
    return out;
}
}  // namespace

std::string DumpRunState() {
    nlohmann::json out = nlohmann::json::object();
    const GameData& data = GameData::GetInstance();
    out["coins"] = data.GetCoins();
    out["bestScore"] = data.GetBestScore();
    out["gamesPlayed"] = data.GamesPlayed();
    out["states"] = StateClassNames();
    out["gui"] = GuiObjects();
    if (PlayState* play = PlayState::GetInstance()) {
        out["shapesCount"] = play->shapesCount;
        out["towerOffsetY"] = play->towerOffsetY;
        out["startTowerOffsetY"] = play->startTowerOffsetY;
        out["score"] = play->score;
        // Two names cover the field: whatever is not waitInput is written as waitNextState, so a
        // value added to the enum would need its own case here.
        out["state"] = play->state == GamePlayState::waitInput ? "waitInput" : "waitNextState";
        out["goalHeight"] = play->goalHeight;
        out["goalsReachedCounter"] = play->goalsReachedCounter;
        out["perfectCounter"] = play->perfectCounter;
        out["soundCounter"] = play->soundCounter;
        out["burnMode"] = play->burnMode;
        Vec2 gravity = Engine::Current().Physics().GetGravity();
        // Two plain numbers in braces become a JSON array, [x, y], unlike the key and value pairs
        // of a hit box, which become an object.
        out["gravity"] = {gravity.x, gravity.y};
        nlohmann::json landed = nlohmann::json::array();
        for (const auto& landing : play->landings) {
            nlohmann::json entry;
            // Where the shape is now (it may have been nudged since it landed).
            SceneObject* shape = landing.shape.Get();
            // A shape whose object is gone still gets an entry: position and rotation come from
            // the landing record, the name is empty and "exists" is false. The list so keeps one
            // entry per landing, in the order of landings.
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
        if (ChallengeBase* challenge = play->challenge.get()) {
            out["challenge"] = {{"list", ChallengeListName(*play)},
                                {"number", challenge->GetNumber()},
                                {"class", challenge->ClassName()},
                                {"completed", challenge->IsCompleted()},
                                {"failed", challenge->IsFailed()},
                                {"progress", challenge->GetProgressString()}};
        }
    }
    return out.dump(2);
}

bool WriteRunState(const std::string& path) {
    std::ofstream file(path);
    // Opening the file empties it, so a second dump to the same path replaces the first. If the
    // open failed, the stream is already in its fail state and this write does nothing, which the
    // test below reports.
    file << DumpRunState() << "\n";
    if (!file) {
        Log::Error("can't write " + path);
        return false;
    }
    return true;
}

}  // namespace stackora
