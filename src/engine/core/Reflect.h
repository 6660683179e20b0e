#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace engine {

class Archive;
struct ClassInfo;
template <class T>
class ClassBuilder;

/// One stored field of a class: its key and how to visit it with an archive.
struct FieldInfo {
    std::string Key;
    void (*Visit)(void* object, Archive& archive, std::string_view key) = nullptr;
};

/// An operation that data may name (a button's click, an animation event): no arguments.
struct OperationInfo {
    std::string Name;
    void (*Call)(void* object) = nullptr;
};

/// The description of a class: its fields in order with their keys, its operations, its base and
/// how to make one. Written once per class in a static `Describe(ClassBuilder<T>&)`; it drives
/// JSON reading and writing, templates and deep copies.
struct ClassInfo {
    std::string Name;
    const ClassInfo* Base = nullptr;
    std::vector<FieldInfo> Fields;
    std::vector<OperationInfo> Operations;
    /// Makes a default instance and returns it as a pointer to the root class of its hierarchy
    /// (the class named by ENGINE_ROOT_CLASS, or the class itself); null for abstract classes.
    void* (*New)() = nullptr;

    bool IsA(const ClassInfo& other) const;
    /// Visits the base's fields first, then this class's.
    void VisitFields(void* object, Archive& archive) const;
    const FieldInfo* FindField(std::string_view key) const;
    const OperationInfo* FindOperation(std::string_view name) const;
};

template <class T>
concept Described = requires(ClassBuilder<T>& builder) { T::Describe(builder); };

template <class T>
concept Polymorphic = Described<T> && requires(const T& t) {
    { t.GetClass() } -> std::same_as<const ClassInfo&>;
};

/// The description of T, built on first use.
template <Described T>
const ClassInfo& ClassOf();

/// A visitor that reads or writes values at a cursor. JSON reading and writing, template
/// instancing and copies implement it; classes only list their fields.
class Archive {
public:
    virtual ~Archive() = default;
    virtual bool IsReading() const = 0;

