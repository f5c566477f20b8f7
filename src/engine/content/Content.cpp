/*
 * Reads JSON scene and template files below a root folder and turns them into objects in an
 * engine. A build has two phases: the tree is made first, with references and checks only queued,
 * and Finish resolves them once every object exists. A failure in BuildScene or Instantiate rolls
 * back what was made and rethrows with the place in the file. Parsed files stay cached in Content,
 * while each build gets a fresh builder. CheckAll runs the same build over every scene and
 * template in throwaway engines and collects the errors instead of throwing.
 */
#include "engine/content/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/render/Png.h"

namespace lullwick {

namespace fs = std::filesystem;

namespace {

// Object entries may only hold these keys; anything else is a typo worth an error.
const std::set<std::string> kObjectKeys = {"name",     "tag",      "layer", "active",
                                           "position", "rotation", "scale", "components",
                                           "children", "use",      "set"};

// Scene and template names are file names: nothing that could climb out of their folder.
bool PlainName(std::string_view name) {
    // The leading dot rule refuses "..", and hidden files with it.
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name[0] != '.';
}

// A number scales all three axes, so 2 gives (2, 2, 2). A pair leaves z at 1, so [2, 3] gives (2,
// 3, 1).
Vec3 ReadScale(const Json& j) {
    if (j.is_number()) {
        float s = fieldio::ReadFloat(j);
        return {s, s, s};
    }
    if (j.is_array() && j.size() == 2) {
        Vec2 v = fieldio::ReadVec2(j);
        return {v.x, v.y, 1};
    }
    return fieldio::ReadVec3(j);
}

}  // namespace

// Builds the objects of one scene or template use, then resolves every reference and check.
// References are kept per (component, field), so a use that sets a field again drops what the
// template had queued for it: the old values may live in storage the new read replaced.
class ContentBuilder {
  public:
    ContentBuilder(Content& content, Engine& engine) : content_(content), engine_(engine) {}

    // Where paths in one file resolve: a scene from its roots, a template from its instance.
    struct FileScope {
        // Appears only in error messages; nothing is opened by this name.
        std::string file;
        GameObject* root = nullptr;  // null for a scene file
        Scene* scene = nullptr;      // the scene being built, null at run time
    };
    using ScopePtr = std::shared_ptr<FileScope>;

    bool checkingTemplateAlone = false;  // absolute paths cannot be resolved then

    // Deeper trees than this are a broken or hostile file, not a scene: refuse them before
    // the recursion below runs out of stack.
    static constexpr int kMaxDepth = 200;
    // Templates that each use the next twice make 2^n objects from a few lines: counted as
    // they are made, a scene stops at this many (the busiest has a few hundred).
    static constexpr size_t kMaxObjects = 10000;

    // Makes one object and everything below it, under the parent or at the top when that is null.
    // A template use goes through BuildUse, which comes back here with the template's own root
    // entry.
    GameObject& BuildEntry(const Json& j, GameObject* parent, const ScopePtr& scope) {
        // A use counts as two levels, one for the entry and one for the template's root entry, so
        // chained templates reach the limit sooner than plain children.
        if (++depth_ > kMaxDepth)
            Fail(scope->file, parent, "children",
                 fmt::format("objects nest deeper than {}", kMaxDepth));
        // Gives the level back on every way out, exceptions included, so siblings start from the
        // same depth.
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth_};
        GameObject* made = nullptr;
        if (!j.is_object())
            Fail(scope->file, parent, "",
                 "an object entry must be {...}, not " + fieldio::Describe(j));
        for (auto& [key, value] : j.items()) {
            // Keys are checked before anything is made from the entry, so a misspelt one stops the
            // build instead of being ignored.
            if (!kObjectKeys.count(key)) {
                Fail(scope->file, parent, "",
                     fmt::format("unknown key '{}' in an object entry", key));
            }
        }
        if (j.contains("use")) {
            made = &BuildUse(j, parent, scope);
        } else {
            if (j.contains("set"))
                Fail(scope->file, parent, "set", "\"set\" belongs to a template use");
            if (!j.contains("name") || !j["name"].is_string() ||
                j["name"].get<std::string>().empty())
                Fail(scope->file, parent, "name", "an object needs a name");
            // No scene is passed here, which is why BuildScene makes its target the active scene
            // for the length of the build.
            made = &engine_.CreateObject(j["name"].get<std::string>(), parent);
            made_.insert(made);
            // The tops of what this build made: what a rollback destroys.
            if (parent == nullptr || !made_.count(parent)) tops_.push_back(made);
            // Checked after the object is recorded, so that a rollback also removes the one that
            // went over the limit.
            if (made_.size() > kMaxObjects)
                Fail(scope->file, made, "",
                     fmt::format("more than {} objects once its templates are used", kMaxObjects));
            Apply(*made, j, scope, /*merge=*/false);
        }
        // Children written beside a "use" are added below the template's root. Their paths resolve
        // in the file that holds the use, not in the template.
        if (j.contains("children")) {
            const Json& children = j["children"];
            if (!children.is_array()) Fail(scope->file, made, "children", "expected a list");
            for (const Json& child : children) BuildEntry(child, made, scope);
        }
        return *made;
    }

