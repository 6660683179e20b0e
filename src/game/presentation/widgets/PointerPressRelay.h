#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/OperationCall.h"
#include "engine/ui/PointerEvents.h"

namespace Tessarn {

/// Calls the operations a template names when a pointer presses its element and when it lets go
/// (a hold button, a press tint).
class PointerPressRelay : public engine::Component, public engine::PointerHandler {
    ENGINE_CLASS(PointerPressRelay, engine::Component)
public:
    static void Describe(engine::ClassBuilder<PointerPressRelay>& c);

    std::vector<engine::OperationCall> OnDown;
    std::vector<engine::OperationCall> OnUp;

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnPointerCancel(const engine::PointerEvent& e) override;
    bool Held() const { return _held; }

protected:
    void OnDisable() override;

private:
    void Release();
    bool _held = false;
};

}  // namespace Tessarn
