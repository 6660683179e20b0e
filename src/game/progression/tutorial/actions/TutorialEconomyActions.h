#pragma once
#include <cstdint>

#include "engine/routine/Routine.h"
#include "game/economy/CurrencyType.h"
#include "game/progress/ProgressEnums.h"
#include "game/progression/tutorial/actions/TutorialActionSupport.h"

namespace Tessarn {

ENGINE_ENUM(TutorialMiscSimpleActionType, std::int32_t, DisplayNewQuestAvailable = 0)

struct TutorialActionData_SetCurrency : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_SetCurrency, TutorialActionData)
public:
    CurrencyType Type = CurrencyType::Soft;
    /// Only tops up a balance below the amount; without it the amount is a one-time gift.
    bool IfBelow = true;
    std::int32_t Amount = 0;
    static void Describe(engine::ClassBuilder<TutorialActionData_SetCurrency>& c);
};

struct TutorialActionData_FillSafe : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_FillSafe, TutorialActionData)
public:
    static void Describe(engine::ClassBuilder<TutorialActionData_FillSafe>&) {}
};

struct TutorialActionData_SetCards : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_SetCards, TutorialActionData)
public:
    CardType Type = CardType::None;
    bool IfBelow = true;
    std::int32_t Level = 0;
    std::int32_t ShardsAmount = 0;
    static void Describe(engine::ClassBuilder<TutorialActionData_SetCards>& c);
};

struct TutorialActionData_MiscAction : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_MiscAction, TutorialActionData)
public:
    TutorialMiscSimpleActionType Action = TutorialMiscSimpleActionType::DisplayNewQuestAvailable;
    static void Describe(engine::ClassBuilder<TutorialActionData_MiscAction>& c);
};

struct TutorialActionData_CallIOSPush : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_CallIOSPush, TutorialActionData)
public:
    static void Describe(engine::ClassBuilder<TutorialActionData_CallIOSPush>&) {}
};

struct TutorialCheckVersion : TutorialActionData {
    ENGINE_CLASS(TutorialCheckVersion, TutorialActionData)
public:
    static void Describe(engine::ClassBuilder<TutorialCheckVersion>&) {}
};

/// What tops a soft balance up to the vault cap: the ceiling of the gap in whole coins, worked in
/// double and clamped to what a balance holds; 0 for a full vault, a cap of 0 or a broken balance.
float FillSafeTopUp(double cap, double balance);

/// The saved key under which a one-time tutorial gift is remembered, so that a module replayed
/// after a restart does not give it again.
std::string TutorialGrantKey(const TutorialActionData& data);

class TutorialAction_SetCurrency : public TutorialAction<TutorialActionData_SetCurrency> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override;
};

class TutorialAction_FillSafe : public TutorialAction<TutorialActionData_FillSafe> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override;
};

class TutorialAction_SetCards : public TutorialAction<TutorialActionData_SetCards> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override;
};

class TutorialAction_MiscAction : public TutorialAction<TutorialActionData_MiscAction> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override { CompleteNow(onComplete); }
};

class TutorialAction_CallIOSPush : public TutorialAction<TutorialActionData_CallIOSPush> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override;
};

/// Reloads the location once no closable window is open, so economy values of a changed test
/// group take effect. The reload outlives the action on the shared routine host.
class TutorialAction_CheckVersion : public TutorialAction<TutorialCheckVersion> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override;
    static engine::Routine ReloadWhenWindowsClosed();
};

}  // namespace Tessarn