    /// Inside an object: moves to a field. Reading: false when absent (the field keeps its value).
    virtual bool BeginField(std::string_view key) = 0;
    virtual void EndField() = 0;
    /// Reading: false (with a reported error) when the value is not an object.
    virtual bool BeginObject() = 0;
    /// Reading: reports keys that no field visited, where the archive is strict.
    virtual void EndObject() = 0;
    /// Writing: `count` elements follow. Reading: returns the count (0 with an error when not a list).
    virtual std::size_t BeginList(std::size_t count) = 0;
    virtual void BeginElement(std::size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndList() = 0;
    /// A map with text keys in order. Reading returns the keys.
    virtual std::vector<std::string> BeginMap(const std::vector<std::string>& keys) = 0;
    virtual void BeginEntry(const std::string& key) = 0;
    virtual void EndEntry() = 0;
    virtual void EndMap() = 0;
    /// Reading: the value here is null. Writing: writes null.
    virtual bool IsNull() = 0;
    virtual void WriteNull() = 0;
    /// Reading: the value here is a text (an enumeration may be given by name).
    virtual bool IsText() { return false; }

    virtual void Value(bool& v) = 0;
    virtual void Value(std::int64_t& v) = 0;
    virtual void Value(std::uint64_t& v) = 0;
    virtual void Value(float& v) = 0;
    virtual void Value(double& v) = 0;
    virtual void Value(std::string& v) = 0;

    /// Reports a problem at the current place ("file: /path/in/it: message").
    virtual void Fail(std::string_view message) = 0;
    /// The place of the cursor, for messages.
    virtual std::string Where() const = 0;
    /// Enumerations: numbers by default; some formats write member names.
    virtual bool EnumsAsNames() const { return false; }

    /// Templates resolve references to scene objects by path; other archives skip them.
    struct ReferenceSlot {
        void* RefPointer = nullptr;
        /// Sets the Ref from a scene Object; false when the target has the wrong type.
        bool (*Assign)(void* refPointer, void* object) = nullptr;
        const char* TypeName = "";
    };
    virtual void Reference(const ReferenceSlot&) {
        if (IsReading()) {
            std::string ignored;
            Value(ignored);
        } else {
            WriteNull();
        }
    }

    /// Templates fill gathered lists (every component of a type below the owner) once the whole
    /// tree is built; other archives leave them alone.
    struct GatherSlot {
        void* ListPointer = nullptr;
        void (*Clear)(void* listPointer) = nullptr;
        /// Appends the scene Object when it has the list's type.
        void (*Add)(void* listPointer, void* object) = nullptr;
    };
    virtual void Gather(const GatherSlot&) {
        if (!IsReading()) WriteNull();
    }

    /// Templates resolve a named operation ("Path:ClassName.Operation", read just before) once the
    /// tree is built; other archives keep only its text.
    struct OperationSlot {
        void* CallPointer = nullptr;
        void (*Assign)(void* callPointer, void* object, const OperationInfo* operation) = nullptr;
    };
    virtual void Operation(const OperationSlot&) {}
};

// ---- Serialize: one overload per kind of value. Fields call these through their FieldInfo. ----

inline void Serialize(Archive& a, bool& v) { a.Value(v); }
inline void Serialize(Archive& a, float& v) { a.Value(v); }
inline void Serialize(Archive& a, double& v) { a.Value(v); }
inline void Serialize(Archive& a, std::string& v) { a.Value(v); }

template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
void Serialize(Archive& a, I& v) {
    if constexpr (std::is_signed_v<I>) {
        std::int64_t wide = v;
        a.Value(wide);
        if (a.IsReading()) {
            if (wide < std::numeric_limits<I>::min() || wide > std::numeric_limits<I>::max()) {
                a.Fail("number out of range");
                return;
            }
            v = static_cast<I>(wide);
        }
    } else {
        std::uint64_t wide = v;
        a.Value(wide);
        if (a.IsReading()) {
            if (wide > std::numeric_limits<I>::max()) {
                a.Fail("number out of range");
                return;
            }
            v = static_cast<I>(wide);
        }
    }
}

/// Enumerations as numbers (or names where the archive asks); a name is accepted on reading.
void SerializeEnum(Archive& a, std::int64_t& v, const EnumInfo& info);
template <DescribedEnum E>
void Serialize(Archive& a, E& v) {
    std::int64_t wide = static_cast<std::int64_t>(v);
    SerializeEnum(a, wide, EnumOf<E>());
    if (a.IsReading()) v = static_cast<E>(wide);
}

void Serialize(Archive& a, glm::vec2& v);
void Serialize(Archive& a, glm::vec3& v);
void Serialize(Archive& a, glm::vec4& v);
void Serialize(Archive& a, glm::quat& v);

template <Described T>
void Serialize(Archive& a, T& object) {
    if (!a.BeginObject()) return;
    if constexpr (Polymorphic<T>)
        object.GetClass().VisitFields(&object, a);
    else
        ClassOf<T>().VisitFields(&object, a);
    a.EndObject();
}

template <class T>
void Serialize(Archive& a, std::vector<T>& list) {
    std::size_t count = a.BeginList(list.size());
    if (a.IsReading()) list.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        a.BeginElement(i);
        if constexpr (std::is_same_v<T, bool>) {
            bool b = list[i];
            Serialize(a, b);
            list[i] = b;
        } else {
            Serialize(a, list[i]);
        }
        a.EndElement();
    }
    a.EndList();
}

template <class T>
void Serialize(Archive& a, std::optional<T>& value) {
    if (a.IsReading()) {
        if (a.IsNull()) {
            value.reset();
            return;
        }
        if (!value) value.emplace();
        Serialize(a, *value);
    } else if (value) {
        Serialize(a, *value);
    } else {
        a.WriteNull();
    }
}

/// Makes the object a Shared<T> field reads into: T itself unless a hierarchy provides a factory.
template <class T>
Shared<T> MakeForReading(Archive&) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        return MakeShared<T>();
    else
        return Shared<T>();
}

template <class T>
void Serialize(Archive& a, Shared<T>& value) {
    if (a.IsReading()) {
        if (a.IsNull()) {
            value.Reset();
            return;
        }
        if (!value) value = MakeForReading<T>(a);
        if (!value) {
            a.Fail("cannot make this kind of object");
            return;
        }
        Serialize(a, *value);
    } else if (value) {
        Serialize(a, *value);
    } else {
        a.WriteNull();
    }
}

namespace detail {
template <class K>
std::string KeyToText(Archive& a, const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (DescribedEnum<K>) {
        // Dictionary keys that are enumerations are written as member names.
        (void)a;
        return EnumName(key);
    } else {
        (void)a;
        return std::to_string(key);
    }
}
template <class K>
bool TextToKey(Archive& a, const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (DescribedEnum<K>) {
        if (auto v = ParseEnum<K>(text)) return key = *v, true;
        std::int64_t n = 0;
        try {
            std::size_t used = 0;
            n = std::stoll(text, &used);
            if (used != text.size()) throw std::invalid_argument(text);
        } catch (...) {
            a.Fail("unknown key " + text);
            return false;
        }
        key = static_cast<K>(n);
        return true;
    } else {
        try {
            std::size_t used = 0;
            long long n = std::stoll(text, &used);
            if (used != text.size()) throw std::invalid_argument(text);
            key = static_cast<K>(n);
            return true;
        } catch (...) {
            a.Fail("key is not a number: " + text);
            return false;
        }
    }
}
}  // namespace detail

