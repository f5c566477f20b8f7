/*
 * Turns JSON values into C++ field values, and reads, describes and runs bindings, the calls that
 * content can name. The readers test the shape of the JSON before using it and throw FieldError on
 * a mismatch. ReadBinding works in two stages: names and the argument's type are checked at once
 * against TypeRegistry, while objects are resolved through FieldContext when the file's tree is
 * complete. Invoke finds the component again by type name at each call, so a binding holds an
 * object handle and names, not a pointer to a component.
 */
#include "engine/content/Fields.h"

#include <fmt/format.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/base/JsonText.h"

namespace lullwick {

namespace fieldio {

std::string Describe(const Json& j) {
    return QuoteJson(j, 37);  // 40 characters with the dots
}

namespace {
// Does not return, so a reader can end with a call to it and needs no value for the failing path.
[[noreturn]] void Expected(std::string_view what, const Json& j) {
    throw FieldError(fmt::format("expected {}, got {}", what, Describe(j)));
}
}  // namespace

bool ReadBool(const Json& j) {
    if (!j.is_boolean()) Expected("true or false", j);
    return j.get<bool>();
}

int ReadInt(const Json& j) {
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        // The range is tested on the 64-bit value, before the cast: 3000000000 is refused here
        // instead of being narrowed to some other int. A value written as 3.0 does not reach this
        // test, since JSON keeps it as a float.
        if (v < INT32_MIN || v > INT32_MAX) Expected("an int in 32 bits", j);
        return static_cast<int>(v);
    }
    if (j.is_number_unsigned() && j.get<uint64_t>() <= INT32_MAX) return j.get<int>();
    Expected("an int", j);
}

float ReadFloat(const Json& j) {
    if (!j.is_number()) Expected("a number", j);
    float v = j.get<float>();
    // A JSON number is held as a double, so 1e39 parses but is past the largest float, about
    // 3.4e38.
    if (!std::isfinite(v)) Expected("a number a float can hold", j);
    return v;
}

std::string ReadText(const Json& j) {
    if (!j.is_string()) Expected("a text", j);
    return j.get<std::string>();
}

Vec2 ReadVec2(const Json& j) {
    // Both items are tested here so that the message quotes the whole pair; ReadFloat would quote
    // the bad item alone.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        Expected("[x, y]", j);
    return {ReadFloat(j[0]), ReadFloat(j[1])};
}

Vec3 ReadVec3(const Json& j) {
    bool ok = j.is_array() && (j.size() == 2 || j.size() == 3);
    for (size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
    if (!ok) Expected("[x, y] or [x, y, z]", j);
    return {ReadFloat(j[0]), ReadFloat(j[1]), j.size() == 3 ? ReadFloat(j[2]) : 0.0f};
}

Color ReadColor(const Json& j) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // Length, '#' and digits are settled before std::stoi runs, which would throw something
        // other than a FieldError, or stop early, at a character that is no hex digit.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) Expected("\"#rrggbb\" or \"#rrggbbaa\"", j);
        // Reads two hex digits and scales them to 0..1. For "#ff8000", byte(1) is 255/255 = 1,
        // byte(3) is 128/255 = 0.502 and byte(5) is 0; with 7 characters there is no alpha pair,
        // so alpha is 1.
        auto byte = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    bool ok = j.is_array() && (j.size() == 3 || j.size() == 4);
    for (size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
    if (!ok) Expected("[r, g, b], [r, g, b, a] or \"#rrggbb\"", j);
    // List items are kept as given, neither divided by 255 nor clamped.
    return {ReadFloat(j[0]), ReadFloat(j[1]), ReadFloat(j[2]),
            j.size() == 4 ? ReadFloat(j[3]) : 1.0f};
}

std::string ReadPath(const Json& j) {
    if (j.is_null()) return {};
    // An empty text is refused so that an empty result can mean null and nothing else; the callers
    // branch on that.
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) Expected("a path or null", j);
    return j.get<std::string>();
}

int ReadEnum(const Json& j, const std::vector<std::pair<std::string, int>>& names) {
    for (auto& [name, value] : names) {
        // An entry matches by its name or by its number, and the first match wins. A number that
        // is not in the table is refused like an unknown name.
        if ((j.is_string() && j.get_ref<const std::string&>() == name) ||
            (j.is_number_integer() && j.get<int64_t>() == value))
            return value;
    }
    std::string list;
    for (auto& n : names) list += (list.empty() ? "" : ", ") + n.first;
    Expected("one of " + list, j);
}

size_t ArrayLength(const Json& j) {
    if (!j.is_array()) Expected("a list", j);
    return j.size();
}

const Json& ArrayItem(const Json& j, size_t i) {
    return j.at(i);
}

void ReadBinding(Binding& b, const Json& j, FieldContext& ctx) {
    b = {};
    if (!j.is_object()) Expected(R"({"target": "Path", "call": "Type.Operation"})", j);
    for (auto& [key, value] : j.items()) {
        // Refusing unknown keys catches a misspelt "target", which would otherwise quietly bind to
        // the owner.
        if (key != "target" && key != "call" && key != "arg")
            throw FieldError(fmt::format("unknown key '{}' in a binding (target, call, arg)", key));
    }
    if (!j.contains("call")) throw FieldError("a binding needs \"call\": \"Type.Operation\"");
    std::string call = ReadText(j["call"]);
    size_t dot = call.find('.');
    // The split is at the first dot, with text needed on both sides: "Door.Open" gives "Door" and
    // "Open", while ".Open" and "Door." are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size())
        throw FieldError(fmt::format("call '{}' is not Type.Operation", call));
    b.type = call.substr(0, dot);
    b.operation = call.substr(dot + 1);

    ArgType wanted = ArgType::None;
    // GameObject is handled by name here and again in Invoke, not through the registry, so an
    // operation added to one place must be added to the other. SetActive takes an int, where 0
    // means off.
    if (b.type == "GameObject") {
        if (b.operation == "SetActive")
            wanted = ArgType::Int;
        else if (b.operation != "Destroy")
            throw FieldError(fmt::format(
                "unknown operation '{}' (GameObject has: SetActive, Destroy)", b.operation));
    } else {
        const TypeInfo* type = TypeRegistry::Global().Find(b.type);
        if (type == nullptr) throw FieldError(fmt::format("unknown type '{}' in call", b.type));
        const Operation* op = type->FindOperation(b.operation);
        if (op == nullptr) {
            std::string list;
            for (auto& o : type->Operations()) list += (list.empty() ? "" : ", ") + o.name;
            throw FieldError(fmt::format("unknown operation '{}' ({} has: {})", call, b.type,
                                         list.empty() ? "no operations" : list));
        }
        wanted = op->arg;
    }

    const Json* arg = j.contains("arg") ? &j["arg"] : nullptr;
    if (wanted == ArgType::None && arg != nullptr)
        throw FieldError(fmt::format("{} takes no argument", call));
    if (wanted != ArgType::None && arg == nullptr)
        throw FieldError(fmt::format("{} takes {}: give \"arg\"", call, ArgTypeName(wanted)));
    try {
        switch (wanted) {
            case ArgType::None:
                break;
            case ArgType::Int:
                b.arg = ReadInt(*arg);
                break;
            case ArgType::Float:
                b.arg = ReadFloat(*arg);
                break;
            case ArgType::Text:
                b.arg = ReadText(*arg);
                break;
            case ArgType::Object: {
                std::string path = ReadPath(*arg);
                // The lambda runs after this function has returned and writes through a reference
                // to `b`, so the binding must stay at the same address until the tree is resolved.
                if (!path.empty())
                    ctx.Reference(path, [&b](GameObject& o) { b.arg = detail::RefTo(o); });
                else
                    b.arg = ObjectRef{};
                break;
            }
        }
    } catch (const FieldError& e) {
        throw FieldError(fmt::format("arg of {}: {}", call, e.what()));
    }

    // Runs once the tree exists. It stores the target and demands a component whose type name
    // equals `b.type`, so a wrong target fails at load and not at the first call. It too holds `b`
    // by reference.
    auto check = [&b](GameObject& o) {
        b.target = detail::RefTo(o);
        if (b.type == "GameObject") return;
        for (auto& c : o.Components()) {
            if (c->TypeName() == b.type) return;
        }
        detail::ThrowNoComponent(o, b.type);
    };
    if (j.contains("target")) {
        std::string path = ReadPath(j["target"]);
        if (path.empty()) throw FieldError("a binding's target cannot be null");
        ctx.Reference(path, check);
    } else {
        // The owner's own components are all read only once the tree is complete.
        GameObject* owner = &ctx.Owner();
        // The owner is fetched now and captured as a pointer, because by the time the check runs
        // the context may be at another object.
        ctx.Later([owner, check] { check(*owner); });
    }
}

}  // namespace fieldio

