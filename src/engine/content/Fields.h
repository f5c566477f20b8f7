// Fields: the values scene files set on components. Each component type declares its fields
// once, next to its operations (TypeBuilder::Field); the content loader reads them with the
// codec of the member's C++ type, so a wrong value type, a dangling reference or an unknown
// operation in a binding is a content error with the field named.
//
// Value forms in JSON: bool true/false; int 3; float 1.5 (an int is fine); text "abc";
// Vec2 [x, y]; Vec3 [x, y] or [x, y, z]; Color [r, g, b], [r, g, b, a] or "#rrggbb[aa]";
// an object or component reference "Path/To/Object" or null; a template "TemplateName";
// an enum by its name; a list [...]; a binding {"target": "Path", "call": "Type.Op", "arg": 1}.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/base/Math.h"

namespace lullwick {

class Component;
class GameObject;
class Behaviour;
using Json = nlohmann::json;

// Arg and ArgType live in Operations.h, which includes this file.
enum class ArgType;

// A field value that cannot be used. The loader adds the file, object path and field name.
class FieldError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What reading a field may ask of the loader.
class FieldContext {
  public:
    virtual ~FieldContext() = default;
    // Resolves `path` once the whole tree of the file exists and calls `set` with the object;
    // a path that finds nothing is a content error. Paths name objects from the scene's roots
    // ("Room/Soap"); inside a template, from the template's root ("." is the root itself,
    // "Lid" a child) unless they start with "/", which leaves the template for the scene.
    virtual void Reference(const std::string& path, std::function<void(GameObject&)> set) = 0;
    // Throws FieldError when there is no template of that name.
    virtual void CheckTemplate(const std::string& name) = 0;
    // The object whose component is being read (a binding without a target calls it).
    virtual GameObject& Owner() = 0;
    // Runs `check` once the whole tree exists; what it throws is reported for this field.
    virtual void Later(std::function<void()> check) = 0;
};

// How Instantiate points the references of a copy into the copied tree.
struct RefMapper {
    std::function<ObjectRef(const ObjectRef&)> object;
    // The copy of a component of the original tree; other components are kept.
    std::function<SlotId(SlotId)> component;
};

// A template named in a field: something to instantiate at run time (a coin, a bubble).
struct TemplateRef {
    std::string name;
    bool Empty() const { return name.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

struct FieldInfo {
    std::string name;
    std::string valueType;  // for messages: "int", "list of Vec3", "Button reference"
    std::function<void(Component&, const Json&, FieldContext&)> read;
    std::function<void(Component&, const RefMapper&)> remap;  // reference fields only
    std::function<GameObject*(const Component&)> object;      // reference fields only
};

// Primitive readers; each throws FieldError naming what it expected and what it found.
namespace fieldio {
bool ReadBool(const Json& j);
int ReadInt(const Json& j);
float ReadFloat(const Json& j);
std::string ReadText(const Json& j);
Vec2 ReadVec2(const Json& j);
Vec3 ReadVec3(const Json& j);
Color ReadColor(const Json& j);
// A reference path, or empty for null.
std::string ReadPath(const Json& j);
int ReadEnum(const Json& j, const std::vector<std::pair<std::string, int>>& names);
size_t ArrayLength(const Json& j);
const Json& ArrayItem(const Json& j, size_t i);
std::string Describe(const Json& j);  // short, for messages
}  // namespace fieldio

// The codec of one C++ field type. Specialised below for every supported type.
template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static std::string Name() { return "bool"; }
    static void Read(bool& v, const Json& j, FieldContext&) { v = fieldio::ReadBool(j); }
};
template <>
struct FieldCodec<int> {
    static std::string Name() { return "int"; }
    static void Read(int& v, const Json& j, FieldContext&) { v = fieldio::ReadInt(j); }
};
template <>
struct FieldCodec<float> {
    static std::string Name() { return "float"; }
    static void Read(float& v, const Json& j, FieldContext&) { v = fieldio::ReadFloat(j); }
};
template <>
struct FieldCodec<std::string> {
    static std::string Name() { return "text"; }
    static void Read(std::string& v, const Json& j, FieldContext&) { v = fieldio::ReadText(j); }
};
template <>
struct FieldCodec<Vec2> {
    static std::string Name() { return "Vec2"; }
    static void Read(Vec2& v, const Json& j, FieldContext&) { v = fieldio::ReadVec2(j); }
};
template <>
struct FieldCodec<Vec3> {
    static std::string Name() { return "Vec3"; }
    static void Read(Vec3& v, const Json& j, FieldContext&) { v = fieldio::ReadVec3(j); }
};
template <>
struct FieldCodec<Color> {
    static std::string Name() { return "Color"; }
    static void Read(Color& v, const Json& j, FieldContext&) { v = fieldio::ReadColor(j); }
};
template <>
struct FieldCodec<TemplateRef> {
    static std::string Name() { return "template"; }
    static void Read(TemplateRef& v, const Json& j, FieldContext& ctx) {
        v.name = fieldio::ReadPath(j);
        if (!v.name.empty()) ctx.CheckTemplate(v.name);
    }
};

namespace detail {
ObjectRef RefTo(GameObject& object);
// A reference to `object` that needs a component it lacks.
[[noreturn]] void ThrowNoComponent(GameObject& object, std::string_view typeName);
}  // namespace detail

template <>
struct FieldCodec<ObjectRef> {
    static std::string Name() { return "object reference"; }
    static void Read(ObjectRef& v, const Json& j, FieldContext& ctx) {
        v = {};
        std::string path = fieldio::ReadPath(j);
        if (!path.empty()) ctx.Reference(path, [&v](GameObject& o) { v = detail::RefTo(o); });
    }
    static void Remap(ObjectRef& v, const RefMapper& m) { v = m.object(v); }
    static GameObject* ObjectOf(const ObjectRef& v) { return v.Get(); }
};

template <class U>
struct FieldCodec<ComponentRef<U>> {
    static std::string Name() { return std::string(U::kTypeName) + " reference"; }
    static void Read(ComponentRef<U>& v, const Json& j, FieldContext& ctx);
    static void Remap(ComponentRef<U>& v, const RefMapper& m) {
        if (U* u = v.Get()) v = ComponentRef<U>(&u->GetEngine(), m.component(v.Id()));
    }
    static GameObject* ObjectOf(const ComponentRef<U>& v) {
        return v.Get() ? &v.Get()->Object() : nullptr;
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static std::string Name() { return "list of " + FieldCodec<V>::Name(); }
    static void Read(std::vector<V>& v, const Json& j, FieldContext& ctx) {
        // Sized first: references resolve later into these elements, which must not move.
        v.clear();
        v.resize(fieldio::ArrayLength(j));
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                FieldCodec<V>::Read(v[i], fieldio::ArrayItem(j, i), ctx);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static void Remap(std::vector<V>& v, const RefMapper& m) {
        if constexpr (requires(V & x) { FieldCodec<V>::Remap(x, m); }) {
            for (auto& x : v) FieldCodec<V>::Remap(x, m);
        }
    }
    static GameObject* ObjectOf(const std::vector<V>&) { return nullptr; }
};

}  // namespace lullwick
