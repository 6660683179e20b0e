#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Multicast.h"
#include "game/framework/values/ObservableKeyValuePair.h"

namespace Tessarn {

/// An insertion-ordered dictionary whose changes can be followed: KeyModified(key, value) after an
/// addition, after every assignment (no equality test), on ForceUpdate and after a removal (with
/// the value type's default). Look-ups scan from the first entry. Keys, Values and enumeration work
/// on copies, so a change made while walking them disturbs nothing. Memory only, never saved.
template <class TKey, class TValue>
class ObservableDictionary {
public:
    using Pair = ObservableKeyValuePair<TKey, TValue>;

    ObservableDictionary() = default;
    ObservableDictionary(const ObservableDictionary&) = delete;
    ObservableDictionary& operator=(const ObservableDictionary&) = delete;

    engine::Multicast<const TKey&, const TValue&> KeyModified;

    /// Adds `action` to KeyModified; with `execute` it alone is then called for every entry.
    void Subscribe(engine::Delegate<void(const TKey&, const TValue&)> action, bool execute) {
        KeyModified.Add(action);
        if (!execute || !action.IsAlive()) return;
        for (auto& [key, value] : Entries()) action(key, value);
    }

    /// Adding a present key is misuse and fails.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("The dictionary already contains the key");
        auto pair = std::make_unique<Pair>();
        pair->SetKey(key);
        pair->SetValue(std::move(value));
        _entries.push_back(std::move(pair));
        Report(key, _entries.back()->Value());
    }

    /// Assigns in place (reported even when equal), or adds an absent key.
    void Set(const TKey& key, TValue value) {
        Pair* pair = Find(key);
        if (!pair) return Add(key, std::move(value));
        pair->SetValue(std::move(value));
        Report(key, pair->Value());
    }

    /// The value of a present key; an absent key is misuse and fails.
    const TValue& At(const TKey& key) const {
        const Pair* pair = Find(key);
        if (!pair) throw std::out_of_range("Key not found");
        return pair->Value();
    }

    bool TryGetValue(const TKey& key, TValue& value) const {
        value = TValue{};
        const Pair* pair = Find(key);
        if (!pair) return false;
        value = pair->Value();
        return true;
    }

    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }

    /// Removes every entry of the key, reporting each with the default value.
    bool Remove(const TKey& key) {
        std::vector<std::unique_ptr<Pair>> removed;
        for (std::size_t i = 0; i < _entries.size();) {
            if (_entries[i]->Key() == key) {
                removed.push_back(std::move(_entries[i]));
                _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        for (const auto& pair : removed) Report(pair->Key(), TValue{});
        return !removed.empty();
    }

    /// Removes the entry when its value equals `value`; reports nothing.
    bool Remove(const TKey& key, const TValue& value) {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (!(_entries[i]->Key() == key)) continue;
            if (!(_entries[i]->Value() == value)) return false;
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
        return false;
    }

    bool Contains(const TKey& key, const TValue& value) const {
        const Pair* pair = Find(key);
        return pair && pair->Value() == value;
    }

    /// Reports a present key again, for a value that changed inside.
    bool ForceUpdate(const TKey& key) {
        TValue value;
        if (!TryGetValue(key, value)) return false;
        Report(key, value);
        return true;
    }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_entries.size());
        for (const auto& e : _entries) keys.push_back(e->Key());
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(_entries.size());
        for (const auto& e : _entries) values.push_back(e->Value());
        return values;
    }
    /// A copy of the entries in order, for walking.
    std::vector<std::pair<TKey, TValue>> Entries() const {
        std::vector<std::pair<TKey, TValue>> copy;
        copy.reserve(_entries.size());
        for (const auto& e : _entries) copy.emplace_back(e->Key(), e->Value());
        return copy;
    }

    std::size_t Count() const { return _entries.size(); }
    bool IsReadOnly() const { return false; }
    /// Not offered: fails and copies nothing.
    void CopyTo(std::span<std::pair<TKey, TValue>> array, std::size_t index) const {
        (void)array, (void)index;
        throw std::logic_error("ObservableDictionary::CopyTo is not implemented");
    }
    /// Removes every entry; reports nothing.
    void Clear() { _entries.clear(); }

private:
    Pair* Find(const TKey& key) const {
        for (const auto& e : _entries)
            if (e->Key() == key) return e.get();
        return nullptr;
    }
    void Report(const TKey& key, const TValue& value) {
        // Copies: a listener may remove or reassign the entry it is told of.
        TKey k = key;
        TValue v = value;
        KeyModified.Invoke(k, v);
    }

    std::vector<std::unique_ptr<Pair>> _entries;
};

}  // namespace Tessarn
