/*
 * Declares a carousel built from two smaller views: the pages it turns and the dots that stand for
 * them. A page hands a swipe out through its delegate and a dot hands out its click, and the
 * carousel has a handler of matching shape for each. The carousel keeps the current page twice, as
 * a reference and as an index into its list, so code that changes one must keep the other in step.
 * One routine handle and one sequence carry the timed turning and the running change.
 */
#pragma once
#include <glm/vec2.hpp>

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace Tessarn {

class InputService;
// A declaration is enough here because the pool is held only through a unique_ptr.
template <class T>
class ViewPool;

/// A page of a carousel: a swipe across it turns the carousel, and a drag never counts as a click
/// on its button.
class UiCarouselObjectView : public AbstractBaseViewUI, public engine::DragHandler {
    ENGINE_CLASS(UiCarouselObjectView, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<UiCarouselObjectView>& c);
    static constexpr float MinDragDistance = 10;

    engine::Delegate<void(glm::vec2)> SwipeAction;

    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

protected:
    void OnDisable() override;

private:
    void EndDrag();
    engine::Ref<engine::Button> _button;
    bool _isDragStart = false;
    glm::vec2 _startPosition{0};
    InputService* _inputService = nullptr;
};

/// A page's dot under the carousel; the current page's dot is large and coloured.
class UiCarouselPoint : public AbstractBaseViewUI {
    ENGINE_CLASS(UiCarouselPoint, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<UiCarouselPoint>& c);

    // Passes the dot itself, so one handler can serve a whole row of dots and still tell which was
    // clicked.
    engine::Delegate<void(UiCarouselPoint&)> OnClick;
    void SetActive(bool active);
    bool IsCurrent() const { return _current; }

protected:
    void Awake() override;

private:
    void Clicked();
    engine::Ref<engine::Image> _image;
    engine::Color _activeColor = engine::Color::FromHex(0x1E9486);
    engine::Color _disableColor = engine::Color::FromHex(0xDCC7A3);
    engine::Ref<engine::RectTransform> _imageRectTransform;
    // The current dot is one and a half times as wide and as high as the others: 36 against 24.
    glm::vec2 _activeSize{36, 36};
    glm::vec2 _inactiveSize{24, 24};
    bool _current = false;
    engine::Tween _colour;
    engine::Tween _size;
};

/// Pages that take turns on show: every cooldown the next slides in; a swipe or a dot turns it at
/// double speed. An empty carousel hides itself.
class UiCarouselView : public engine::Component {
    ENGINE_CLASS(UiCarouselView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UiCarouselView>& c);
    UiCarouselView();
    // Defined out of line because destroying the unique_ptr needs the complete ViewPool type,
    // which this header only declares.
    ~UiCarouselView() override;

    void AddToCarousel(UiCarouselObjectView& page);
    void RemoveFromCarousel(UiCarouselObjectView& page);

    int CurrentIndex() const { return _currentIndex; }
    // Null when the reference resolves to no page, so callers must check it.
    UiCarouselObjectView* CurrentObject() const { return _currentObject.TryGet(); }
    bool IsChanging() const { return _sequence.IsActive(); }
    // Counts the references held, whether or not each still resolves to a page.
    std::size_t PageCount() const { return _carouselObjects.size(); }

    // Authored.
    engine::Ref<engine::GameObject> _pointHolder;
    engine::Ref<engine::GameObject> _activeHolder;
    engine::Ref<engine::GameObject> _hiddenHolder;
    float _animCooldown = 20;
    float _animTime = 1.5f;
    glm::vec2 _direction{1, 0};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Static with a reference as its parameter, so the routine carries a handle it can test; a raw
    // this could dangle if the component were destroyed between two steps.
    static engine::Routine Advance(engine::Ref<UiCarouselView> self);
    void RestartAdvance();
    void ChangePage(float speed);
    void ShowCurrent();
    void OnChangeDone();
    void OnSwipe(glm::vec2 swipe);
    void OnPointClick(UiCarouselPoint& point);
    void RedrawPoints();
    void ShowWhenPointed();
    int IndexOf(const UiCarouselObjectView& page) const;

    std::unique_ptr<ViewPool<UiCarouselPoint>> _itemsPool;
    std::vector<engine::Ref<UiCarouselObjectView>> _carouselObjects;
    std::vector<engine::Ref<UiCarouselPoint>> _points;
    engine::Ref<UiCarouselObjectView> _currentObject;
    // Also 0 while the list is empty, so an index of 0 does not prove that there is a page.
    int _currentIndex = 0;
    engine::RoutineHandle _carouselRoutine;
    engine::Sequence _sequence;
    float _speed = 1;
};

}  // namespace Tessarn