namespace detail {

ObjectRef RefTo(GameObject& object) {
    return object.Ref();
}

void ThrowNoComponent(GameObject& object, std::string_view typeName) {
    throw FieldError(fmt::format("'{}' has no {} component", object.Path(), typeName));
}

}  // namespace detail

// Type and operation are names and hold for the copy as they are; just the target and an object
// argument need to point into the copied tree.
void FieldCodec<Binding>::Remap(Binding& b, const RefMapper& m) {
    b.target = m.object(b.target);
    if (auto* o = std::get_if<ObjectRef>(&b.arg)) *o = m.object(*o);
}

// Keeps the behaviour's object and type name, not the component itself. The operation name is not
// checked here; an unknown one shows up in Invoke.
Binding Binding::To(const Behaviour& behaviour, std::string operation, Arg arg) {
    return {behaviour.ObjectHandle(), behaviour.TypeName(), std::move(operation), std::move(arg)};
}

Binding Binding::ToObject(const ObjectRef& object, std::string operation, Arg arg) {
    return {object, "GameObject", std::move(operation), std::move(arg)};
}

// Gives, for instance, "GameObject.SetActive(1) on 'Room/Soap'". It copes with a target that is
// gone, since Invoke uses it to describe a call that may have failed for that reason.
std::string Binding::Describe() const {
    std::string args;
    if (auto* i = std::get_if<int>(&arg)) args = std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg)) args = fmt::format("{}", *f);
    if (auto* s = std::get_if<std::string>(&arg)) args = "\"" + *s + "\"";
    GameObject* o = target.Get();
    return fmt::format("{}.{}({}) on {}", type, operation, args,
                       o ? "'" + o->Path() + "'" : std::string("a missing object"));
}

