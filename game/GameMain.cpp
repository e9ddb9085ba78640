/*
 * Turns the command line into a configured game run and sees it through to the exit status.
 * Building a Program registers its options, whose handlers either store a request in its fields or
 * swap the game for a job that prints and ends. Once the engine is up, Start reads those fields
 * and adds one scene object for each kind of play or dump asked for. BeforeExit then writes the
 * run's state and reports whether both dumps succeeded. The option handlers must therefore have
 * run before Start, and the Program must outlive the scene and the main loop.
 */
#include "game/GameMain.h"

#include "engine/app/App.h"
#include "engine/app/Engine.h"
#include "engine/app/MainLoop.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/frame/ChallengeRunStarter.h"
#include "game/frame/MonkeyPlay.h"
#include "game/frame/Script.h"
#include "game/frame/ScriptRunner.h"
#include "game/frame/ScriptedPlay.h"
#include "game/frame/StateDump.h"
#include "game/progression/ChallengeCatalogueJson.h"
#include "game/progression/DailyChallengePicks.h"
#include "game/progression/CharacterListJson.h"
#include "game/progression/GameData.h"
#include "game/progression/SaveDump.h"
#include "game/text_sound/StringTableJson.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

namespace stackora {

namespace {
// Writes the saved record once start-up has loaded it (at the end of the first frame).
struct SaveDumper : Component {
    std::string path;
    // Set when the file could not be written; owned by the Program, which outlives the scene.
    bool* failed = nullptr;
    // Destroying its own object after the first call is what makes this a single write. A failed
    // write only sets the flag, so the game plays on and BeforeExit reports the failure at the
    // end.
    void LateUpdate(float) override {
        if (!WriteSaveRecord(GameData::GetInstance().data, path) && failed) *failed = true;
        GetScene().Destroy(&Object());
    }
};

// Everything the frames use: in a browser it outlives RunStackora (see MainLoop.h).
struct Program {
    App app;
    std::vector<float> drops;
    bool autoplay = false;
    bool autoplayContinue = false;
    // An empty path means the option was not given, which is why the handlers refuse an empty
    // value.
    std::string dumpStatePath, dumpSavePath;
    bool dumpSaveFailed = false;
    std::string scriptPath;
    Script script;
    struct ChallengeRun {
        int number;
        bool daily;
    };
    std::optional<ChallengeRun> challengeRun;  // asked for by --challenge or --daily
    // Optional because 0 is a valid seed, so the number alone could not say whether a monkey run
    // was asked for.
    std::optional<uint64_t> monkeySeed;

