#pragma once
#include <string_view>
#include <utility>

#include "engine/core/Multicast.h"

namespace Tessarn {

/// One entry of an observable dictionary: every set of its key or value, equal or not, tells
/// PropertyChanged the pair and "Key" or "Value".
template <class TKey, class TValue>
class ObservableKeyValuePair : public engine::Lifetime {
public:
    ObservableKeyValuePair() = default;
    ObservableKeyValuePair(const ObservableKeyValuePair&) = delete;
    ObservableKeyValuePair& operator=(const ObservableKeyValuePair&) = delete;

    const TKey& Key() const { return _key; }
    const TValue& Value() const { return _value; }
    void SetKey(TKey key) {
        _key = std::move(key);
        PropertyChanged.Invoke(*this, "Key");
    }
    void SetValue(TValue value) {
        _value = std::move(value);
        PropertyChanged.Invoke(*this, "Value");
    }

    engine::Multicast<ObservableKeyValuePair&, std::string_view> PropertyChanged;

private:
    TKey _key{};
    TValue _value{};
};

}  // namespace Tessarn
