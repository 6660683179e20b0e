#pragma once
#include <string>

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"

namespace engine {

/// A field naming an asset by path ("UI/Icons/Coin"); reading loads it through the application's
/// Resources, so an unknown asset is an error at its place in the file. Written as its path.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::string path, Shared<T> value) : _path(std::move(path)), _value(std::move(value)) {}

    const std::string& Path() const { return _path; }
    const Shared<T>& Get() const { return _value; }
    T* operator->() const { return _value.Get(); }
    explicit operator bool() const { return static_cast<bool>(_value); }

private:
    template <class U>
    friend void Serialize(Archive& a, Asset<U>& asset);
    std::string _path;
    Shared<T> _value;
};

template <class T>
void Serialize(Archive& a, Asset<T>& asset) {
    if (!a.IsReading()) return a.Value(asset._path);
    if (a.IsNull()) {
        asset = Asset<T>();
        return;
    }
    if (!a.IsText()) return a.Fail("expected an asset path");
    std::string path;
    a.Value(path);
    if (path.empty()) {
        asset = Asset<T>();
        return;
    }
    Resources* resources = Application::Exists() ? Application::Current().Find<Resources>() : nullptr;
    if (!resources) return a.Fail("no resources to load \"" + path + "\" from");
    Shared<T> value = resources->Cached<T>(path);
    if (!value && !resources->Exists<T>(path)) return a.Fail("unknown asset \"" + path + "\"");
    if (!value) value = resources->Load<T>(path);
    if (!value) return;  // the loader said why
    asset = Asset<T>(std::move(path), std::move(value));
}

}  // namespace engine
