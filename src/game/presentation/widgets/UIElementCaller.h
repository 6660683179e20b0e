#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/presentation/windows/PopupType.h"

namespace Tessarn {

/// Opens or closes a list of windows, from authored controls or with its own enabling.
class UIElementCaller : public engine::Component {
    ENGINE_CLASS(UIElementCaller, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UIElementCaller>& c);

    std::vector<PopupSystem::PopupType> TargetsType;
    bool OpenOnEnable = false;
    bool CloseOnDisable = false;
    /// Handed to each window as its argument.
    std::string ArgumentOnOpen;

    void Open();
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tessarn
