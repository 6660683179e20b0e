#pragma once
#include <optional>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/shop/bundles/BundleEvents.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Tessarn {

class BundleViewContainer;
struct EventIapItemPurchased;

/// Pushes newly opened offers at the player, one collection at a time in the view of its template.
/// A collection leaves when one of its offers is bought, when it is skipped or when its view runs
/// out; the window hides when none is left, and what it did not show counts as shown.
class NewBundlesWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(NewBundlesWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<NewBundlesWindow>& c);

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::NewBundlesWindow; }
    /// Closing on one-time offers asks first: they do not come back.
    void HandleCloseButton() override;

    /// Takes more collections and shows the first one waiting.
    void Refresh(const BundleCollections& collections);
    void ShowNextCollection();
    void ClearContent();
    void OnSkipButtonPressed();
    void Skip();
    /// The shown collection may be skipped: none is shown, or it holds an offer that is not one-time.
    bool CanSkip() const;

    const engine::Shared<BundleCollections>& Data() const { return _data; }
    /// The collection shown now; none after a skip.
    const std::optional<ViewCommonVars::BundleOffers>& Shown() const { return _prev; }
    const std::vector<engine::Ref<BundleViewContainer>>& Containers() const { return _containers; }

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void OnPurchased(const EventIapItemPurchased& e);
    void OnCloseConfirmed(bool leave);

    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::Button> _skipButton;
    /// The card's authored height, with the row of the skip control.
    std::optional<float> _cardHeight;
    static constexpr float kSkipRowHeight = 150;
    engine::Shared<BundleCollections> _data;
    std::optional<ViewCommonVars::BundleOffers> _prev = ViewCommonVars::BundleOffers{};
    std::vector<engine::Ref<BundleViewContainer>> _containers;
};

/// Asks whether to give up a one-time offer; reports the answer to its listeners and hides.
class OneTimeBundleConfirmWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(OneTimeBundleConfirmWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<OneTimeBundleConfirmWindow>& c);

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::OneTimeBundleConfirmWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    engine::Multicast<bool> Confirmed;
    void Result(bool value);

protected:
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void OnConfirm() { Result(true); }
    void OnCancel() { Result(false); }

    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Button> _cancelButton;
};

}  // namespace Tessarn
