/*
 * Drags an item between inventory cells with simulated pointer input and checks who holds it
 * afterwards. A cell and its item refer to each other and the item's object sits under the cell's,
 * so a move has to update all of these links together. Cells announce arrivals and departures
 * through OnSnap and OnRemove.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "game/presentation/input/DragHolder.h"
#include "game/presentation/input/Draggable.h"
#include "platform/Platform.h"

namespace {

using Tessarn::DragHolder;
using Tessarn::Draggable;

/// Three inventory cells in a row and an item in the first, on a 1080 x 1920 screen.
class DragAndDropTest : public ::testing::Test {
protected:
    DragAndDropTest() {
        ui = &app.Install(std::make_unique<engine::UiSystem>(app, SHELTER_ASSETS_DIR));
        ui->SetScreen({1080, 1920});
        app.Scenes().Register("Interface", 0, [](engine::Scene&) {});
        scene = app.Scenes().Load("Interface");
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        // Cells stand at x -300, 0 and 300 and are 250 wide, which leaves gaps of 50 between them.
        for (int i = 0; i < 3; ++i) cells[i] = &Cell("Cell" + std::to_string(i), {-300.0f + 300.0f * i, 0.0f});
        auto& itemObject = Box("Bone", {0, 0}, {150, 150}, canvas);
        item = &itemObject.AddComponent<Draggable>();
        // The item is created under the canvas, then put into the first cell in two steps:
        // SetParent, then Snap.
        item->SetParent(*cells[0]);
        cells[0]->Snap(*item);
    }
    engine::GameObject& Box(const std::string& name, glm::vec2 at, glm::vec2 size, engine::GameObject* parent) {
        auto& o = scene->CreateObject(name, parent);
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.AnchoredPosition = at;
        rect.SizeDelta = size;
        o.AddComponent<engine::Image>();
        return o;
    }
    DragHolder& Cell(const std::string& name, glm::vec2 at) {
        return Box(name, at, {250, 250}, canvas).AddComponent<DragHolder>();
    }
    glm::vec2 Centre(engine::Component& c) {
        // Refreshes the layout first, so that the rectangle reflects the latest moves.
        ui->Refresh();
        const auto& r = c.Owner().GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.X + r.Width / 2, r.Y + r.Height / 2};
    }
    // Plays a whole gesture with one pointer: press on the item's centre, move halfway, move to
    // the target, release there. The frame after it lets the results settle before the checks.
    void DragTo(glm::vec2 to) {
        glm::vec2 from = Centre(*item);
        ui->Input().PointerDown(1, from.x, from.y);
        ui->Input().PointerMove(1, (from.x + to.x) / 2, (from.y + to.y) / 2);
        ui->Input().PointerMove(1, to.x, to.y);
        ui->Input().PointerUp(1, to.x, to.y);
        app.RunFrame(1.0 / 60, false);
    }
    // True only if all three links agree: the cell's item, the item's last cell, and the parent in
    // the scene. A move that updated just some of them fails here.
    bool Holds(DragHolder& cell) {
        return cell.SnapObject.TryGet() == item && item->LastParent.TryGet() == &cell &&
               item->Owner().Parent() == &cell.Owner();
    }

    // The application is built from the device, so the device must be declared first.
    platform::Platform device;
    engine::Application app{device};
    engine::UiSystem* ui = nullptr;
    engine::Scene* scene = nullptr;
    engine::GameObject* canvas = nullptr;
    DragHolder* cells[3] = {};
    Draggable* item = nullptr;
};

TEST_F(DragAndDropTest, AnItemDroppedOnAnEmptyCellMovesThereAndLeavesItsOldOne) {
    ASSERT_TRUE(Holds(*cells[0]));
    int removed = 0, snapped = 0;
    cells[0]->OnRemove.Add(engine::Delegate<void(Draggable&)>::Unowned([&](Draggable&) { ++removed; }));
    cells[1]->OnSnap.Add(engine::Delegate<void(Draggable&)>::Unowned([&](Draggable&) { ++snapped; }));
    DragTo(Centre(*cells[1]));
    EXPECT_TRUE(Holds(*cells[1]));
    EXPECT_TRUE(cells[0]->IsEmpty());
    EXPECT_FALSE(item->IsDragged());
    // Counts of exactly one show that the move announces itself once on each side.
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(snapped, 1);
    // Placed at the cell's centre.
    const glm::vec2 at = Centre(*item), cell = Centre(*cells[1]);
    EXPECT_NEAR(at.x, cell.x, 0.5f);
    EXPECT_NEAR(at.y, cell.y, 0.5f);
}

TEST_F(DragAndDropTest, AnItemDroppedOnAFullCellOrOutsideAnyGoesBack) {
    auto& other = Box("Ball", {0, 0}, {150, 150}, canvas).AddComponent<Draggable>();
    other.SetParent(*cells[2]);
    cells[2]->Snap(other);
    // The target is taken, so the item returns to its first cell and the other item keeps its
    // place.
    DragTo(Centre(*cells[2]));
    EXPECT_TRUE(Holds(*cells[0]));
    EXPECT_EQ(cells[2]->SnapObject.TryGet(), &other);
    // This point lies outside every cell; the item returns just as it did from a full one.
    DragTo({540.0f, 1700.0f});
    EXPECT_TRUE(Holds(*cells[0]));
}

TEST_F(DragAndDropTest, ADestroyedItemLeavesItsCellAndADropEmptiesIt) {
    int removed = 0;
    cells[0]->OnRemove.Add(engine::Delegate<void(Draggable&)>::Unowned([&](Draggable&) { ++removed; }));
    item->Owner().Destroy();
    // The frame lets the destruction take effect before the cell is checked.
    app.RunFrame(1.0 / 60, false);
    EXPECT_TRUE(cells[0]->IsEmpty());
    EXPECT_EQ(removed, 1);
    // The cell is already empty, so dropping again must not announce a second removal.
    cells[0]->Drop();
    EXPECT_EQ(removed, 1);
}

}  // namespace