    // Resolves what the built tree left pending. Throws ContentError at the first problem.
    void Finish() {
        // References first, in the order they were read, then the checks that need them.
        for (const Pending& p : pending_) {
            // Replaced entries are only flagged, so the rest keep the order in which they were
            // read.
            if (p.dropped) continue;
            GameObject* target = Resolve(*p.scope, p.path);
            if (target == nullptr) {
                // A template on its own has no scene around it, so a missing absolute path proves
                // nothing. A relative path must still be found.
                if (checkingTemplateAlone && p.path.front() == '/') continue;
                throw ContentError(p.where + ": no object at path '" + p.path + "'");
            }
            Run(p.where, [&] { p.set(*target); });
        }
        // Checks run after all the setters, so they see references already filled in.
        for (auto& c : checks_) {
            if (!c.dropped) Run(c.where, c.fn);
        }
    }

    // Destroys, unawoken, everything this build made.
    void Rollback() {
        // Only the tops are destroyed here, as everything else this build made hangs below one of
        // them.
        for (GameObject* top : tops_) engine_.Destroy(*top);
        tops_.clear();
        made_.clear();
    }

  private:
    // A reference waiting for Finish. The component and field together are the key Drop looks for,
    // and the scope tells Resolve where the path starts.
    struct Pending {
        ScopePtr scope;
        std::string path;
        std::function<void(GameObject&)> set;
        std::string where;
        SlotId component;
        std::string field;
        bool dropped = false;
    };
    // A test put off until the references are set, keyed like Pending so that an overridden field
    // loses its old checks too.
    struct Check {
        std::function<void()> fn;
        std::string where;
        SlotId component;
        std::string field;
        bool dropped = false;
    };

    // What a field reader sees of the build. It lives only for one read, so whatever must last
    // until Finish is copied into the builder's queues.
    class FieldScope final : public FieldContext {
      public:
        FieldScope(ContentBuilder& b, ScopePtr scope, GameObject& owner, SlotId component,
                   std::string field, std::string where)
            : b_(b),
              scope_(std::move(scope)),
              owner_(owner),
              component_(component),
              field_(std::move(field)),
              where_(std::move(where)) {}
        // The target may come later in the file than the field that names it, so the path is
        // stored and not looked up yet.
        void Reference(const std::string& path, std::function<void(GameObject&)> set) override {
            b_.pending_.push_back({scope_, path, std::move(set), where_, component_, field_});
        }
        // Needs no waiting, since it asks about a file and not an object. The error gets its place
        // added in ApplyComponent.
        void CheckTemplate(const std::string& name) override {
            if (!b_.content_.HasTemplate(name)) throw FieldError("unknown template '" + name + "'");
        }
        GameObject& Owner() override { return owner_; }
        void Later(std::function<void()> check) override {
            b_.checks_.push_back({std::move(check), where_, component_, field_});
        }

      private:
        ContentBuilder& b_;
        ScopePtr scope_;
        GameObject& owner_;
        SlotId component_;
        std::string field_;
        std::string where_;
    };

