// Named operations. Scene data binds buttons, delayed calls, tween completions and messages to
// behaviour operations by name; each behaviour type registers its operations once, with the
// type of their single optional argument, and every name is resolved to a typed call.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

#include <typeinfo>

#include "engine/base/Errors.h"
#include "engine/content/Fields.h"
#include "engine/object/Handle.h"

namespace lullwick {

class Behaviour;
class Component;
template <class T>
class Sequence;

enum class ArgType { None, Int, Float, Text, Object };

// The argument of an operation call. monostate is "no argument".
using Arg = std::variant<std::monostate, int, float, std::string, ObjectRef>;

std::string_view ArgTypeName(ArgType type);
ArgType TypeOf(const Arg& arg);
// An argument fits an operation when the types match; an int also fits a float operation.
// An operation without an argument accepts any call and ignores the value, as messages do.
bool Fits(ArgType wanted, const Arg& arg);

// A call that scene data binds to an event (a button's press, a pointer event): an operation
// of the first component of `type` on `target`, with a fixed argument. The type "GameObject"
// names the object's own operations: SetActive (int 0 or 1) and Destroy.
struct Binding {
    ObjectRef target;
    std::string type;
    std::string operation;
    Arg arg;

    static Binding To(const Behaviour& behaviour, std::string operation, Arg arg = {});
    // By member: Binding::To(*this, &Duck::Quack).
    template <class R, class C, class... A>
    static Binding To(const Behaviour& behaviour, R (C::*fn)(A...), Arg arg = {});
    static Binding ToObject(const ObjectRef& object, std::string operation, Arg arg = {});
    // Calls it through Engine::Guard: a missing target or operation is logged and the call
    // does nothing.
    void Invoke() const;
    bool Calls(std::string_view typeName, std::string_view op) const {
        return type == typeName && operation == op;
    }
    std::string Describe() const;  // "LoadScene.LoadNextScene(\"Garden\") on Menu/Play"
};

namespace fieldio {
// Checks the type, the operation and the argument now and the target once the tree exists.
void ReadBinding(Binding& b, const Json& j, FieldContext& ctx);
}  // namespace fieldio

template <>
struct FieldCodec<Binding> {
    static std::string Name() { return "binding"; }
    static void Read(Binding& b, const Json& j, FieldContext& ctx) {
        fieldio::ReadBinding(b, j, ctx);
    }
    static void Remap(Binding& b, const RefMapper& m);
};

struct Operation {
    std::string name;
    ArgType arg = ArgType::None;
    bool startsSequence = false;
    std::function<void(Behaviour&, const Arg&)> invoke;
    // Which member function it calls (detail::MemberKey), so C++ can name an operation by its
    // member instead of by a text that only fails when its line runs.
    std::string member;
    // What a text argument names, checked by `--check-content` in the bindings of buttons:
    // "scenes" (a scene of the build list), "art" or "audio" (a file there); empty: anything.
    std::string argNames;

    // Calls it on `target`; throws OperationError when the argument does not fit.
    void Call(Behaviour& target, const Arg& arg) const;
    // Throws the same error without calling.
    void CheckArgument(const Behaviour& target, const Arg& arg) const;
};

// The bound of a field (see TypeBuilder::Field).
struct AtMost {
    double value;
};
// The range of a field, both ends included (see TypeBuilder::Field).
struct Within {
    double min, max;
};

class TypeInfo {
  public:
    TypeInfo(std::string name, std::type_index cppType)
        : name_(std::move(name)), cppType_(cppType) {}
    std::type_index CppType() const { return cppType_; }
    const std::string& Name() const { return name_; }
    const Operation* FindOperation(std::string_view name) const;
    // The operation that calls that member function (a detail::MemberKey), or null.
    const Operation* FindOperationByMember(std::string_view memberKey) const;
    const std::vector<Operation>& Operations() const { return operations_; }
    void AddOperation(Operation op);
    Operation& LastOperation() { return operations_.back(); }
    const FieldInfo* FindField(std::string_view name) const;
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    void AddField(FieldInfo field);
    FieldInfo& LastField() { return fields_.back(); }
    std::string FieldNames() const;  // "size (Vec2), radius (float)" for messages

    // The bindings a press of this component calls (buttons, tap detectors); the script
    // driver's op: selector looks for them.
    std::function<void(const Component&, const std::function<void(const Binding&)>&)> presses;