template <class K, class V>
void Serialize(Archive& a, tsl::ordered_map<K, V>& map) {
    if (a.IsReading()) {
        auto keys = a.BeginMap({});
        map.clear();
        for (const auto& text : keys) {
            K key{};
            if (!detail::TextToKey(a, text, key)) continue;
            a.BeginEntry(text);
            // Read in place: a reference field keeps the address it is filled at once the
            // template is built, and the map's storage does not move its entries.
            auto entry = map.insert_or_assign(std::move(key), V{}).first;
            Serialize(a, entry.value());
            a.EndEntry();
        }
    } else {
        std::vector<std::string> keys;
        keys.reserve(map.size());
        for (const auto& [k, v] : map) keys.push_back(detail::KeyToText(a, k));
        a.BeginMap(keys);
        std::size_t i = 0;
        for (auto it = map.begin(); it != map.end(); ++it, ++i) {
            a.BeginEntry(keys[i]);
            Serialize(a, it.value());
            a.EndEntry();
        }
    }
    a.EndMap();
}

// ---- Building descriptions ----

/// Collects the fields and operations of T in `T::Describe(ClassBuilder<T>&)`:
///   c.Field<&Bed::Comfort>("Comfort").Operation<&Bed::Shake>("Shake");
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : _info(info) {}

    template <auto Member>
    ClassBuilder& Field(std::string_view key) {
        _info.Fields.push_back(FieldInfo{std::string(key), [](void* object, Archive& a, std::string_view k) {
                                             if (!a.BeginField(k)) return;
                                             Serialize(a, static_cast<T*>(object)->*Member);
                                             a.EndField();
                                         }});
        return *this;
    }

    template <auto Method>
    ClassBuilder& Operation(std::string_view name) {
        _info.Operations.push_back(
            OperationInfo{std::string(name), [](void* object) { (static_cast<T*>(object)->*Method)(); }});
        return *this;
    }

    ClassInfo& Info() { return _info; }

private:
    ClassInfo& _info;
};

namespace detail {
template <class T>
concept HasSuper = requires { typename T::Super; };
template <class T>
concept HasRoot = requires { typename T::RootType; };

std::string ShortTypeName(std::string_view prettyFunction);
template <class T>
std::string TypeName() {
    return ShortTypeName(__PRETTY_FUNCTION__);
}

template <class T>
ClassInfo BuildClass() {
    ClassInfo info;
    info.Name = TypeName<T>();
    if constexpr (HasSuper<T>) {
        if constexpr (Described<typename T::Super>) info.Base = &ClassOf<typename T::Super>();
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        if constexpr (HasRoot<T>)
            info.New = []() -> void* { return static_cast<typename T::RootType*>(new T()); };
        else
            info.New = []() -> void* { return new T(); };
    }
    ClassBuilder<T> builder(info);
    T::Describe(builder);
    return info;
}
}  // namespace detail

template <Described T>
const ClassInfo& ClassOf() {
    static const ClassInfo info = detail::BuildClass<T>();
    return info;
}

/// Inside a class hierarchy's root: `ENGINE_ROOT_CLASS(Component)`.
#define ENGINE_ROOT_CLASS(Type)                                                             \
public:                                                                                     \
    using RootType = Type;                                                                  \
    static const ::engine::ClassInfo& StaticClass() { return ::engine::ClassOf<Type>(); }   \
    virtual const ::engine::ClassInfo& GetClass() const { return StaticClass(); }           \
                                                                                            \
private:

/// Inside every class below a root: `ENGINE_CLASS(Bed, engine::Component)`.
#define ENGINE_CLASS(Type, BaseType)                                                        \
public:                                                                                     \
    using Super = BaseType;                                                                 \
    static const ::engine::ClassInfo& StaticClass() { return ::engine::ClassOf<Type>(); }   \
    const ::engine::ClassInfo& GetClass() const override { return StaticClass(); }          \
                                                                                            \
private:

/// Classes by name, for data that names them (templates name components). Each feature folder
/// registers its own classes in one small function.
class ClassRegistry {
public:
    template <Described T>
    void Add() { AddInfo(ClassOf<T>()); }
    void AddInfo(const ClassInfo& info);
    const ClassInfo* Find(std::string_view name) const;
    std::vector<const ClassInfo*> All() const;

private:
    tsl::ordered_map<std::string, const ClassInfo*> _classes;
};

}  // namespace engine
