// Arbitrary bytes as a scene file and as a template file: loading either must end in a built
// scene or a logged refusal, never a crash, a leak or undefined behaviour. The scene then runs
// two frames, so the behaviours it names awake, start and update on whatever fields it gave.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "Modules.h"
#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/store/StoredSettings.h"

namespace fs = std::filesystem;
using namespace lullwick;

namespace {

// A content folder with one scene and one template, both named "Fuzz", rewritten per input;
// removed when the fuzzer exits.
struct Folder {
    Folder() {
        Log::SetStderr(false);
        RegisterAllTypes();
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "templates");
        std::ofstream(root / "build.json") << R"({"scenes": ["Fuzz"]})";
    }
    ~Folder() { fs::remove_all(root); }
    fs::path root = fs::temp_directory_path() / ("lullwick-fuzz-scene-" + std::to_string(::getpid()));
};

const fs::path& Root() {
    static const Folder folder;
    return folder.root;
}

void Write(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& root = Root();
    Write(root / "scenes/Fuzz.json", data, size);
    Write(root / "templates/Fuzz.json", data, size);
    auto content = Content::Open(root);
    auto settings = StoredSettings::InMemory();
    Engine engine;
    SetUpEngine(engine, settings.get(), content.get(), 1);
    engine.GetSceneManager().LoadNow("Fuzz");
    engine.Frame();
    try {
        content->Instantiate(engine, "Fuzz");
    } catch (const ContentError&) {
    }
    engine.Frame();
    return 0;
}