    // Files the component names in its fields: pictures under art/, clips under audio/.
    // `--check-content` makes sure each exists.
    struct AssetUse {
        std::string folder;
        std::function<void(const Component&, std::vector<std::string>&)> names;
    };
    std::vector<AssetUse> assets;

    // Makes a copy of a component of this type for Instantiate; empty for types that cannot be
    // copied.
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    // Makes a fresh one for scene files; empty for types that need constructor arguments.
    std::function<std::unique_ptr<Component>()> create;
    bool isBehaviour = false;
    // The per-frame hooks a behaviour type overrides (kFixedUpdate ...): the frame walks only
    // the behaviours whose type has the hook. A type made without Register has them all.
    static constexpr uint8_t kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4;
    uint8_t frameHooks = kFixedUpdate | kUpdate | kLateUpdate;

  private:
    std::string name_;
    std::type_index cppType_;
    std::vector<Operation> operations_;
    std::vector<FieldInfo> fields_;
};

namespace detail {

template <class A>
constexpr ArgType ArgTypeFor() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int>)
        return ArgType::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgType::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return ArgType::Text;
    else if constexpr (std::is_same_v<D, ObjectRef>)
        return ArgType::Object;
    else
        static_assert(sizeof(A) == 0,
                      "operations take no argument or one int, float, text or object");
}

template <class A>
auto Unpack(const Arg& arg) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, float>) {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
        return float(std::get<float>(arg));
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        return std::string_view(std::get<std::string>(arg));
    } else {
        return D(std::get<D>(arg));
    }
}

template <class R>
struct IsSequence : std::false_type {};
template <class T>
struct IsSequence<Sequence<T>> : std::true_type {};

void StartOperationSequence(Behaviour& b, Sequence<void> seq, const std::string& name);

// Identifies a member function: its type and the bytes of the pointer. Equal for the same
// member however it is named (&Derived::F of a member declared in Base is Base's).
template <class M>
std::string MemberKey(M fn) {
    static_assert(std::is_member_function_pointer_v<M>);
    std::string key(typeid(M).name());
    key.append(reinterpret_cast<const char*>(&fn), sizeof fn);
    return key;
}

// The name `info` registered the member under; throws OperationError when it is none of its
// operations (a member that was never registered with TypeBuilder::Op).
const std::string& OperationNameIn(const TypeInfo& info, const std::string& memberKey);

}  // namespace detail