    Program();
    void Start(Engine& engine);
    bool BeforeExit();
};

// The handlers capture this and write straight into the fields, so a Program must stay at the
// address where it was built; copying or moving one would leave its options writing to the old
// object.
Program::Program() {
    app.Options().Add("drops", {"X1,X2,..."}, "drop one shape per offset (drag from x = 0 to x = X)", [this](auto& v) {
        auto list = CommandLine::ParseFloatList(v[0]);
        // A list that can't be parsed leaves drops as it was, and the handler returns false.
        if (list) drops = *list;
        return list.has_value();
    });
    app.Options().Add("autoplay", {}, "keep stacking with a simple bot that aims at the tower top", [this](auto&) {
        autoplay = true;
        return true;
    });
    app.Options().Add("autoplay-continue", {}, "--autoplay that takes every second chance: watches the video, closes it",
                      [this](auto&) {
                          // Sets autoplay too, since Start creates the player from that flag and
                          // only passes autoplayContinue on to it.
                          autoplay = autoplayContinue = true;
                          return true;
                      });
    app.Options().Add("dump-state", {"FILE.json"}, "write the run's state at exit (score, shapes, goals, ...)",
                      [this](auto& v) {
                          dumpStatePath = v[0];
                          return !v[0].empty();
                      });

    app.Options().Add("dump-save", {"FILE.json"}, "write the saved record as loaded at start-up (dates as ISO text)",
                      [this](auto& v) {
                          dumpSavePath = v[0];
                          return !v[0].empty();
                      });

    app.Options().Add("script", {"FILE"}, "play a script of taps, drags, presses, keys and checks (see README)",
                      [this](auto& v) {
                          scriptPath = v[0];
                          // Loaded while the options are still being read, so a broken script is
                          // known before Start could build a scene.
                          script = LoadScript(scriptPath);
                          if (script.error) {
                              // One line naming the file and line, status 2, and no game.
                              std::string line = "stackora: " + script.error->Describe(scriptPath) + "\n";
                              // The message is captured by value because the job runs after this
                              // handler has returned. The handler still returns true: the option
                              // itself was well formed, and the job's status 2 reports the
                              // failure.
                              app.RunInsteadOfPlaying([line] {
                                  std::fputs(line.c_str(), stderr);
                                  return 2;
                              });
                              return true;
                          }
                          if (script.TakesScreenshots()) app.WantPictures();
                          app.RunHeadlessUntilQuit();
                          return true;
                      });

    app.Options().Add(
        "monkey", {"SEED"}, "random taps, drags, flicks, back keys and focus changes on every screen (see --frames)",
        [this](auto& v) {
            auto n = CommandLine::ParseInteger(v[0], 0, std::numeric_limits<long long>::max());
            // The range starts at 0 and ends at the largest long long, so the cast can't change
            // the value.
            if (n) monkeySeed = static_cast<uint64_t>(*n);
            return n.has_value();
        },
        "SEED from 0 to " + std::to_string(std::numeric_limits<long long>::max()));

    app.Options().Add(
        "upgrades", {"N"}, "start with the first N scene upgrades bought (saved as purchases would leave them)",
        [&](auto& v) {
            // The upper bound is included: N equal to the number of prices means every upgrade is
            // bought.
            auto n = CommandLine::ParseInteger(v[0], 0, GameData::UPGRADE_PRICES.size());
            if (n) GameData::upgradesAtStart = static_cast<int>(*n);
            return n.has_value();
        },
        "N from 0 to " + std::to_string(GameData::UPGRADE_PRICES.size()));

    app.Options().Add(
        "list-strings", {"[CODE]"}, "print the texts of every language (or of one) as JSON and exit",
        [this](auto& v) {
            auto language = LanguageFromCode(v[0]);
            // Only a code that was given and not recognised is refused; with no code, an empty
            // language asks for the texts of all languages.
            if (!v[0].empty() && !language) return false;
            app.RunInsteadOfPlaying([language] {
                std::fputs((StringTableJson(language) + "\n").c_str(), stdout);
                return 0;
            });
            return true;
        },
        "one of " + JoinedLanguageCodes(", "));

    app.Options().Add(
        "list-challenges", {"[CODE]"}, "print the challenge catalogue as JSON, descriptions in one language, and exit",
        [this](auto& v) {
            auto language = v[0].empty() ? std::optional(Language::eng) : LanguageFromCode(v[0]);
            if (!language) return false;
            app.RunInsteadOfPlaying([language] {
                std::fputs((ChallengeCatalogueJson(*language) + "\n").c_str(), stdout);
                return 0;
            });
            return true;
        },
        "one of " + JoinedLanguageCodes(", ") + " (default en)");
    // These go through the challenge list and the challenge's description into the run.
    auto challengeOption = [this](bool daily, int count) {
        // The returned handler holds its own copies of daily and count, as the parameters are gone
        // once challengeOption returns.
        return [this, daily, count](auto& v) {
            auto n = CommandLine::ParseInteger(v[0], 0, count - 1);
            // Both options fill the same challengeRun, so a second one is refused, whether it
            // repeats the first or is the other kind. With a count of 3, K may be 0, 1 or 2.
            if (!n || challengeRun) return false;
            challengeRun = ChallengeRun{static_cast<int>(*n), daily};
            return true;
        };
    };
    app.Options().Add("challenge", {"N"}, "play normal challenge N at once", challengeOption(false, NORMAL_CHALLENGE_COUNT),
                      "N from 0 to " + std::to_string(NORMAL_CHALLENGE_COUNT - 1) + ", and no other challenge option");
    app.Options().Add("daily", {"K"}, "play today's daily challenge K at once", challengeOption(true, 3),
                      "K from 0 to 2, and no other challenge option");

    app.Options().Add(
        "list-characters", {"[CODE]"},
        "print the characters, their conditions and colours as JSON (texts in English or CODE) and exit",
        [this](auto& v) {
            auto language = v[0].empty() ? std::optional<Language>(Language::eng) : LanguageFromCode(v[0]);
            if (!language) return false;
            app.RunInsteadOfPlaying([language] {
                // The catalogue is read only when the job runs, so a failure shows up as its
                // status 1, with the message on stderr and nothing on stdout.
                std::string error;
                auto json = CharacterListJson(*language, error);
                if (!json) {
                    std::fputs(("stackora: the character catalogue can't be read: " + error + "\n").c_str(), stderr);
                    return 1;
                }
                std::fputs((*json + "\n").c_str(), stdout);
                return 0;
            });
            return true;
        },
        "one of " + JoinedLanguageCodes(", "));
}

void Program::Start(Engine& engine) {
    SceneObject* scene = engine.GetResources().Instantiate("prefabs/startup");
    if (!scene) {
        Log::Error("the start-up scene is missing; nothing to play");
        return;
    }
    if (!dumpSavePath.empty()) {
        auto* dumper = engine.GetScene().CreateObject("SaveDumper")->AddComponent<SaveDumper>();
        dumper->path = dumpSavePath;
        dumper->failed = &dumpSaveFailed;
    }
    // Offsets and the bot share one player, so giving both options sets both on the same
    // component.
    if (!drops.empty() || autoplay) {
        auto* player = engine.GetScene().CreateObject("ScriptedPlay")->AddComponent<ScriptedPlay>();
        player->drops = drops;
        player->autoplay = autoplay;
        player->acceptSecondChance = autoplayContinue;
    }
    if (challengeRun) {
        auto* starter = engine.GetScene().CreateObject("ChallengeRunStarter")->AddComponent<ChallengeRunStarter>();
        starter->number = challengeRun->number;
        starter->daily = challengeRun->daily;
    }
    if (monkeySeed) {
        auto* monkey = engine.GetScene().CreateObject("MonkeyPlay")->AddComponent<MonkeyPlay>();
        monkey->SetSeed(*monkeySeed);
        monkey->inWindow = !app.Headless();
    }
    if (!scriptPath.empty()) {
        auto* runner = engine.GetScene().CreateObject("ScriptRunner")->AddComponent<ScriptRunner>();
        runner->commands = script.commands;
        runner->scriptName = scriptPath;
        // A headless run without --frames lasts as long as its script.
        runner->quitWhenDone = app.Headless() && !app.HasFrameLimit();
    }
}

// A dump that could not be written fails the run, as a screenshot does.
bool Program::BeforeExit() {
    // The state is written even when the save dump has already failed, so one failure doesn't cost
    // the other output. With no path given, this part counts as a success.
    bool stateWritten = dumpStatePath.empty() || WriteRunState(dumpStatePath);
    return stateWritten && !dumpSaveFailed;
}

}  // namespace

int RunStackora(int argc, char** argv) {
    auto program = std::make_shared<Program>();
    // A shared pointer captured here would make the Program own itself through its App, and it
    // would never be freed.
    Program* self = program.get();  // the App that keeps these callbacks is the Program's own
    bool playing = program->app.Start(
        argc, argv, [self](Engine& engine) { self->Start(engine); }, [self](Engine&) { return self->BeforeExit(); });
    // Nothing to play (--help, a bad option) still ends through the loop, so a page hears of it.
    return RunMainLoop([program, playing] { return playing && program->app.Step(); },
                       [program] { return program->app.Finish(); });
}

}  // namespace stackora
