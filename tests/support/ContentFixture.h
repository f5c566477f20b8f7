// Content written to a scratch folder for one test, and a behaviour scene files can name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/content/SceneManager.h"

namespace lullwick::test {

// Journals its hooks as "<object>:<hook>@<active scene>"; holds a reference and a number.
class Probe : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Probe";
    static void Describe(TypeBuilder<Probe>& t) {
        // The strings, not the C++ member names, are what the type is described with, so renaming
        // a member leaves them unchanged.
        t.Field("count", &Probe::count)
            .Field("other", &Probe::other)
            .Field("buddy", &Probe::buddy)
            .Op("Bump", &Probe::Bump)
            .Op("Add", &Probe::Add);
    }
    // One list for all probes in the process; nothing here empties it, so entries of an earlier
    // test stay until a caller clears them.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    int count = 0;
    ObjectRef other;
    ComponentRef<Probe> buddy;

    void Bump() { ++count; }
    void Add(int n) { count += n; }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) {
        Scene* s = GetEngine().ActiveScene();
        // The scene is the active one, not necessarily the object's own: "Lamp" waking while
        // "Room" is active gives "Lamp:Awake@Room", or "Lamp:Awake@-" with no active scene.
        Journal().push_back(Object().Name() + ":" + hook + "@" + (s ? s->Name() : "-"));
    }
};

inline void RegisterTestTypes() {
    RegisterEngineTypes();
    TypeRegistry::Global().Register<Probe>();
}

// A content folder under the system's temporary folder, gone with the object.
class TempContent {
  public:
    explicit TempContent(const std::map<std::string, std::string>& files) {
        RegisterTestTypes();
        // The process id keeps parallel test runs apart and the counter keeps folders within one
        // run apart: the second in process 4711 ends in "4711-2".
        root_ = std::filesystem::temp_directory_path() /
                ("lullwick-content-" + std::to_string(::getpid()) + "-" + std::to_string(Next()));
        // Process ids come round again, so a killed run may have left files under this very name.
        std::filesystem::remove_all(root_);
        // Only Write makes folders, so an empty map leaves the root uncreated.
        for (auto& [path, text] : files) Write(path, text);
    }
    ~TempContent() { std::filesystem::remove_all(root_); }
    void Write(const std::string& path, const std::string& text) {
        // `path` must be relative, since an absolute one would replace the root.
        auto file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes with this statement, so the text can be read back once Write
        // returns.
        std::ofstream(file) << text;
    }
    const std::filesystem::path& Root() const { return root_; }

  private:
    static int Next() {
        static int n = 0;
        return ++n;
    }
    std::filesystem::path root_;
};

// The project's test content (tests/content).
inline std::filesystem::path TestContentDir() {
    return std::filesystem::path(LULLWICK_TEST_CONTENT_DIR);
}

}  // namespace lullwick::test
