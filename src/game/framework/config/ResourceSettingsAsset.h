#pragma once
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/resources/Resources.h"

namespace Tessarn {

/// Base of the settings assets that load themselves from the assets folder, from the file named
/// after the class. A missing or damaged file logs its error and answers none; the load is tried
/// again on the next call.
template <class T>
class ResourceSettingsAsset {
public:
    static std::string FileName() { return engine::ClassOf<T>().Name; }

    /// The loaded asset, kept for the application that loaded it.
    static T* Asset() {
        if (!engine::Application::Exists()) return nullptr;
        auto& app = engine::Application::Current();
        auto& slot = Slot();
        if (slot.Asset && !slot.Owner.expired() && slot.App == &app) return slot.Asset.Get();
        engine::Shared<T> loaded = engine::InstallResources(app).LoadData<T>(FileName());
        slot = {loaded, app.LifeToken(), &app};
        return loaded.TryGet();
    }

private:
    struct Loaded {
        engine::Shared<T> Asset;
        std::weak_ptr<void> Owner;
        const engine::Application* App = nullptr;
    };
    static Loaded& Slot() {
        static Loaded loaded;
        return loaded;
    }
};

}  // namespace Tessarn