// Handed to a behaviour type's `Describe` to register its operations:
//   static void Describe(TypeBuilder<Duck>& t) { t.Op("OnClickDuck", &Duck::OnClickDuck); }
// A member returning Sequence<> registers an operation that starts that timed sequence.
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class R, class C>
    TypeBuilder& Op(std::string name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        Operation op{name, ArgType::None, detail::IsSequence<R>::value, {}, detail::MemberKey(fn), {}};
        op.invoke = [fn, name](Behaviour& b, const Arg&) {
            Run(b, name, [&](T& t) { return (t.*fn)(); });
        };
        info_.AddOperation(std::move(op));
        return *this;
    }

    template <class R, class C, class A>
    TypeBuilder& Op(std::string name, R (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        Operation op{name, detail::ArgTypeFor<A>(), detail::IsSequence<R>::value, {},
                     detail::MemberKey(fn), {}};
        op.invoke = [fn, name](Behaviour& b, const Arg& arg) {
            Run(b, name, [&](T& t) { return (t.*fn)(detail::Unpack<A>(arg)); });
        };
        info_.AddOperation(std::move(op));
        return *this;
    }

    // The text argument of the operation registered last names a file of a content folder, or
    // with "scenes" a scene of the build list.
    TypeBuilder& ArgNames(std::string folder) {
        info_.LastOperation().argNames = std::move(folder);
        return *this;
    }

    // A field that scene files may set; the member's type picks the codec (Fields.h).
    template <class C, class V>
    TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.valueType = FieldCodec<V>::Name();
        f.read = [member](Component& c, const Json& j, FieldContext& ctx) {
            FieldCodec<V>::Read(static_cast<T&>(c).*member, j, ctx);
        };
        if constexpr (requires(V & v, const RefMapper& m) { FieldCodec<V>::Remap(v, m); }) {
            f.remap = [member](Component& c, const RefMapper& m) {
                FieldCodec<V>::Remap(static_cast<T&>(c).*member, m);
            };
        }
        if constexpr (requires(const V& v) { FieldCodec<V>::ObjectOf(v); }) {
            f.object = [member](const Component& c) {
                return FieldCodec<V>::ObjectOf(static_cast<const T&>(c).*member);
            };
        }
        info_.AddField(std::move(f));
        return *this;
    }
    // The field just added may hold at most `limit` (a number), or a text of at most `limit`
    // characters: past it, a scene is a size bomb (a font size of a million stalls every
    // render), refused as a content error naming the field.
    template <class C, class V>
    TypeBuilder& Field(std::string name, V C::*member, AtMost limit) {
        Field(std::move(name), member);
        FieldInfo& f = info_.LastField();
        f.read = [member, limit, read = std::move(f.read)](Component& c, const Json& j,
                                                           FieldContext& ctx) {
            read(c, j, ctx);
            const V& v = static_cast<T&>(c).*member;
            if constexpr (std::is_same_v<V, std::string>) {
                if (v.size() > size_t(limit.value))
                    throw FieldError(fmt::format("a text of {} characters; at most {}", v.size(),
                                                 limit.value));
            } else {
                static_assert(std::is_arithmetic_v<V>);
                if (double(v) > limit.value)
                    throw FieldError(fmt::format("{} is more than {} allows", v, limit.value));
            }
        };
        return *this;
    }
    // A number from `range.min` to `range.max`: a counter a scene may start elsewhere than at
    // zero. Past its range a counter never meets its target, or runs into the int's end.
    template <class C, class V>
    requires std::is_arithmetic_v<V> TypeBuilder& Field(std::string name, V C::*member, Within range) {
        Field(std::move(name), member);
        FieldInfo& f = info_.LastField();
        f.read = [member, range, read = std::move(f.read)](Component& c, const Json& j,
                                                           FieldContext& ctx) {
            read(c, j, ctx);
            const V& v = static_cast<T&>(c).*member;
            if (!(double(v) >= range.min && double(v) <= range.max))
                throw FieldError(fmt::format("{} is outside {} to {}", v, range.min, range.max));
        };
        return *this;
    }
    // The field just added is refused, as a content error naming it, when `check` throws a
    // FieldError for the value read.
    template <class C, class V>
    TypeBuilder& Field(std::string name, V C::*member, void (*check)(const V&)) {
        Field(std::move(name), member);
        FieldInfo& f = info_.LastField();
        f.read = [member, check, read = std::move(f.read)](Component& c, const Json& j,
                                                           FieldContext& ctx) {
            read(c, j, ctx);
            check(static_cast<T&>(c).*member);
        };
        return *this;
    }
    // An enum field, written in files by the names given (or by its number).
    template <class C, class E>
    requires std::is_enum_v<E> TypeBuilder& Field(std::string name, E C::*member,
                                                  std::vector<std::pair<std::string, E>> names) {
        std::vector<std::pair<std::string, int>> table;
        std::string list;
        for (auto& [n, e] : names) {
            table.emplace_back(n, static_cast<int>(e));
            list += (list.empty() ? "" : "|") + n;
        }
        FieldInfo f;
        f.name = std::move(name);
        f.valueType = "one of " + list;
        f.read = [member, table](Component& c, const Json& j, FieldContext&) {
            static_cast<T&>(c).*member = static_cast<E>(fieldio::ReadEnum(j, table));
        };
        info_.AddField(std::move(f));
        return *this;
    }
    // The list of bindings a press of this component calls.
    template <class C>
    TypeBuilder& Presses(std::vector<Binding> C::*member) {
        info_.presses = [member](const Component& c,
                                 const std::function<void(const Binding&)>& fn) {
            for (const Binding& b : static_cast<const T&>(c).*member) fn(b);
        };
        return *this;
    }

    // Fields naming files of a content folder ("art", "audio"), or with "scenes" scenes of the
    // build list: a name, or a list of names.
    template <class C, class V>
    TypeBuilder& Names(std::string folder, V C::*member) {
        info_.assets.push_back({std::move(folder), [member](const Component& c,
                                                            std::vector<std::string>& out) {
                                    const V& v = static_cast<const T&>(c).*member;
                                    if constexpr (std::is_same_v<V, std::string>)
                                        out.push_back(v);
                                    else
                                        out.insert(out.end(), v.begin(), v.end());
                                }});
        return *this;
    }
    // Files named some other way (an animator's sprite keys).
    TypeBuilder& Names(std::string folder,
                       std::function<void(const T&, std::vector<std::string>&)> names) {
        info_.assets.push_back({std::move(folder), [names](const Component& c,
                                                           std::vector<std::string>& out) {
                                    names(static_cast<const T&>(c), out);
                                }});
        return *this;
    }

  private:
    template <class F>
    static void Run(Behaviour& b, const std::string& name, F&& call) {
        T& self = static_cast<T&>(b);
        using R = decltype(call(self));
        if constexpr (std::is_same_v<R, Sequence<void>>) {
            detail::StartOperationSequence(b, call(self), name);
        } else if constexpr (detail::IsSequence<R>::value) {
            static_assert(sizeof(R) == 0, "a sequence bound to a name produces no value");
        } else {
            call(self);
        }
    }
    TypeInfo& info_;
};

