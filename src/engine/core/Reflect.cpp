/*
 * Searches class descriptions and carries enumerations and glm values through an Archive. Lookups
 * walk from a class towards its base, so the nearest declaration of a name wins, while field
 * visits start at the base. The archive's direction decides whether a variable is filled or
 * written. The registry stores pointers only, so a description must outlive it.
 */
#include "engine/core/Reflect.h"

namespace engine {

bool ClassInfo::IsA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->Base)
        if (c == &other) return true;
    return false;
}

void ClassInfo::VisitFields(void* object, Archive& archive) const {
    // Base visitors cast this same untyped address to their own class, so the base must sit at the
    // object's start.
    if (Base) Base->VisitFields(object, archive);
    for (const auto& field : Fields) field.Visit(object, archive, field.Key);
}

const FieldInfo* ClassInfo::FindField(std::string_view key) const {
    for (const ClassInfo* c = this; c; c = c->Base)
        for (const auto& field : c->Fields)
            if (field.Key == key) return &field;
    return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->Base)
        for (const auto& op : c->Operations)
            if (op.Name == name) return &op;
    return nullptr;
}

void SerializeEnum(Archive& a, std::int64_t& v, const EnumInfo& info) {
    if (!a.IsReading()) {
        // A value with no member name is written as its number.
        const std::string* name = a.EnumsAsNames() ? info.NameOf(v) : nullptr;
        if (name) {
            std::string text = *name;
            a.Value(text);
        } else {
            a.Value(v);
        }
        return;
    }
    // Reading accepts a number or a member name.
    if (a.IsText()) {
        std::string text;
        a.Value(text);
        // An unknown name is reported and leaves v unchanged, so the caller's enumeration keeps
        // its value.
        if (auto value = info.ValueOf(text))
            v = *value;
        else
            a.Fail("unknown " + info.Name + " member \"" + text + "\"");
        return;
    }
    a.Value(v);
}

namespace {
template <class V, int N>
void SerializeComponents(Archive& a, V& v, const char* const (&keys)[N]) {
    if (!a.BeginObject()) return;
    for (int i = 0; i < N; ++i) {
        // An absent key keeps its component: {"x": 5} read into (1, 2) gives (5, 2).
        if (!a.BeginField(keys[i])) continue;
        a.Value(v[i]);
        a.EndField();
    }
    a.EndObject();
}
constexpr const char* kXY[] = {"x", "y"};
constexpr const char* kXYZ[] = {"x", "y", "z"};
constexpr const char* kXYZW[] = {"x", "y", "z", "w"};
}  // namespace

void Serialize(Archive& a, glm::vec2& v) { SerializeComponents(a, v, kXY); }
void Serialize(Archive& a, glm::vec3& v) { SerializeComponents(a, v, kXYZ); }
void Serialize(Archive& a, glm::vec4& v) { SerializeComponents(a, v, kXYZW); }
void Serialize(Archive& a, glm::quat& q) {
    if (!a.BeginObject()) return;
    // Named members, because the order behind q[i] depends on how glm is configured.
    float* parts[] = {&q.x, &q.y, &q.z, &q.w};
    for (int i = 0; i < 4; ++i) {
        if (!a.BeginField(kXYZW[i])) continue;
        a.Value(*parts[i]);
        a.EndField();
    }
    a.EndObject();
}

namespace detail {
std::string ShortTypeName(std::string_view pretty) {
    // "... TypeName() [with T = ns::Bed; ...]" -> "Bed"
    auto start = pretty.find("T = ");
    if (start == std::string_view::npos) return std::string(pretty);
    start += 4;
    auto end = pretty.find_first_of(";]", start);
    std::string_view full = pretty.substr(start, end - start);
    auto templ = full.find('<');
    // Only the part before '<' is searched for "::", so "ns::List<ns::Bed>" gives "List<ns::Bed>",
    // not "Bed>".
    std::string_view head = full.substr(0, templ);
    auto colon = head.rfind("::");
    if (colon != std::string_view::npos) full.remove_prefix(colon + 2);
    return std::string(full);
}
}  // namespace detail

// A later class with the same name replaces the earlier one but keeps its position.
void ClassRegistry::AddInfo(const ClassInfo& info) { _classes.insert_or_assign(info.Name, &info); }

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    auto it = _classes.find(std::string(name));
    return it == _classes.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::All() const {
    std::vector<const ClassInfo*> all;
    for (const auto& [name, info] : _classes) all.push_back(info);
    return all;
}

}  // namespace engine
