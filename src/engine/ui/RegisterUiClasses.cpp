/*
 * Passes the interface component types to the class registry in one call and keeps no state of its
 * own. A further component needs its header above and its own Add line in the function.
 */
#include "engine/ui/RegisterUiClasses.h"

#include "engine/ui/Appear.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeLimit.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUiClasses(ClassRegistry& r) {
    r.Add<RectTransform>();
    r.Add<Canvas>();
    r.Add<CanvasScaler>();
    r.Add<SafeArea>();
    // The row and column groups are added by their concrete types; their base LinearLayoutGroup
    // leaves Vertical pure virtual, so no object of it can be created.
    r.Add<HorizontalLayoutGroup>();
    r.Add<VerticalLayoutGroup>();
    r.Add<GridLayoutGroup>();
    r.Add<ContentSizeFitter>();
    r.Add<LayoutElement>();
    r.Add<SizeLimit>();
    r.Add<Image>();
    r.Add<Label>();
    r.Add<Icon>();
    r.Add<CanvasGroup>();
    r.Add<Mask>();
    r.Add<Button>();
    r.Add<Toggle>();
    r.Add<ToggleGroup>();
    r.Add<ScrollView>();
    r.Add<InputField>();
    r.Add<Slider>();
    r.Add<Dropdown>();
    r.Add<Appear>();
}

}  // namespace engine