    // Joins file, object and field into one message, such as "scenes/A.json: object '...': layer:
    // a layer is 0 to 31". A null object or an empty field is left out.
    [[noreturn]] static void Fail(const std::string& file, const GameObject* at,
                                  std::string_view field, const std::string& message) {
        std::string where = file;
        if (at != nullptr) where += ": object '" + at->Path() + "'";
        if (!field.empty()) where += fmt::format(": {}", field);
        throw ContentError(where + ": " + message);
    }

    // Puts the place in front of whatever a setter or check throws. A ContentError passes through
    // unchanged, because it already carries its own message in full.
    template <class Fn>
    static void Run(const std::string& where, Fn&& fn) {
        try {
            fn();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& e) {
            throw ContentError(where + ": " + e.what());
        }
    }

    // Builds the template's tree under the parent, then lays the use's own settings over the root
    // and those in "set" over named descendants. The order matters: later values replace the
    // template's.
    GameObject& BuildUse(const Json& j, GameObject* parent, const ScopePtr& scope) {
        if (!j["use"].is_string()) Fail(scope->file, parent, "use", "expected a template name");
        std::string name = j["use"].get<std::string>();
        if (!content_.HasTemplate(name))
            Fail(scope->file, parent, "use", "unknown template '" + name + "'");
        // The list holds the templates now being expanded, outermost first. If A uses B and B uses
        // A, the message reads "A -> B -> A". Using one template twice side by side is fine, since
        // its name is popped in between.
        if (std::find(using_.begin(), using_.end(), name) != using_.end()) {
            std::string cycle;
            for (auto& u : using_) cycle += u + " -> ";
            Fail(scope->file, parent, "use", "a cycle of template uses: " + cycle + name);
        }
        const Json* file = nullptr;
        try {
            file = &content_.TemplateFile(name);
        } catch (const ContentError& e) {
            // Reported again from here so that the message also names the place that asked for the
            // broken template.
            Fail(scope->file, parent, "use", e.what());
        }
        using_.push_back(name);
        // Shared, because the references queued while the template is built keep this scope until
        // Finish, long after this call has returned.
        auto inner = std::make_shared<FileScope>();
        inner->file = "templates/" + name + ".json";
        inner->scene = scope->scene;
        GameObject& root = BuildEntry(*file, parent, inner);
        // Known only once the template is built. The queued references hold the same scope object,
        // so they see the root when Finish resolves them.
        inner->root = &root;
        using_.pop_back();

        // The use's own settings go on top of the template's, in the use's scope.
        Apply(root, j, scope, /*merge=*/true);
        if (j.contains("set")) {
            const Json& set = j["set"];
            if (!set.is_object())
                Fail(scope->file, &root, "set", "expected {\"Child/Path\": {...}}");
            for (auto& [path, entry] : set.items()) {
                // "." means the template's root itself; other paths are looked up below it.
                GameObject* target = path == "." ? &root : root.FindChild(path);
                if (target == nullptr)
                    Fail(scope->file, &root, "set",
                         fmt::format("template '{}' has no object '{}'", name, path));
                if (!entry.is_object()) Fail(scope->file, target, "set", "expected {...}");
                for (auto& [key, value] : entry.items()) {
                    // An override may change an object but not the shape of the tree, so the
                    // structural keys are refused here although they are valid in an entry.
                    if (!kObjectKeys.count(key) || key == "children" || key == "use" ||
                        key == "set")
                        Fail(scope->file, target, "set",
                             fmt::format("'{}' cannot be set here", key));
                }
                Apply(*target, entry, scope, /*merge=*/true);
            }
        }
        return root;
    }

