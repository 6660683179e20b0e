#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/presentation/hud/InfoLineWidget.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"

namespace Tessarn {

struct EventPassiveIncomeProduced;

/// The HUD's column of income notices: one line per economy tick ("+300" as a donation, or the
/// vault-full text), each gone after five seconds.
class EcoNotificationsGroupWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(EcoNotificationsGroupWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<EcoNotificationsGroupWidget>& c);
    static constexpr float kLineSeconds = 5.0f;
    /// Income up to this is shown as a full vault.
    static constexpr float kVaultFullIncome = 0.01f;

    /// Gives a shown line back to the pool.
    void ReleaseLine(InfoLineWidget& line) {
        if (_pool) _pool->ReleaseView(line);
    }
    std::vector<InfoLineWidget*> Lines() const { return _pool ? _pool->SpawnedList() : std::vector<InfoLineWidget*>{}; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnIncomeProduced(const EventPassiveIncomeProduced& income);
    void Unsubscribe();

    engine::Ref<engine::GameObject> _infoLinesRoot;
    engine::Color _fullVaultTextColor{0.95f, 0.33f, 0.36f, 1};
    engine::Color _defaultTextColor{1, 1, 1, 1};
    std::unique_ptr<ViewPool<InfoLineWidget>> _pool;
    engine::RoutineHandle _incomeProducedRoutine;
    std::vector<SubscriptionToken> _subs;
};

}  // namespace Tessarn
