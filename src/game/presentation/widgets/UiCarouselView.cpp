/*
 * Cycles through a set of pages, showing one at a time with slide animations and a row of points
 * that marks the current one. A timed routine, a swipe reported by a page and a click on a point
 * all change _currentIndex and call ChangePage. ChangePage slides the current page to the hidden
 * holder, and ShowCurrent then wraps the index and slides the chosen page into the active holder.
 * The index may therefore be out of range between the two calls. Pages and points reach the
 * carousel through callbacks, which are cleared on removal.
 */
#include "game/presentation/widgets/UiCarouselView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/services/Get.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewPool.h"

namespace Tessarn {

namespace {
constexpr float kClickCancelDistance = 5;
constexpr float kPointTweenSeconds = 1;

float Distance(glm::vec2 a, glm::vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

// ---- Pages ----

void UiCarouselObjectView::Describe(engine::ClassBuilder<UiCarouselObjectView>& c) {
    c.Field<&UiCarouselObjectView::_button>("_button");
}

void UiCarouselObjectView::OnBeginDrag(const engine::PointerEvent& e) {
    _isDragStart = true;
    _startPosition = e.PressPosition;
    if (!_inputService) _inputService = Get::Service<InputService>();
    // The lock is keyed by this page and is released in EndDrag, which OnDisable also calls when a
    // drag is cut short.
    if (_inputService) _inputService->LockInput(this);
}

void UiCarouselObjectView::OnDrag(const engine::PointerEvent& e) {
    auto* button = _button.TryGet();
    // Once the pointer is 5 units from the press the gesture counts as a drag, and the button
    // stays off until EndDrag.
    if (button && button->Interactable && Distance(e.Position, _startPosition) >= kClickCancelDistance)
        button->Interactable = false;
}

void UiCarouselObjectView::OnEndDrag(const engine::PointerEvent& e) {
    if (!_isDragStart) return;
    const glm::vec2 swipe = e.Position - _startPosition;
    const bool swiped = Distance(e.Position, _startPosition) >= MinDragDistance;
    // Ended before the swipe is reported, so a page disabled by the action does not end its drag
    // twice.
    EndDrag();
    // Screen pixels grow downwards; the swipe is given with y up, as the carousel's direction is.
    if (swiped && SwipeAction.IsAlive()) SwipeAction(glm::vec2(swipe.x, -swipe.y));
}

void UiCarouselObjectView::OnDisable() {
    if (_isDragStart) EndDrag();
}

void UiCarouselObjectView::EndDrag() {
    _isDragStart = false;
    if (_inputService) _inputService->UnlockInput(this);
    if (auto* button = _button.TryGet()) button->Interactable = true;
}

// ---- Page points ----

void UiCarouselPoint::Describe(engine::ClassBuilder<UiCarouselPoint>& c) {
    c.Field<&UiCarouselPoint::_image>("_image")
        .Field<&UiCarouselPoint::_activeColor>("_activeColor")
        .Field<&UiCarouselPoint::_disableColor>("_disableColor")
        .Field<&UiCarouselPoint::_imageRectTransform>("_imageRectTransform")
        .Field<&UiCarouselPoint::_activeSize>("_activeSize")
        .Field<&UiCarouselPoint::_inactiveSize>("_inactiveSize");
}

void UiCarouselPoint::Awake() {
    if (auto* button = Owner().GetComponent<engine::Button>()) button->OnClick.Add(engine::Bind<&UiCarouselPoint::Clicked>(this));
}

void UiCarouselPoint::Clicked() {
    if (OnClick.IsAlive()) OnClick(*this);
}

void UiCarouselPoint::SetActive(bool active) {
    _current = active;
    // A tween still running from the previous state would keep writing the same property against
    // the new one.
    _colour.Kill();
    _size.Kill();
    if (auto* image = _image.TryGet()) {
        engine::Ref<engine::Image> ref(image);
        _colour = engine::Tweens::To<engine::Color>([ref] { return ref->Tint; }, [ref](const engine::Color& c) { ref->Tint = c; },
                                                    active ? _activeColor : _disableColor, kPointTweenSeconds)
                      .SetTarget(*image);
    }
    if (auto* rect = _imageRectTransform.TryGet()) {
        engine::Ref<engine::RectTransform> ref(rect);
        _size = engine::Tweens::To<glm::vec2>([ref] { return ref->SizeDelta; }, [ref](const glm::vec2& s) { ref->SizeDelta = s; },
                                              active ? _activeSize : _inactiveSize, kPointTweenSeconds)
                    .SetTarget(*rect);
    }
}

// ---- The carousel ----

void UiCarouselView::Describe(engine::ClassBuilder<UiCarouselView>& c) {
    c.Field<&UiCarouselView::_pointHolder>("_pointHolder")
        .Field<&UiCarouselView::_activeHolder>("_activeHolder")
        .Field<&UiCarouselView::_hiddenHolder>("_hiddenHolder")
        .Field<&UiCarouselView::_animCooldown>("_animCooldown")
        .Field<&UiCarouselView::_animTime>("_animTime")
        .Field<&UiCarouselView::_direction>("_direction");
}

UiCarouselView::UiCarouselView() = default;
UiCarouselView::~UiCarouselView() = default;

void UiCarouselView::Awake() {
    auto* holder = _pointHolder.TryGet();
    _itemsPool = std::make_unique<ViewPool<UiCarouselPoint>>(holder ? &holder->GetTransform() : nullptr,
                                                              TemplatePath::UI_CarouselPoint);
    // With no points yet this switches the object off until AddToCarousel gets one.
    ShowWhenPointed();
}

void UiCarouselView::OnEnable() { RestartAdvance(); }

void UiCarouselView::OnDisable() {
    engine::StopRoutine(_carouselRoutine);
    _carouselRoutine = {};
}

void UiCarouselView::OnDestroy() {
    _sequence.Kill();
    // A page may outlive the carousel, so its callback must not keep pointing here.
    for (const auto& page : _carouselObjects)
        if (auto* p = page.TryGet()) p->SwipeAction = {};
}

void UiCarouselView::ShowWhenPointed() { Owner().SetActive(!_points.empty()); }

void UiCarouselView::RestartAdvance() {
    // The old routine is stopped first, so at most one runs and the wait starts from the
    // beginning.
    engine::StopRoutine(_carouselRoutine);
    _carouselRoutine = {};
    if (IsActiveAndEnabled()) _carouselRoutine = engine::StartRoutine(*this, Advance(engine::Ref<UiCarouselView>(this)));
}

engine::Routine UiCarouselView::Advance(engine::Ref<UiCarouselView> self) {
    while (self) {
        co_await engine::Seconds(std::max(self->_animCooldown, 0.01f));
        // The carousel can be destroyed during the wait, so the reference is checked again; a
        // single page has nothing to advance to.
        if (!self || self->_carouselObjects.size() <= 1) continue;
        self->ChangePage(1);
        // With a page showing, ShowCurrent runs only after the slide out and so reads the
        // increased index.
        ++self->_currentIndex;
    }
}

int UiCarouselView::IndexOf(const UiCarouselObjectView& page) const {
    for (std::size_t i = 0; i < _carouselObjects.size(); ++i)
        if (_carouselObjects[i].Unchecked() == &page) return static_cast<int>(i);
    return -1;
}

void UiCarouselView::AddToCarousel(UiCarouselObjectView& page) {
    if (IndexOf(page) >= 0) return;
    auto& transform = page.Owner().GetTransform();
    // Reparented before the reset, so that the zero position is the hidden holder's origin.
    if (auto* hidden = _hiddenHolder.TryGet()) page.Owner().SetParent(hidden);
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalPosition({0, 0, 0});
    _carouselObjects.emplace_back(&page);
    if (auto* point = _itemsPool ? _itemsPool->GetView(true) : nullptr) {
        point->OnClick = engine::Bind<&UiCarouselView::OnPointClick>(this);
        _points.emplace_back(point);
    }
    page.SwipeAction = engine::Bind<&UiCarouselView::OnSwipe>(this);
    // The first point brings its page in at once; later pages wait in the hidden holder for their
    // turn.
    if (_points.size() == 1) ChangePage(1);
    RedrawPoints();
    ShowWhenPointed();
}

void UiCarouselView::RemoveFromCarousel(UiCarouselObjectView& page) {
    const int index = IndexOf(page);
    if (index < 0) return;
    _carouselObjects.erase(_carouselObjects.begin() + index);
    page.SwipeAction = {};
    if (_currentObject.Unchecked() == &page) {
        // Cleared first so that ChangePage skips the slide out and shows another page at once. If
        // the third of three pages was showing, index 2 is now past the end and ShowCurrent wraps
        // it to 0.
        _currentObject = {};
        ChangePage(1);
    }
    // The first dot goes, whichever page it stood for: the dots only count the pages.
    if (!_points.empty()) {
        if (auto* point = _points.front().TryGet()) {
            point->OnClick = {};
            _itemsPool->ReleaseView(*point);
        }
        _points.erase(_points.begin());
    }
    RedrawPoints();
    ShowWhenPointed();
}

void UiCarouselView::ChangePage(float speed) {
    _sequence.Kill();
    _speed = speed;
    // Speed divides the time: with _animTime at 0.5, a speed of 2 gives slides of 0.25 seconds.
    // The floor of 0.01 avoids dividing by zero.
    const float slide = _animTime / std::max(speed, 0.01f);
    auto* current = _currentObject.TryGet();
    if (!current) {
        // Nothing to slide away: the next page comes in at once (and with no pages the change ends here).
        ShowCurrent();
        return;
    }
    // Keeping the world position leaves the page where it is on screen, and the move to local zero
    // then slides it to the holder.
    if (auto* hidden = _hiddenHolder.TryGet()) current->Owner().SetParent(hidden, /*keepWorld=*/true);
    _sequence = engine::Tweens::NewSequence();
    _sequence.SetTarget(*this);
    _sequence.Append(engine::Tweens::LocalMove(current->Owner().GetTransform(), {0, 0, 0}, slide));
    _sequence.AppendCallback(engine::Bind<&UiCarouselView::ShowCurrent>(this));
}

void UiCarouselView::ShowCurrent() {
    const int count = static_cast<int>(_carouselObjects.size());
    if (count == 0) {
        _currentObject = {};
        _currentIndex = 0;
        _sequence.Kill();
        return;
    }
    // Steps past either end wrap round: with 4 pages, 4 becomes 0 and -1 becomes 3.
    if (_currentIndex >= count) _currentIndex = 0;
    if (_currentIndex < 0) _currentIndex = count - 1;
    auto* page = _carouselObjects[static_cast<std::size_t>(_currentIndex)].TryGet();
    _currentObject = page;
    RedrawPoints();
    if (!page) return;
    if (auto* active = _activeHolder.TryGet()) page->Owner().SetParent(active, /*keepWorld=*/true);
    const float slide = _animTime / std::max(_speed, 0.01f);
    _sequence = engine::Tweens::NewSequence();
    _sequence.SetTarget(*this);
    _sequence.Append(engine::Tweens::LocalMove(page->Owner().GetTransform(), {0, 0, 0}, slide));
}

void UiCarouselView::OnSwipe(glm::vec2 swipe) {
    if (_carouselObjects.size() <= 1 || IsChanging()) return;
    // With _direction.x at 1 a swipe to the right adds one and a swipe to the left takes one away.
    // On the vertical axis, with _direction.y at 1, an upward swipe takes one away.
    if (_direction.x != 0)
        _currentIndex += swipe.x * _direction.x > 0 ? 1 : -1;
    else
        _currentIndex += swipe.y * _direction.y > 0 ? -1 : 1;
    // The automatic advance starts its wait afresh, so it does not follow right after the user's
    // change.
    RestartAdvance();
    ChangePage(2);
}

void UiCarouselView::OnPointClick(UiCarouselPoint& point) {
    int index = -1;
    for (std::size_t i = 0; i < _points.size(); ++i)
        if (_points[i].Unchecked() == &point) index = static_cast<int>(i);
    if (index < 0 || index == _currentIndex) return;
    _currentIndex = index;
    RestartAdvance();
    ChangePage(2);
}

void UiCarouselView::RedrawPoints() {
    for (std::size_t i = 0; i < _points.size(); ++i) {
        auto* point = _points[i].TryGet();
        const bool current = static_cast<int>(i) == _currentIndex;
        // Only points whose state differs are set, since SetActive restarts their tweens each
        // time.
        if (point && point->IsCurrent() != current) point->SetActive(current);
    }
}

}  // namespace Tessarn