    // Object settings and components. With `merge`, a component entry changes the object's
    // first component of its type (adding one when there is none): how uses override.
    void Apply(GameObject& o, const Json& j, const ScopePtr& scope, bool merge) {
        // Runs the reader only when the key is present, so a use that leaves a key out keeps the
        // template's value. A FieldError comes out as a ContentError naming the object and key.
        auto prop = [&](const char* key, auto&& fn) {
            if (!j.contains(key)) return;
            try {
                fn(j[key]);
            } catch (const FieldError& e) {
                Fail(scope->file, &o, key, e.what());
            }
        };
        // A plain entry was already created under this name, so this matters for uses and
        // overrides, where it renames the template's object.
        prop("name", [&](const Json& v) {
            std::string n = fieldio::ReadText(v);
            if (n.empty()) throw FieldError("an object needs a name");
            o.SetName(n);
        });
        prop("tag", [&](const Json& v) { o.SetTag(fieldio::ReadText(v)); });
        prop("layer", [&](const Json& v) {
            int layer = fieldio::ReadInt(v);
            if (layer < 0 || layer > 31) throw FieldError("a layer is 0 to 31");
            o.SetLayer(layer);
        });
        prop("position", [&](const Json& v) { o.SetLocalPosition(fieldio::ReadVec3(v)); });
        // A plain number is a turn about z, so 90 means (0, 0, 90).
        prop("rotation", [&](const Json& v) {
            o.SetLocalEulerAngles(v.is_number() ? Vec3{0, 0, fieldio::ReadFloat(v)}
                                                : fieldio::ReadVec3(v));
        });
        prop("scale", [&](const Json& v) { o.SetLocalScale(ReadScale(v)); });
        if (j.contains("components")) {
            const Json& list = j["components"];
            if (!list.is_array()) Fail(scope->file, &o, "components", "expected a list");
            // Without merge each entry adds a component, so a list may hold two of the same type.
            for (const Json& c : list) ApplyComponent(o, c, scope, merge);
        }
        // Last: deactivating runs no hooks inside the load's awake batch, but reads best last.
        prop("active", [&](const Json& v) { o.SetActive(fieldio::ReadBool(v)); });
    }