void Binding::Invoke() const {
    Engine::Guard(
        [&] {
            GameObject& o = *target;
            if (type == "GameObject") {
                if (operation == "SetActive") {
                    // std::get throws when the argument holds another type. ReadBinding ensures an
                    // int for this operation; code that uses ToObject must pass one itself.
                    o.SetActive(std::get<int>(arg) != 0);
                } else if (operation == "Destroy") {
                    o.GetEngine().Destroy(o);
                } else {
                    throw OperationError("GameObject has no operation " + operation);
                }
                return;
            }
            for (auto& c : o.Components()) {
                // Components on their way out are passed over, so a live one of the same type
                // further on can take the call. The isBehaviour test is what makes the static_cast
                // below valid.
                if (c->MarkedForDestroy() || c->TypeName() != type || !c->Type().isBehaviour)
                    continue;
                const Operation* op = c->Type().FindOperation(operation);
                if (op == nullptr) throw OperationError(type + " has no operation " + operation);
                op->Call(static_cast<Behaviour&>(*c), arg);
                // One component takes the call, the first that fits. Returning at once also means
                // the loop does not go on over a list the operation may have changed.
                return;
            }
            throw MissingReference("'" + o.Path() + "' has no " + type);
        },
        [&] { return "call " + Describe(); });
}

}  // namespace lullwick
