// The game's content on disk: scenes in scenes/, templates in templates/, the build order in
// build.json. Files are parsed once and kept; building a scene or a template makes its objects
// with every type, field, value, reference and operation checked, and a bad file fails with a
// ContentError naming the file, the object path and the field. docs/content.md has the format.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace lullwick {

class Engine;
class GameObject;
class Scene;
using Json = nlohmann::json;

class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A name of a file in a content folder ("duck.png", "voice/hello.ogg") that stays inside it:
// not empty, not absolute, no "..".
bool IsContentName(std::string_view name);

class Content {
  public:
    // Reads build.json; throws ContentError when it is missing, malformed, lists a scene twice
    // or lists one that has no file.
    static std::unique_ptr<Content> Open(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return root_; }
    const std::vector<std::string>& BuildList() const { return build_; }
    // The scene's place in the build order, or -1.
    int BuildIndex(std::string_view scene) const;
    bool HasTemplate(std::string_view name) const;

    // Makes the scene's objects as roots of `into`, inside an awake batch the caller holds
    // open. On failure nothing made remains (it is destroyed unawoken) and ContentError says
    // why.
    void BuildScene(Engine& engine, const std::string& name, Scene& into);
    // Makes a template's objects under `parent` (or at the root of the active scene); they
    // awake together. Throws ContentError.
    GameObject& Instantiate(Engine& engine, const std::string& templateName,
                            GameObject* parent = nullptr);

    // The templates of the folder, by name, sorted.
    std::vector<std::string> TemplateNames() const;
    // Makes a template's objects on their own, as `CheckAll` checks it: inside an awake batch
    // the caller holds open, roots of the active scene. Throws ContentError.
    void BuildTemplateAlone(Engine& engine, const std::string& name);

    // Builds every scene and template in a scratch engine, running no hooks. One message per
    // bad file, and one per picture or clip a file names that is not there; empty when all
    // is well.
    std::vector<std::string> CheckAll();
    // A file of a content folder ("art", "audio"), by a name that stays inside it.
    bool AssetExists(std::string_view folder, std::string_view name) const;
    // A picture's size in pixels, read once from its header; nullopt when it cannot be read.
    std::optional<Vec2> ArtSize(const std::string& name);

    // The parsed file, cached; throws ContentError when it cannot be read or parsed.
    const Json& SceneFile(const std::string& name);
    const Json& TemplateFile(const std::string& name);

  private:
    explicit Content(std::filesystem::path root) : root_(std::move(root)) {}
    const Json& Load(const std::filesystem::path& file);
    std::string Relative(const std::filesystem::path& file) const;

    friend class ContentBuilder;
    std::filesystem::path root_;
    std::vector<std::string> build_;
    std::map<std::filesystem::path, std::shared_ptr<Json>> files_;
    std::map<std::string, std::optional<Vec2>, std::less<>> artSizes_;
};

}  // namespace lullwick
