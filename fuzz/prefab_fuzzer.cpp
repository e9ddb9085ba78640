// libFuzzer entry point: any prefab description, as the text of its file, must end in a
// tree of objects with log lines for its bad parts (or, for text that is not a JSON
// object, in nothing), never in a crash, a hang or a huge allocation; the tree must then
// live through frames of physics and updates and be destroyed cleanly.
//
// Nested prefabs may name the game's own files and the loader tests' (a cycle among
// them); the engine's built-in components and the loader tests' components, which have
// a field of every kind, are the component types there are.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/FieldTraits.h"
#include "engine/resources/PrefabRef.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace {
std::unique_ptr<stackora::Engine> g_engine;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    stackora::Log::SetSink([](stackora::LogLevel, std::string_view) {});
    stackora::EngineConfig config;
    config.assetDirs = stackora::AssetPaths::BuiltInDirs();
    config.assetDirs.push_back(STACKORA_TEST_ASSETS_DIR);
    g_engine = std::make_unique<stackora::Engine>(config);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using stackora::Json;
    const Json description = Json::parse(data, data + size, nullptr, false);
    if (description.is_discarded() || !description.is_object()) return 0;

    // A loader of its own per input, so the files it caches are those of this input only.
    stackora::Resources resources(g_engine->Assets());
    stackora::Scene& scene = g_engine->GetScene();
    stackora::SceneObject* holder = scene.CreateObject("holder");
    stackora::SceneObject* built = resources.Instantiate(stackora::PrefabRef::Inline(description), holder);
    if (!built || built->Parent() != holder) std::abort();
    // Three physics steps, updates and tweens, then the whole tree goes.
    g_engine->RunFrame(0.06f, false);
    scene.Destroy(holder);
    g_engine->RunFrame(0.02f, false);
    return 0;
}
