#pragma once
#include <tsl/ordered_map.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace Tessarn {

namespace detail {

/// Keys that are scene references match by identity and hash by their target's address.
template <class K>
struct DictionaryKeyHash {
    std::size_t operator()(const K& key) const { return std::hash<K>{}(key); }
};
template <class T>
struct DictionaryKeyHash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& key) const { return std::hash<const void*>{}(key.Unchecked()); }
};

template <class T>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<engine::Ref<T>> = true;

template <class K>
bool IsNullKey(const K& key) {
    if constexpr (requires { key.IsAlive(); })
        return !key.IsAlive();
    else
        return false;
}

}  // namespace detail

/// A keyed table that designers fill: at run time a dictionary (each key once, walked in the
/// order keys were first stored), stored as two parallel arrays `m_keys` and `m_values`. Reading
/// fills the arrays and rebuilds the pairs from them; writing rebuilds the arrays from the pairs.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Map = tsl::ordered_map<TKey, TValue, detail::DictionaryKeyHash<TKey>>;

    SerializableDictionary() = default;
    virtual ~SerializableDictionary() = default;
    SerializableDictionary(const SerializableDictionary& source) { CopyFrom(source); }
    SerializableDictionary& operator=(const SerializableDictionary& source) {
        if (this != &source) {
            CopyFrom(source);
            m_keys = source.m_keys ? std::make_unique<std::vector<TKey>>(*source.m_keys) : nullptr;
            m_values = source.m_values ? std::make_unique<std::vector<TValue>>(*source.m_values) : nullptr;
        }
        return *this;
    }

    /// Removes every pair, then stores each pair of `source` by assignment.
    void CopyFrom(const SerializableDictionary& source) {
        auto& pairs = MutablePairs();
        pairs.clear();
        pairs.reserve(source.Pairs().size());
        for (const auto& [key, value] : source.Pairs()) pairs.insert_or_assign(key, value);
    }

    // ---- The dictionary ----

    /// Tables of scene references are rebuilt at their first use: a template sets the references
    /// in the stored arrays only once its whole tree is made.
    static constexpr bool kHoldsReferences = detail::kIsReference<TKey> || detail::kIsReference<TValue>;

    std::size_t Count() const { return Pairs().size(); }
    bool ContainsKey(const TKey& key) const { return Pairs().find(key) != Pairs().end(); }
    /// False (and `value` untouched) for an absent key.
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto found = Pairs().find(key);
        if (found == Pairs().end()) return false;
        value = found->second;
        return true;
    }
    /// The value, or none for an absent key; never throws.
    std::optional<TValue> Get(const TKey& key) const {
        auto found = Pairs().find(key);
        if (found == Pairs().end()) return std::nullopt;
        return found->second;
    }
    /// The stored value or nullptr.
    const TValue* Find(const TKey& key) const {
        auto found = Pairs().find(key);
        return found == Pairs().end() ? nullptr : &found->second;
    }
    /// Stores by assignment: adds or replaces.
    void Set(const TKey& key, TValue value) { MutablePairs().insert_or_assign(key, std::move(value)); }
    /// Adds a pair; false (nothing changed) when the key is there already.
    bool Add(const TKey& key, TValue value) { return MutablePairs().emplace(key, std::move(value)).second; }
    bool Remove(const TKey& key) { return MutablePairs().erase(key) > 0; }
    void Clear() { MutablePairs().clear(); }

    auto begin() const { return Pairs().begin(); }
    auto end() const { return Pairs().end(); }

    // ---- The stored form ----

    /// Before writing: both arrays made again from the pairs, in walking order.
    void OnBeforeSerialize() {
        const Map& pairs = Pairs();
        m_keys = std::make_unique<std::vector<TKey>>();
        m_values = std::make_unique<std::vector<TValue>>();
        m_keys->reserve(pairs.size());
        m_values->reserve(pairs.size());
        for (const auto& [key, value] : pairs) {
            m_keys->push_back(key);
            m_values->push_back(value);
        }
    }

    /// After reading: with both arrays present and of one length, the pairs are rebuilt (a repeated
    /// key keeps its first place and its last value) and both arrays dropped; otherwise nothing
    /// changes. A null key is skipped with a warning naming `where`.
    void OnAfterDeserialize(std::string_view where = {}) {
        _rebuildPending = false;
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
        _pairs.clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i) {
            if (detail::IsNullKey((*m_keys)[i])) {
                engine::Log::Warning("[Data] {}: m_keys[{}] is empty; that entry is skipped", where, i);
                continue;
            }
            _pairs.insert_or_assign((*m_keys)[i], std::move((*m_values)[i]));
        }
        m_keys.reset();
        m_values.reset();
    }

    /// After reading a table of references: the rebuild waits for the first use.
    void DeferAfterDeserialize(std::string where) {
        _rebuildPending = true;
        _where = std::move(where);
    }

    /// The stored arrays; none outside a write and after a successful read.
    std::unique_ptr<std::vector<TKey>> m_keys;
    std::unique_ptr<std::vector<TValue>> m_values;

private:
    const Map& Pairs() const {
        if (_rebuildPending) const_cast<SerializableDictionary*>(this)->OnAfterDeserialize(_where);
        return _pairs;
    }
    Map& MutablePairs() {
        Pairs();
        return _pairs;
    }

    Map _pairs;
    bool _rebuildPending = false;
    std::string _where;
};

namespace detail {
template <class T>
void SerializeStoredArray(engine::Archive& a, std::unique_ptr<std::vector<T>>& array) {
    using engine::Serialize;
    if (a.IsReading() && a.IsNull()) {
        array.reset();
        return;
    }
    if (!array) {
        if (!a.IsReading()) return a.WriteNull();
        array = std::make_unique<std::vector<T>>();
    }
    Serialize(a, *array);
}
}  // namespace detail

/// The stored form is {"m_keys": [...], "m_values": [...]}; the hooks run around it.
template <class K, class V>
void Serialize(engine::Archive& a, SerializableDictionary<K, V>& dictionary) {
    if (!a.IsReading()) dictionary.OnBeforeSerialize();
    if (!a.BeginObject()) return;
    std::string where = a.Where();
    if (a.BeginField("m_keys")) {
        detail::SerializeStoredArray(a, dictionary.m_keys);
        a.EndField();
    }
    if (a.BeginField("m_values")) {
        detail::SerializeStoredArray(a, dictionary.m_values);
        a.EndField();
    }
    a.EndObject();
    if (!a.IsReading()) return;
    if constexpr (SerializableDictionary<K, V>::kHoldsReferences)
        dictionary.DeferAfterDeserialize(std::move(where));
    else
        dictionary.OnAfterDeserialize(where);
}

}  // namespace Tessarn