// Every behaviour and component type, by name. A type registers on first use; content loading
// registers the full list up front so that names in files can be checked.
class TypeRegistry {
  public:
    static TypeRegistry& Global();

    template <class T>
    const TypeInfo& Register() {
        static const TypeInfo* cached = &RegisterSlow<T>();
        return *cached;
    }
    const TypeInfo* Find(std::string_view name) const;
    // Every registered type's name, in the order they registered.
    std::vector<std::string> Names() const;

    // The types some code adds with GameObject::AddComponent<T>() (rather than a scene naming
    // them), noted as the program starts: each use of that template in the linked program
    // notes its type, whether or not that code has run yet.
    static void NoteAddedByCode(std::string_view name);
    static std::vector<std::string> AddedByCode();

  private:
    template <class T>
    const TypeInfo& RegisterSlow() {
        std::string name(T::kTypeName);
        if (const TypeInfo* existing = Find(name)) {
            // Scene files name types: two classes under one name would load the wrong one.
            if (existing->CppType() != std::type_index(typeid(T))) {
                throw std::logic_error("two component types are both named " + name);
            }
            return *existing;
        }
        auto info = std::make_unique<TypeInfo>(name, std::type_index(typeid(T)));
        info->isBehaviour = std::is_base_of_v<Behaviour, T>;
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            // &T::Update names Behaviour's own empty hook unless T or a base between overrides
            // it; a hook declared out of reach (private) counts as overridden.
            using Hook = void (Behaviour::*)();
            constexpr bool fixed = [] {
                if constexpr (requires { &T::FixedUpdate; })
                    return !std::is_same_v<decltype(&T::FixedUpdate), Hook>;
                else
                    return true;
            }();
            constexpr bool update = [] {
                if constexpr (requires { &T::Update; })
                    return !std::is_same_v<decltype(&T::Update), Hook>;
                else
                    return true;
            }();
            constexpr bool late = [] {
                if constexpr (requires { &T::LateUpdate; })
                    return !std::is_same_v<decltype(&T::LateUpdate), Hook>;
                else
                    return true;
            }();
            info->frameHooks = (fixed ? TypeInfo::kFixedUpdate : 0) |
                               (update ? TypeInfo::kUpdate : 0) |
                               (late ? TypeInfo::kLateUpdate : 0);
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            info->clone = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        if constexpr (std::is_default_constructible_v<T>) {
            info->create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
            TypeBuilder<T> builder(*info);
            T::Describe(builder);
        }
        types_.push_back(std::move(info));
        return *types_.back();
    }
    std::vector<std::unique_ptr<TypeInfo>> types_;
};

namespace detail {

template <class T>
struct AddedByCodeNote {
    static inline const bool noted = (TypeRegistry::NoteAddedByCode(T::kTypeName), true);
};

}  // namespace detail

// The name a member function of behaviour type C is registered under, so C++ names an
// operation by its member: `.WithCompletion(&Duck::Quack)`. A misspelt member does not
// compile; a member that is no registered operation throws OperationError.
template <class R, class C, class... A>
const std::string& OperationName(R (C::*fn)(A...)) {
    return detail::OperationNameIn(TypeRegistry::Global().Register<C>(), detail::MemberKey(fn));
}

template <class R, class C, class... A>
Binding Binding::To(const Behaviour& behaviour, R (C::*fn)(A...), Arg arg) {
    return To(behaviour, OperationName(fn), std::move(arg));
}

}  // namespace lullwick
