/*
 * Holds the lookup and checking side of named operations: a type's description fills its operation
 * and field lists, and callers then search those lists by name or by member key. A call goes
 * through the argument check before the stored function unpacks the value. The registry owns one
 * record per type, searched linearly. A separate set collects the names of types that code adds,
 * and can be filled before main runs.
 */
#include "engine/content/Operations.h"

#include <set>

#include <fmt/format.h>

#include "engine/object/Behaviour.h"

namespace lullwick {

std::string_view ArgTypeName(ArgType type) {
    switch (type) {
        case ArgType::None:
            return "nothing";
        case ArgType::Int:
            return "an int";
        case ArgType::Float:
            return "a float";
        case ArgType::Text:
            return "a text";
        case ArgType::Object:
            return "an object";
    }
    return "?";
}

ArgType TypeOf(const Arg& arg) {
    // The case numbers are positions in the Arg variant, so reordering its alternatives means
    // changing them here too.
    switch (arg.index()) {
        case 1:
            return ArgType::Int;
        case 2:
            return ArgType::Float;
        case 3:
            return ArgType::Text;
        case 4:
            return ArgType::Object;
        default:
            return ArgType::None;
    }
}

bool Fits(ArgType wanted, const Arg& arg) {
    ArgType got = TypeOf(arg);
    if (wanted == ArgType::None) return true;
    if (wanted == got) return true;
    // The widening goes one way: int 3 fits a float operation and is unpacked as 3.0f, but 2.5f
    // does not fit an int one.
    return wanted == ArgType::Float && got == ArgType::Int;
}

void Operation::CheckArgument(const Behaviour& target, const Arg& a) const {
    if (!Fits(arg, a)) {
        throw OperationError(fmt::format("{}.{} takes {}, not {}", target.TypeName(), name,
                                         ArgTypeName(arg), ArgTypeName(TypeOf(a))));
    }
}

void Operation::Call(Behaviour& target, const Arg& a) const {
    // Must come first: the stored function reads the variant with std::get, which would throw
    // std::bad_variant_access on a mismatched type.
    CheckArgument(target, a);
    invoke(target, a);
}

// The pointer refers into the vector, so adding another operation to this type can invalidate it.
const Operation* TypeInfo::FindOperation(std::string_view name) const {
    for (const auto& op : operations_) {
        if (op.name == name) return &op;
    }
    return nullptr;
}

const Operation* TypeInfo::FindOperationByMember(std::string_view memberKey) const {
    for (const auto& op : operations_) {
        // Keys hold raw pointer bytes, possibly zeros; comparing by full length keeps those
        // significant, which a C-string comparison would not.
        if (op.member == memberKey) return &op;
    }
    return nullptr;
}

const std::string& detail::OperationNameIn(const TypeInfo& info, const std::string& memberKey) {
    if (const Operation* op = info.FindOperationByMember(memberKey)) return op->name;
    throw OperationError(fmt::format("{} has no operation for that member: register it in {}::Describe",
                                     info.Name(), info.Name()));
}

void TypeInfo::AddOperation(Operation op) {
    for (auto& existing : operations_) {
        if (existing.name == op.name) {
            existing = std::move(op);  // a derived type's registration wins
            return;
        }
    }
    operations_.push_back(std::move(op));
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const auto& f : fields_) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// Unlike an operation, a repeated field name is refused, so a derived type cannot redeclare a
// field its base has already added to the same record.
void TypeInfo::AddField(FieldInfo field) {
    for (auto& existing : fields_) {
        if (existing.name == field.name)
            throw std::logic_error(name_ + " declares the field " + field.name + " twice");
    }
    fields_.push_back(std::move(field));
}

std::string TypeInfo::FieldNames() const {
    std::string out;
    for (const auto& f : fields_)
        out += (out.empty() ? "" : ", ") + f.name + " (" + f.valueType + ")";
    return out.empty() ? "no fields" : out;
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (const auto& t : types_) {
        // Records are held by unique_ptr, so this address stays valid as more types register.
        if (t->Name() == name) return t.get();
    }
    return nullptr;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& t : types_) out.push_back(t->Name());
    return out;
}

namespace {

// Filled while the program starts, before main: a function's own static, so that it exists
// before the first note whatever the order the files start in.
std::set<std::string>& AddedByCodeSet() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

void TypeRegistry::NoteAddedByCode(std::string_view name) { AddedByCodeSet().emplace(name); }

std::vector<std::string> TypeRegistry::AddedByCode() {
    // The set yields each name once, in sorted order, however many notes were made.
    return {AddedByCodeSet().begin(), AddedByCodeSet().end()};
}

namespace detail {

// Defined here because the header only forward-declares Behaviour, while its templates need to
// start sequences.
void StartOperationSequence(Behaviour& b, Sequence<void> seq, const std::string& name) {
    b.StartSequence(std::move(seq), name);
}

}  // namespace detail
}  // namespace lullwick