    // Finds or adds the component, then hands each remaining key to the field reader of that name.
    // An unknown type or field is an error.
    void ApplyComponent(GameObject& o, const Json& j, const ScopePtr& scope, bool merge) {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            Fail(scope->file, &o, "components", "a component entry needs \"type\"");
        std::string typeName = j["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Global().Find(typeName);
        if (type == nullptr) Fail(scope->file, &o, "components", "unknown type '" + typeName + "'");
        Component* c = nullptr;
        if (merge) {
            for (auto& existing : o.Components()) {
                // Types are compared by address, so only the exact type matches. When an object
                // has two of them, a use can reach only the first.
                if (&existing->Type() == type && !existing->MarkedForDestroy()) {
                    c = existing.get();
                    break;
                }
            }
        }
        if (c == nullptr) {
            // Tested only when one has to be added: a use may still change an existing component
            // of a type that files cannot create.
            if (!type->create)
                Fail(scope->file, &o, typeName, "this type cannot be made from a file");
            c = &o.AddComponent(*type);
        }
        for (auto& [key, value] : j.items()) {
            if (key == "type") continue;
            std::string where =
                fmt::format("{}: object '{}': {}.{}", scope->file, o.Path(), typeName, key);
            // Handled before the field lookup, so it works for every type without being one of its
            // listed fields.
            if (key == "enabled") {
                try {
                    c->SetEnabled(fieldio::ReadBool(value));
                } catch (const FieldError& e) {
                    throw ContentError(where + ": " + e.what());
                }
                continue;
            }
            const FieldInfo* field = type->FindField(key);
            if (field == nullptr)
                throw ContentError(fmt::format("{}: unknown field ({} has: {})", where, typeName,
                                               type->FieldNames()));
            // Must come before the read, which queues new entries under the same key; dropping
            // afterwards would lose those as well.
            if (merge) Drop(c->Id(), key);  // only a use sets a field twice
            FieldScope ctx(*this, scope, o, c->Id(), key, where);
            try {
                field->read(*c, value, ctx);
            } catch (const FieldError& e) {
                throw ContentError(where + ": " + e.what());
            }
        }
    }

    // Marks what earlier reads of this field queued, so that Finish passes over it.
    void Drop(SlotId component, const std::string& field) {
        for (auto& p : pending_) {
            if (p.component == component && p.field == field) p.dropped = true;
        }
        for (auto& c : checks_) {
            if (c.component == component && c.field == field) c.dropped = true;
        }
    }

    // Matches the first part of the path against root names and looks up the rest below that root:
    // "A/B/C" finds root A, then "B/C" under it. When several roots share a name, each is tried
    // until one has the child.
    GameObject* FromRoots(const std::vector<GameObject*>& roots, std::string_view path) const {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        for (GameObject* r : roots) {
            if (r->MarkedForDestroy() || r->Name() != head) continue;
            if (slash == std::string_view::npos) return r;
            if (GameObject* hit = r->FindChild(path.substr(slash + 1))) return hit;
        }
        return nullptr;
    }

    // In a template, "." is the instance's root, "Arm/Hand" starts below it, and "/Arm" starts at
    // the scene's roots. In a scene file a leading slash makes no difference.
    GameObject* Resolve(const FileScope& scope, std::string_view path) const {
        if (scope.root != nullptr && path == ".") return scope.root;
        if (scope.root != nullptr && path.front() != '/') return scope.root->FindChild(path);
        if (path.front() == '/') path.remove_prefix(1);
        if (path.empty()) return nullptr;
        // While a scene is being built only its own roots count, so it cannot refer to objects of
        // other loaded scenes.
        if (scope.scene != nullptr) return FromRoots(scope.scene->Roots(), path);
        // At run time: every loaded scene, then the kept-alive objects.
        for (Scene* s : engine_.Scenes()) {
            if (GameObject* hit = FromRoots(s->Roots(), path)) return hit;
        }
        return FromRoots(engine_.PersistentScene().Roots(), path);
    }

    Content& content_;
    Engine& engine_;
    std::vector<GameObject*> tops_;
    // Serves twice: its size is held against kMaxObjects, and it tells whether a parent came from
    // this build or was there before.
    std::unordered_set<GameObject*> made_;
    std::vector<std::string> using_;
    int depth_ = 0;
    std::vector<Pending> pending_;
    std::vector<Check> checks_;
};

// Content

std::unique_ptr<Content> Content::Open(const fs::path& root) {
    std::unique_ptr<Content> c(new Content(root));
    const Json& build = c->Load(root / "build.json");
    const std::string file = "build.json";
    if (!build.is_object() || !build.contains("scenes") || !build["scenes"].is_array())
        throw ContentError(file + ": expected {\"scenes\": [\"SplashScene\", ...]}");
    // Any key but "scenes" is refused, so a misspelt setting cannot go unnoticed.
    for (auto& [key, value] : build.items()) {
        if (key != "scenes") throw ContentError(file + ": unknown key '" + key + "'");
    }
    for (const Json& entry : build["scenes"]) {
        if (!entry.is_string() || entry.get<std::string>().empty())
            throw ContentError(file + ": a build entry must be a scene name, not " +
                               fieldio::Describe(entry));
        std::string name = entry.get<std::string>();
        if (!PlainName(name)) throw ContentError(file + ": '" + name + "' is not a scene name");
        // The list is still filling here, so its size is the index this entry would get: for A, B,
        // A the message names 0 and 2.
        if (c->BuildIndex(name) >= 0)
            throw ContentError(
                fmt::format("{}: scene '{}' is listed twice (build indexes {} and {})", file, name,
                            c->BuildIndex(name), c->build_.size()));
        // Only the file's existence is tested; it is not parsed until the scene is asked for.
        if (!fs::exists(root / "scenes" / (name + ".json")))
            throw ContentError(
                fmt::format("{}: scene '{}' has no file scenes/{}.json", file, name, name));
        c->build_.push_back(name);
    }
    return c;
}

// Gives the position in the build list, or -1 for a scene that is not in it.
int Content::BuildIndex(std::string_view scene) const {
    auto it = std::find(build_.begin(), build_.end(), scene);
    return it == build_.end() ? -1 : static_cast<int>(it - build_.begin());
}

// Looks at the disk on each call and does not parse, so a template can exist here and still fail
// in TemplateFile.
bool Content::HasTemplate(std::string_view name) const {
    if (!PlainName(name)) return false;
    return fs::exists(root_ / "templates" / (std::string(name) + ".json"));
}

// Forward slashes keep the paths in messages the same on every platform.
std::string Content::Relative(const fs::path& file) const {
    return fs::relative(file, root_).generic_string();
}

// Parses a file once and answers from the cache after that, so later changes on disk are not seen.
// A failed read or parse is not cached.
const Json& Content::Load(const fs::path& file) {
    auto it = files_.find(file);
    if (it != files_.end()) return *it->second;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(Relative(file) + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<Json> parsed = ParseJson(text.str(), &error);
    if (!parsed) throw ContentError(Relative(file) + ": not valid JSON: " + error);
    // The value sits behind a pointer, so the returned reference stays good when more files are
    // added. BuildUse relies on this, walking one template while nested ones load.
    auto json = std::make_shared<Json>(std::move(*parsed));
    files_[file] = json;
    return *json;
}

// The scene needs a file but no place in the build list, which lets CheckAll build unlisted scenes
// too.
const Json& Content::SceneFile(const std::string& name) {
    if (!PlainName(name) || !fs::exists(root_ / "scenes" / (name + ".json")))
        throw ContentError("no scene named '" + name + "'");
    return Load(root_ / "scenes" / (name + ".json"));
}

const Json& Content::TemplateFile(const std::string& name) {
    if (!HasTemplate(name)) throw ContentError("no template named '" + name + "'");
    return Load(root_ / "templates" / (name + ".json"));
}

// Builds a whole scene into the given one or leaves none of it behind. It opens no awake batch
// itself, unlike Instantiate; CheckAll begins one before calling.
void Content::BuildScene(Engine& engine, const std::string& name, Scene& into) {
    const Json& file = SceneFile(name);
    const std::string where = "scenes/" + name + ".json";
    if (!file.is_object() || !file.contains("objects") || !file["objects"].is_array())
        throw ContentError(where + ": expected {\"objects\": [...]}");
    for (auto& [key, value] : file.items()) {
        if (key != "objects") throw ContentError(where + ": unknown key '" + key + "'");
    }
    // Put back on success and on failure. If no scene was active before, the new one stays active.
    Scene* before = engine.ActiveScene();
    engine.SetActiveScene(into);
    ContentBuilder builder(*this, engine);
    auto scope = std::make_shared<ContentBuilder::FileScope>();
    scope->file = where;
    scope->scene = &into;
    try {
        for (const Json& entry : file["objects"]) builder.BuildEntry(entry, nullptr, scope);
        builder.Finish();
    } catch (...) {
        // Rolls back while the target is still the active scene, and only then restores the
        // earlier one.
        builder.Rollback();
        if (before != nullptr) engine.SetActiveScene(*before);
        throw;
    }
    if (before != nullptr) engine.SetActiveScene(*before);
}

GameObject& Content::Instantiate(Engine& engine, const std::string& templateName,
                                 GameObject* parent) {
    // The scope below keeps both root and scene null, which makes Resolve search all loaded scenes
    // and then the persistent one.
    ContentBuilder builder(*this, engine);
    auto scope = std::make_shared<ContentBuilder::FileScope>();
    scope->file = "a run-time instance";
    // Holds back awakening until Finish has set the references, so no component wakes with one
    // still unresolved.
    engine.BeginAwakeBatch();
    GameObject* made = nullptr;
    try {
        // Wrapping the name in a "use" entry sends it along the same path as a use in a file, with
        // the same checks and limits.
        made = &builder.BuildEntry(Json{{"use", templateName}}, parent, scope);
        builder.Finish();
    } catch (...) {
        // Must come before the batch ends, or the half-built objects would be awoken.
        builder.Rollback();
        engine.EndAwakeBatch();
        throw;
    }
    engine.EndAwakeBatch();
    return *made;
}

// Looser than PlainName: subfolders such as "ui/a.png" are allowed, but no leading slash and no
// ".." anywhere, not even inside a file name.
bool IsContentName(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
}

bool Content::AssetExists(std::string_view folder, std::string_view name) const {
    if (!IsContentName(name)) return false;
    // With an error code, a failed lookup counts as a missing file instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(root_ / folder / name, ec);
}

std::optional<Vec2> Content::ArtSize(const std::string& name) {
    if (auto it = artSizes_.find(name); it != artSizes_.end()) return it->second;
    std::optional<Vec2> size;
    uint32_t w = 0, h = 0;
    std::string error;
    if (!IsContentName(name))
        Log::Warning("'{}' is not a picture name", name);
    else if (ReadPngSize(root_ / "art" / name, w, h, &error))
        size = Vec2{static_cast<float>(w), static_cast<float>(h)};
    else
        Log::Warning("picture size unknown: {}", error);
    // Failures are stored as well, as an empty size, so each bad name is looked up and warned
    // about only once.
    artSizes_.emplace(name, size);
    return size;
}

// Gathers problems from all files in sorted order, scenes first. A build stops at its first error,
// so a broken file gives one message, while a file that builds can report many missing assets.
std::vector<std::string> Content::CheckAll() {
    std::vector<std::string> errors;
    auto names = [&](const char* folder) {
        std::vector<std::string> out;
        std::error_code ec;
        // A folder that cannot be opened gives an empty list. Sorting follows because directory
        // order is unspecified.
        for (auto& e : fs::directory_iterator(root_ / folder, ec)) {
            if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    // Every picture, clip and scene the built objects name must be there: a button that opens
    // a scene missing from the build list would leave the child on a loading screen for good.
    auto checkFiles = [&](const Engine& scratch, const std::string& file) {
        scratch.ForEachObject([&](GameObject& o) {
            for (const auto& component : o.Components()) {
                const Component& c = *component;
                auto check = [&](const std::string& folder, const std::string& f) {
                    // An empty name means nothing was chosen and is no error.
                    if (f.empty()) return;
                    if (folder == "scenes") {
                        if (BuildIndex(f) < 0)
                            errors.push_back(fmt::format(
                                "{}: object '{}': {}: no scene '{}' in the build list", file,
                                o.Path(), c.TypeName(), f));
                    } else if (!AssetExists(folder, f)) {
                        errors.push_back(fmt::format("{}: object '{}': {}: no file '{}' in {}/",
                                                     file, o.Path(), c.TypeName(), f, folder));
                    }
                };
                // Each type lists the folders it takes files from, with a function that collects
                // the names one component uses.
                for (const auto& use : c.Type().assets) {
                    std::vector<std::string> files;
                    use.names(c, files);
                    for (const auto& f : files) check(use.folder, f);
                }
                if (!c.Type().presses) continue;
                c.Type().presses(c, [&](const Binding& b) {
                    const TypeInfo* target = TypeRegistry::Global().Find(b.type);
                    const Operation* op = target ? target->FindOperation(b.operation) : nullptr;
                    // A binding's argument is checked only if it is text and the operation says
                    // which folder its names belong to. Bindings to an unknown type or operation
                    // are passed over here.
                    auto* text = std::get_if<std::string>(&b.arg);
                    if (op && text && !op->argNames.empty()) check(op->argNames, *text);
                });
            }
        });
    };
    // A scratch engine per file: nothing awakes, and nothing of one file leaks into the next.
    for (const std::string& name : names("scenes")) {
        Engine scratch;
        // Begun and not ended in this loop, which is what keeps the objects from awaking.
        scratch.BeginAwakeBatch();
        try {
            BuildScene(scratch, name, scratch.CreateScene(name));
            checkFiles(scratch, "scenes/" + name + ".json");
        } catch (const ContentError& e) {
            errors.push_back(e.what());
        }
    }
    for (const std::string& name : TemplateNames()) {
        Engine scratch;
        scratch.BeginAwakeBatch();
        try {
            BuildTemplateAlone(scratch, name);
            checkFiles(scratch, "templates/" + name + ".json");
        } catch (const ContentError& e) {
            errors.push_back(e.what());
        }
    }
    return errors;
}

std::vector<std::string> Content::TemplateNames() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(root_ / "templates", ec)) {
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Does not roll back, so after an error the engine may hold a partial tree. Call it with an engine
// that can be thrown away, as CheckAll does.
void Content::BuildTemplateAlone(Engine& engine, const std::string& name) {
    ContentBuilder builder(*this, engine);
    builder.checkingTemplateAlone = true;
    auto scope = std::make_shared<ContentBuilder::FileScope>();
    scope->file = "templates/" + name + ".json";
    builder.BuildEntry(Json{{"use", name}}, nullptr, scope);
    builder.Finish();
}

}  // namespace lullwick
