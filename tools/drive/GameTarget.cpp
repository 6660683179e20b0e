// The real game on the simulated device, as the driver plays it.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ctime>
#include <filesystem>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "DriveTarget.h"
#include "app/GameStart.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/progress/ProgressStorageService.h"
#include "game/shop/catalogue/IapItemsService.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/progression/tutorial/TutorialModuleLoader.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/assembly/GameBootService.h"
#include "game/assembly/SettingsLinker.h"
#include "game/economy/income/EarningsMultiplierService.h"
#include "game/economy/income/PassiveIncomeSystem.h"
#include "game/economy/rewards/RewardArray.h"
#include "game/economy/rewards/RewardDataEntity.h"
#include "game/economy/wallet/CurrencyCapacityService.h"
#include "game/presentation/localization/Lang.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/framework/services/Get.h"
#include "game/characters/arrivals/AdopterCharacter.h"
#include "game/characters/arrivals/AdopterCharactersSystem.h"
#include "game/characters/arrivals/AnimalServiceCharacter.h"
#include "game/characters/arrivals/AnimalServiceCharacterSystem.h"
#include "game/characters/arrivals/AnimalServiceCharacterView.h"
#include "game/characters/arrivals/PetCheckInService.h"
#include "game/characters/vehicles/TransportSystem.h"
#include "game/characters/vehicles/TransportViewSpawnService.h"
#include "game/characters/waypoints/WaypointSystem.h"
#include "game/characters/waypoints/WaypointsContainer.h"
#include "engine/scene3d/MeshRenderer.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/research/BuildingResearchService.h"
#include "game/world/buildings/research/ResearchTimer.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/world/buildings/views/BuildingHitboxes.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/views/ServiceBuildingSignsService.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/notifications/push/NotificationManager.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/GeneralStatistic.h"
#include "game/progression/tutorial/TutorialCommonVars.h"
#include "platform/simulated/SimAdMediation.h"
#include "platform/simulated/SimClock.h"
#include "game/characters/pets/DeveloperPetPlacement.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/pets/PetCharacterAI.h"
#include "game/characters/pets/PetCharacterUpgradeSystem.h"
#include "game/characters/bubbles/CharacterSpeechBubbleWidget.h"
#include "game/characters/staff/ManagerCharacter.h"
#include "game/characters/staff/ManagerCharacterAI.h"
#include "game/characters/staff/ManagerCharacterSystem.h"
#include "game/characters/staff/PaidOfferCharactersSystem.h"
#include "game/characters/views/CharacterWorldWidgetsContainer.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/staff/VolunteerCharactersSystem.h"
#include "game/progression/cards/Card.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/useplaces/InteractableObject.h"
#include "game/characters/pets/PetInteraction.h"
#include "game/progress/ProgressModel.h"
#include "platform/simulated/SimDataFolder.h"
#include "platform/simulated/SimNetwork.h"
#include "platform/simulated/SimStore.h"
#include "platform/simulated/SimInput.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "showcase/Showcase.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/ServiceEventBus.h"
#include "game/progression/passes/AdoptionPassService.h"
#include "game/progression/passes/PiggyBankSceneView.h"
#include "game/progression/passes/PiggyBankService.h"
#include "game/progression/passes/PiggyBankViewOrigin.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"

namespace drive {
namespace {

using engine::GameObject;
using engine::RectF;

// Below this a thing counts as faded out.
constexpr float kVisibleAlpha = 0.01f;

/// The built assets beside the driver program.
std::string AssetsBesideProgram() {
    // The error_code form makes read_symlink report a failure through `ec` instead of throwing.
    std::error_code ec;
    // On Linux this link names the running executable, so the folder found does not depend on the
    // directory the driver was started from. Only the fallback, plain "assets", is resolved
    // against the working directory.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return (self.parent_path() / "assets").string();
}

// Grows the rectangle outwards to whole pixels, so a partly covered pixel counts as covered. The
// near edges round down and the far edges up: X 10.4 with a right edge at 15.6 gives x0 = 10, x1 =
// 16 and a width of 6. Rounding the width by itself could lose the last pixel.
platform::PixelRect ToPixels(const RectF& r) {
    int x0 = static_cast<int>(std::floor(r.X)), y0 = static_cast<int>(std::floor(r.Y));
    int x1 = static_cast<int>(std::ceil(r.Right())), y1 = static_cast<int>(std::ceil(r.Top()));
    return {x0, y0, x1 - x0, y1 - y0};
}

/// What a player reads in a label: its text without markup or icons, with single spaces.
std::string VisibleText(const engine::Label& label) {
    std::string raw;
    // A label that is not rich text is taken literally, so anything in it that looks like markup
    // stays part of the text.
    if (!label.RichText) {
        raw = label.Text;
    } else {
        // A run with a sprite index of 0 or more is an icon and adds nothing; only runs with a
        // negative index carry text.
        for (const auto& run : engine::ParseRichText(label.Text))
            if (run.Sprite < 0) raw += run.Text;
    }
    std::string text;
    for (char c : raw) {
        bool space = c == ' ' || c == '\t' || c == '\n';
        // Drops a space at the start or after another space, so "  Buy \n now " becomes "Buy now
        // ". Working byte by byte does not harm UTF-8, because the three tested characters never
        // occur inside a multi-byte sequence.
        if (space && (text.empty() || text.back() == ' ')) continue;
        text += space ? ' ' : c;
    }
    // The loop lets no two spaces stand together, so at most one is left at the end and a single
    // pop_back is enough.
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

/// The control that takes a press on `o`: the nearest active pointer handler at or above it.
engine::Component* PressTaker(GameObject* o) {
    // Starts at the object itself and climbs through its parents. A disabled handler is passed
    // over, so the press goes on to the next one above. Within one object the first handler in
    // component order wins. A null `o` skips the loop and gives null.
    for (; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (dynamic_cast<engine::PointerHandler*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
    return nullptr;
}

// Answers true for a handler that is not a Selectable, and also for null, since dynamic_cast of a
// null pointer is null. That is why a label with no control above it counts as interactable.
bool Interactable(engine::Component* control) {
    auto* selectable = dynamic_cast<engine::Selectable*>(control);
    return !selectable || selectable->IsInteractable();
}

/// Walks the interface in drawing order and lists what shows: labels with text and controls,
/// clipped by the masks above them, leaving out what is faded out or clipped away.
struct InterfaceWalk {
    // Filled in drawing order, so the things at the back come first; Visible turns the list round
    // afterwards.
    std::vector<Thing> Shown;

    // `alpha` and `clip` are passed by value, so what a group or mask changes here reaches this
    // object and its descendants but not its siblings. Alphas multiply on the way down: a group at
    // 0.5 inside another at 0.5 leaves 0.25 for the children.
    void Visit(GameObject& o, float alpha, RectF clip) {
        // Ends the whole branch, because the children of an inactive object are not active in the
        // hierarchy either.
        if (!o.ActiveInHierarchy()) return;
        if (auto* group = o.GetComponent<engine::CanvasGroup>(); group && group->Enabled()) alpha *= group->Alpha;
        if (auto* rt = o.GetComponent<engine::RectTransform>()) {
            const RectF& box = rt->ScreenRect();
            // The mask narrows the clip for the children. The object's own visible part is not
            // changed by its own mask, as it is cut to the same box on the next line anyway.
            if (auto* mask = o.GetComponent<engine::Mask>(); mask && mask->Enabled()) clip = RectF::Intersect(clip, box);
            RectF seen = RectF::Intersect(box, clip);
            // Something with less than one pixel left in either direction is not listed. With a
            // box 100 wide of which the clip leaves 0.4, the object is dropped. The children are
            // still visited, since a child's box need not lie within its parent's.
            if (alpha > kVisibleAlpha && seen.Width >= 1 && seen.Height >= 1) List(o, seen);
        }
        for (GameObject* child : o.Children()) Visit(*child, alpha, clip);
    }

    // One object can give two entries: a label with its text and, when it also has a pointer
    // handler, a control with empty text. Both carry the same path, so a reader tells them apart
    // by Text and Tappable.
    void List(GameObject& o, const RectF& seen) {
        if (auto* label = o.GetComponent<engine::Label>(); label && label->Enabled()) {
            std::string text = VisibleText(*label);
            // The label itself is never marked tappable. Its Interactable flag comes from the
            // control that would take a press on it, so the text of a disabled button is reported
            // as disabled too.
            if (!text.empty()) Shown.push_back(Thing{o.Path(), text, ToPixels(seen), false, Interactable(PressTaker(&o))});
        }
        for (const auto& c : o.Components()) {
            // Only the first active handler counts. The break after it keeps an object with
            // several handlers from being listed as several controls.
            if (!dynamic_cast<engine::PointerHandler*>(c.get()) || !c->IsActiveAndEnabled()) continue;
            Shown.push_back(Thing{o.Path(), "", ToPixels(seen), true, Interactable(c.get())});
            break;
        }
    }
};

// Counts the object itself and everything below it, with no test for being active: a root with two
// childless children gives 3.
std::int64_t CountObjects(GameObject& o) {
    std::int64_t n = 1;
    for (GameObject* child : o.Children()) n += CountObjects(*child);
    return n;
}

// Owns the simulated device and the engine that runs on it, and lives through Start, any number of
// frames, then Stop. Frame, Input, AdvanceClock, UtcNowMs, Visible, HitTest, State, Screenshot and
// Stats use them without a null check, so they may be called only between Start and Stop. Most
// other queries reach the game through its global services and give an empty answer, false or null
// when the service is not there.
class GameTarget : public Target {
public:
    /// The network time service is asked on the loopback host, where the simulated network
    /// answers with the virtual clock.
    static constexpr const char* kTimeHost = "127.0.0.1";

    // Ends a game that is still running when the driver drops the target, so the tutorial's quit
    // step and the last flush happen here as well, not just the destruction of the members.
    ~GameTarget() override { Stop(); }

    void Start(const StartOptions& options) override {
        // Makes a second Start a restart: the old engine and device are gone before the new ones
        // are built. On the first Start it does nothing.
        Stop();
        platform::simulated::Options device;
        device.DataDir = options.DataDir;
        device.Seed = options.Seed;
        device.NowUtcMs = options.NowUtcMs;
        device.WindowSize = options.Size;
        device.AssetsRoot = AssetsBesideProgram();
        _sim = std::make_unique<platform::simulated::Simulated>(platform::simulated::MakeSimulatedPlatform(device));
        // A new device knows nothing of an earlier SetDiskFull, so the remembered flag is handed
        // on before the engine exists and can write anything.
        _sim->Data->SetDiskFull(_diskFull);
        // Videos play as the desktop's stand-in does: a test card that the script watches or closes.
        _sim->Ads->PlayLocally(*_sim->Device.MainThread);
        // The engine is built on the simulated device, so the device has to be made first here and
        // is released last in Stop.
        _engine = std::make_unique<engine::Engine>(_sim->Device);
        // Registered before the game starts, so that its first question to the time host already
        // finds an answer.
        AnswerTimeService();
        if (options.Showcase)
            showcase::Start(*_engine);
        else
            app::StartGame(*_engine, app::StartOptions{.TimeHost = kTimeHost, .DeveloperTools = true});
    }

    // Registers the reply for the URL built from kTimeHost, the same host that Start passes to the
    // game; the two must stay equal or the game's request would find no answer here.
    void AnswerTimeService() {
        platform::simulated::SimClock* clock = _sim->Clock;
        _sim->Network->AnswerHttp(std::string("http://") + kTimeHost + "/", [clock](const std::string&) {
            // Read inside the handler, so each reply carries the virtual time at the moment of the
            // request rather than the time of registration.
            std::int64_t ms = clock->UtcNowMs();
            std::time_t seconds = static_cast<std::time_t>(ms / 1000);
            std::tm utc{};
            // gmtime_r fills the caller's own buffer and works in UTC, so the reply does not
            // change with the time zone of the machine.
            gmtime_r(&seconds, &utc);
            // The doubled braces are fmt's way to write literal ones. tm_year counts from 1900 and
            // tm_mon from 0, hence the additions. The default start of 1893488400000 ms splits
            // into 1893488400 whole seconds and a remainder of 0 ms, which gives
            // "2030-01-01T09:00:00.000Z".
            std::string text = fmt::format(R"({{"currentDateTime":"{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z"}})",
                                           utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                                           utc.tm_sec, ms % 1000);
            return platform::HttpResponse{true, 200, text, ""};
        });
    }

    // May be called before Start: the flag is kept in the target and given to the device when one
    // is made. A running device is told at once.
    void SetDiskFull(bool full) override {
        _diskFull = full;
        if (_sim) _sim->Data->SetDiskFull(full);
    }

    void Stop() override {
        // Lets Stop be called before the first Start or twice in a row, which both Start and the
        // destructor rely on.
        if (!_sim) return;
        // The shared pointer would otherwise keep the truck alive after the engine and the world
        // it drives in are gone.
        _truck.reset();
        // A process that ends runs none of the game's code; here the engine is taken down in order,
        // so the tutorial's waiting actions let go of the windows first, as at a quit.
        if (auto* tutorial = Tessarn::Get::Service<Tessarn::TutorialSystem>()) tutorial->OnApplicationQuit();
        // The engine goes before the flush, so that saves queued up to and during its teardown are
        // written as well. The device goes last, because it holds the data folder that the flush
        // needs.
        _engine.reset();
        if (_sim->Device.Data) _sim->Device.Data->Flush();
        _sim.reset();
    }

    // Runs one step in a fixed order: finish writes, move the clock, deliver input, run the frame,
    // wait for the graphics. The order is part of what makes a run repeatable.
    void Frame(double seconds, bool draw) override {
        // Writes finish on the data folder's own thread; waiting for them here keeps a run the same
        // however busy the machine is (a failed save is told on the next frame, not some frames later).
        if (_sim->Device.Data) _sim->Device.Data->Flush();
        // The clock moves before the input and the frame, so game code that asks for the time
        // during this step already sees its end.
        _sim->Clock->Advance(seconds);
        // Hands over the events queued through Input since the last step, so that this frame
        // reacts to them.
        _engine->PumpInput();
        _engine->Frame(seconds, draw);
        // Waits until the graphics work of a drawn frame is complete, so time measured around this
        // call includes the drawing. There is nothing to wait for in an undrawn frame or without a
        // renderer.
        if (draw && _engine->Graphics()) _engine->Graphics()->Finish();
    }

    void Input(const platform::InputEvent& event) override { _sim->Input->Push(event); }

    // Moves the clock alone. After AdvanceClock(3600) a Frame(0.016) still passes 0.016 to the
    // engine, while the wall clock has gone on by 3600.016 seconds; the game learns of the gap
    // from the clock, not from the frame step.
    void AdvanceClock(double seconds) override { _sim->Clock->Advance(seconds); }

    std::int64_t UtcNowMs() override { return _sim->Clock->UtcNowMs(); }

    std::vector<Thing> Visible() override {
        engine::UiSystem& ui = _engine->Ui();
        // Comes before the walk, which reads the screen rectangle of every object it visits.
        ui.Refresh();
        InterfaceWalk walk;
        // A starting clip from -1e9 to 1e9 on both axes, wide enough that only a mask can cut
        // anything off.
        RectF everything{-1e9f, -1e9f, 2e9f, 2e9f};
        for (engine::Canvas* canvas : ui.SortedCanvases()) walk.Visit(canvas->Owner(), 1.0f, everything);
        // The walk lists back to front and callers want the front first. World things are appended
        // only after the reversal, so they end up behind the whole interface.
        std::reverse(walk.Shown.begin(), walk.Shown.end());
        AddBuildingHitboxes(ui.ScreenSize(), walk.Shown);
        return walk.Shown;
    }

    /// A building's tap target, named by its path, at the middle of its box on screen; behind
    /// every interface element.
    static void AddBuildingHitboxes(glm::vec2 screen, std::vector<Thing>& shown) {
        // The camera is needed to place anything of the world on screen. Without one this returns
        // early, and pets, adopter, worker, pig and signs are left out along with the buildings.
        auto* gameCamera = Tessarn::GameCamera::Instance();
        engine::CameraComponent* camera = gameCamera ? gameCamera->Camera.TryGet() : nullptr;
        if (!camera) return;
        // Taken once and shared by all the helpers below, so everything in one list is projected
        // from the same view.
        const engine::Camera view = camera->View();
        // Half the side of the square reported around each projected point. The rectangle marks
        // where to tap and says nothing about the building's real size on screen.
        constexpr int kHalf = 12;
        for (const auto& [id, ref] : Tessarn::Get::ViewVars().BuildingViews.Entries()) {
            // The registry holds references that may no longer lead to a live view; those give
            // null and are passed over.
            auto* building = ref.TryGet();
            if (!building) continue;
            for (const auto& hitboxRef : building->Hitboxes) {
                auto* hitbox = hitboxRef.TryGet();
                auto* box = hitbox ? hitbox->Collider.TryGet() : nullptr;
                if (!box || !hitbox->Owner().ActiveInHierarchy()) continue;
                // The collider's centre is in its own local space, so it is first carried into the
                // world by the object's transform and only then projected.
                const glm::vec3 at = view.WorldToScreen(box->GetTransform().TransformPoint(box->Center), screen);
                // A depth outside 0 to 1 lies before the near plane or beyond the far one, where x
                // and y mean nothing useful. Only the centre is tested, and the far edges are
                // exclusive: on a 540 wide screen x = 539.9 is kept and x = 540 is dropped.
                if (at.z < 0 || at.z > 1 || at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) continue;
                Thing thing;
                thing.Path = hitbox->Owner().Path();
                // Cuts the centre to whole pixels and puts the square round it: a centre at 100.7,
                // 50.2 gives left 88, top 38 and 24 by 24 pixels.
                thing.Rect = {static_cast<int>(at.x) - kHalf, static_cast<int>(at.y) - kHalf, 2 * kHalf, 2 * kHalf};
                thing.Tappable = true;
                thing.World = true;
                shown.push_back(std::move(thing));
            }
            // Outside the hitbox loop, so a building with several hitboxes still has its sign
            // looked up once.
            AddSign(view, screen, id, shown);
        }
        AddPets(view, screen, shown);
        AddFreeAdopter(view, screen, shown);
        AddWorker(view, screen, shown);
        AddPiggyBank(view, screen, shown);
    }

    /// Each pet of the location as "Pets/<id>", at the middle of its body on screen, where a tap
    /// picks it.
    static void AddPets(const engine::Camera& view, glm::vec2 screen, std::vector<Thing>& shown) {
        // There may be no pet registry yet, for example before the services have started; then no
        // pets are listed.
        auto* registry = Tessarn::Get::Service<Tessarn::PetCharactersSystem>();
        if (!registry) return;
        constexpr int kHalf = 10;
        // Added to the pet's position in world units before projecting, so the point falls on the
        // body and not on the spot the pet stands at.
        constexpr float kBodyHeight = 0.3f;
        for (const auto& pet : registry->PetCharacters()) {
            auto* petView = pet ? pet->CurrentView.TryGet() : nullptr;
            // A pet without a view, or with a hidden one, cannot be seen or tapped, so it is left
            // out here although State still lists it.
            if (!petView || !petView->Owner().ActiveInHierarchy()) continue;
            const glm::vec3 at = view.WorldToScreen(pet->Position() + glm::vec3(0, kBodyHeight, 0), screen);
            if (at.z < 0 || at.z > 1 || at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) continue;
            Thing thing;
            // The number is the same runtime id that State gives under "pets", so a script can go
            // from an entry with id 7 to the thing "Pets/7".
            thing.Path = "Pets/" + std::to_string(pet->Id());
            thing.Rect = {static_cast<int>(at.x) - kHalf, static_cast<int>(at.y) - kHalf, 2 * kHalf, 2 * kHalf};
            thing.Tappable = true;
            thing.World = true;
            shown.push_back(std::move(thing));
        }
    }

    /// The adopter waiting for a pet as "Adopter", at the middle of its body on screen.
    static void AddFreeAdopter(const engine::Camera& view, glm::vec2 screen, std::vector<Thing>& shown) {
        auto* adopters = Tessarn::Get::Service<Tessarn::AdopterCharactersSystem>();
        Tessarn::AdopterCharacter* adopter = adopters ? adopters->FreeAdopter() : nullptr;
        // No adopter is waiting, or the one waiting has no view yet; either way there is nothing
        // to point at.
        if (!adopter || !adopter->CurrentView) return;
        constexpr int kHalf = 12;
        constexpr float kBodyHeight = 0.9f;
        const glm::vec3 at = view.WorldToScreen(adopter->Position() + glm::vec3(0, kBodyHeight, 0), screen);
        if (at.z < 0 || at.z > 1 || at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) return;
        Thing thing;
        // Tappable is left at its default of false: the adopter is listed so that a script can
        // find where she or he stands, not as a target.
        thing.Path = "Adopter";
        thing.Rect = {static_cast<int>(at.x) - kHalf, static_cast<int>(at.y) - kHalf, 2 * kHalf, 2 * kHalf};
        thing.World = true;
        shown.push_back(std::move(thing));
    }

    /// The animal-service worker who offers a pet as "Worker", at his chest on screen, where a
    /// tap asks to see his offer.
    static void AddWorker(const engine::Camera& view, glm::vec2 screen, std::vector<Thing>& shown) {
        auto* workers = Tessarn::Get::Service<Tessarn::AnimalServiceCharacterSystem>();
        // Null both while the system is missing and while no worker is in the location, so the
        // tests below cover the two cases together.
        Tessarn::AnimalServiceCharacter* worker = workers ? workers->GetSpawnedAnimalServiceWorker() : nullptr;
        auto* workerView = worker ? worker->CurrentView.TryGet() : nullptr;
        if (!workerView || !workerView->Owner().ActiveInHierarchy()) return;
        constexpr int kHalf = 12;
        constexpr float kChestHeight = 0.8f;
        const glm::vec3 at = view.WorldToScreen(worker->Position() + glm::vec3(0, kChestHeight, 0), screen);
        if (at.z < 0 || at.z > 1 || at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) return;
        Thing thing;
        thing.Path = "Worker";
        thing.Rect = {static_cast<int>(at.x) - kHalf, static_cast<int>(at.y) - kHalf, 2 * kHalf, 2 * kHalf};
        // Unlike the adopter, the worker is marked tappable, since a tap on him is what opens his
        // offer.
        thing.Tappable = true;
        thing.World = true;
        shown.push_back(std::move(thing));
    }

    /// The shelter's pig and what it shows (its coins, the pile of a broken bank), each named by
    /// its path while it is shown and on screen; a world ornament, so nothing to tap.
    static void AddPiggyBank(const engine::Camera& view, glm::vec2 screen, std::vector<Thing>& shown) {
        auto* bank = Tessarn::Get::Service<Tessarn::PiggyBankService>();
        Tessarn::PiggyBankSceneView* pig = bank ? bank->SceneView() : nullptr;
        if (!pig) return;
        constexpr int kHalf = 12;
        constexpr float kRaise = 0.6f;
        // Goes through the parts by pointer to member objects, so one loop serves them all. Which
        // parts appear depends only on what the scene has switched on at the moment.
        for (const auto* part : {&pig->_piggy, &pig->_purchasableGold, &pig->_fullGold, &pig->_goldTip, &pig->_goldPile,
                                 &pig->_breakingPiggy}) {
            auto* object = part->TryGet();
            if (!object || !object->ActiveInHierarchy()) continue;
            // The raise is applied in the part's local space, so its own scale and rotation act on
            // it: at a scale of 2 the point lies 1.2 units from the origin. For pets and people
            // the raise is in world units instead.
            const glm::vec3 at = view.WorldToScreen(object->GetTransform().TransformPoint(glm::vec3(0, kRaise, 0)), screen);
            if (at.z < 0 || at.z > 1 || at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) continue;
            Thing thing;
            thing.Path = object->Path();
            thing.Rect = {static_cast<int>(at.x) - kHalf, static_cast<int>(at.y) - kHalf, 2 * kHalf, 2 * kHalf};
            thing.World = true;
            shown.push_back(std::move(thing));
        }
    }

    /// The waiting pet's name while a worker offers one (true before the player first looks),
    /// false while none offers.
    static nlohmann::ordered_json Offer() {
        // The result has three forms: false for no offer, the name as a string when it is known,
        // and plain true when an offer stands but no named pet is ready. A script should therefore
        // test for "not false" rather than for true.
        auto* workers = Tessarn::Get::Service<Tessarn::AnimalServiceCharacterSystem>();
        if (!workers || !workers->IsNewPetSpawnAvailable) return false;
        auto* checkIn = Tessarn::Get::Service<Tessarn::PetCheckInService>();
        // With an empty Shared as the other branch the expression yields a temporary, and the
        // const reference keeps it alive to the end of the function.
        const auto& pet = checkIn ? checkIn->PetReadyToCheckIn() : engine::Shared<Tessarn::PetModel>{};
        if (pet && pet->Info && pet->Info->Name) return *pet->Info->Name;
        return true;
    }

    /// The buy sign over a building not yet built. Signs come from a shared pool, so each is named
    /// "Signs/<building id>_UnconstructedBuilding" rather than by its pooled object's path.
    static void AddSign(const engine::Camera& view, glm::vec2 screen, const std::string& buildingId,
                        std::vector<Thing>& shown) {
        // Asks the sign service for this building's sign of the unbuilt kind; a null or inactive
        // sign means there is no buy sign to tap.
        auto* signs = Tessarn::Get::Service<Tessarn::ServiceBuildingSignsService>();
        engine::GameObject* sign = signs ? signs->SignFor(buildingId, Tessarn::BuildingSignType::UnconstructedBuilding) : nullptr;
        if (!sign || !sign->ActiveInHierarchy()) return;
        std::vector<Tessarn::BaseSignHitbox*> hitboxes;
        sign->GetComponentsInChildren(hitboxes);
        // Every active hitbox with a sphere collider under the sign gives a thing. They share one
        // path, as the name is made from the building and the kind of sign and not from the
        // hitbox.
        for (auto* hitbox : hitboxes) {
            auto* sphere = hitbox->Owner().GetComponent<engine::SphereCollider>();
            if (!sphere || !hitbox->Owner().ActiveInHierarchy()) continue;
            const glm::vec3 at = view.WorldToScreen(sphere->GetTransform().TransformPoint(sphere->Center), screen);
            if (at.z < 0 || at.z > 1 || at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) continue;
            constexpr int kHalf = 12;
            Thing thing;
            // Built with the service's own key function, so the name stays the same whichever
            // pooled object shows the sign.
            thing.Path = "Signs/" + Tessarn::ServiceBuildingSignsService::SignKey(
                                         buildingId, Tessarn::BuildingSignType::UnconstructedBuilding);
            thing.Rect = {static_cast<int>(at.x) - kHalf, static_cast<int>(at.y) - kHalf, 2 * kHalf, 2 * kHalf};
            thing.Tappable = true;
            thing.World = true;
            shown.push_back(std::move(thing));
        }
    }

    // Asks the interface only. A point with no interface element under it gives nullopt, even when
    // a building or a pet is drawn there.
    std::optional<std::string> HitTest(float x, float y) override {
        auto hits = _engine->Ui().Raycast({x, y});
        if (hits.empty()) return std::nullopt;
        GameObject& front = hits.front().Target->Owner();
        // Only the front hit is followed, and only upwards through its parents. If a panel without
        // any handler lies over a button, the panel's own path is returned, which shows the caller
        // what is in the way.
        if (engine::Component* taker = PressTaker(&front)) return taker->Owner().Path();
        return front.Path();
    }

    // Before Start there is no device and so no store, which gives false. After that the store
    // decides whether it knows the word.
    bool TellStore(const std::string& next) override { return _sim && _sim->Store && _sim->Store->TellNext(next); }

    bool QuitRequested() override { return _engine && _engine->App().QuitRequested(); }

    /// The boot routine has ended and its loading screen has finished fading out.
    bool Booted() override {
        auto* boot = Tessarn::Get::Service<Tessarn::GameBootService>();
        if (!boot || !boot->IsBooted()) return false;
        // Without a popup manager no loading screen can be showing, so the finished boot alone is
        // enough.
        auto* manager = Tessarn::PopupSystem::PopupManager::Instance();
        return !manager || !manager->IsPopupShowed(Tessarn::PopupSystem::PopupType::LoadingScreenWindow);
    }

    /// The kinds of local notification planned and not yet delivered, by name.
    static nlohmann::ordered_json PlannedNotifications() {
        auto planned = nlohmann::ordered_json::array();
        if (auto* notifications = Tessarn::Get::Service<Tessarn::Notifications::NotificationManager>())
            for (auto type : notifications->PlannedNotifications()) planned.push_back(engine::EnumName(type));
        return planned;
    }

    // Builds the snapshot in two steps: first defaults and values that need no started services,
    // then the real values once the services are ready. It reads the clock through UtcNowMs, so it
    // needs a running device.
    std::string State() override {
        std::time_t seconds = static_cast<std::time_t>(UtcNowMs() / 1000);
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        char clock[32];
        // The finished text, such as 2030-01-01T09:00:00Z, is 20 characters and a terminator,
        // which fits the buffer.
        std::strftime(clock, sizeof clock, "%Y-%m-%dT%H:%M:%SZ", &utc);
        // The ordered type keeps keys in the order they are first assigned. A later assignment
        // replaces the value in its place, so the keys given defaults here stand in the same order
        // before and after the services start.
        nlohmann::ordered_json state;
        // From here on each key gets a value that holds while no game is loaded, so a script can
        // read it at any time. Keys such as "buildings" and "pets" have no default and appear only
        // once the services are ready.
        state["windows"] = OpenWindows();
        state["location"] = nullptr;
        state["coins"] = 0;
        state["gems"] = 0;
        state["volunteers"] = nlohmann::ordered_json::object();
        state["volunteerTokens"] = 0;
        state["cardShards"] = 0;
        auto* transports = Tessarn::Get::Service<Tessarn::TransportSystem>();
        state["vehicles"] = transports ? transports->Transports().size() : 0;
        state["offer"] = false;
        state["vaultCap"] = 0;
        state["income"] = 0;
        state["inventory"] = "";
        state["tokens"] = "";
        state["tutorial"] = false;
        state["questsDone"] = 0;
        state["questsTotal"] = 0;
        state["locationsDone"] = 0;
        state["musicMute"] = false;
        state["quit"] = QuitRequested();
        state["purchases"] = GrantedPurchases();
        // Counts what the simulated store still holds back. This comes from the device and not
        // from the game, so it is known before the services start.
        state["pendingPurchases"] = _sim && _sim->Store ? _sim->Store->Pending().size() : 0;
        state["rewardedVideos"] = 0;
        state["vipSeconds"] = 0;
        // Before the services start (the consent prompt holds them) only the clock is known.
        if (Tessarn::ServiceLocator::Current() && Tessarn::ServiceLocator::Current()->IsInited()) {
            Tessarn::ViewCommonVars& vars = Tessarn::Get::ViewVars();
            // Stays null until a location is set, which lets a script tell "none yet" from an id.
            if (const auto& id = vars.CurrentLocationId.Value()) state["location"] = *id;
            state["coins"] = Whole(vars.Currencies, Tessarn::CurrencyType::Soft);
            state["gems"] = Whole(vars.Currencies, Tessarn::CurrencyType::Hard);
            state["volunteerTokens"] = Whole(vars.Currencies, Tessarn::CurrencyType::Volunteer);
            state["volunteers"] = Volunteers();
            // Rewarded videos paid out on this device, and the VIP campaign's time in the bank.
            if (auto* statistics = Tessarn::Get::Service<Tessarn::GameStatisticService>())
                state["rewardedVideos"] = statistics->GeneralStatistic().RewardedVideoCounter;
            state["vipSeconds"] = vars.VipCamplaignLeftSeconds.Value();
            state["cardShards"] = CardShards();
            if (auto* capacity = Tessarn::Get::Service<Tessarn::CurrencyCapacityService>())
                state["vaultCap"] = capacity->CurrencyTotalCapacity();
            state["income"] = IncomePerGameHour();
            // One call gives both texts, so the inventory and the tokens come from the same pass
            // over the progress.
            auto [inventory, tokens] = HeldItems();
            state["inventory"] = inventory;
            state["tokens"] = tokens;
            // The running module's id, or false while none runs.
            auto* tutorial = Tessarn::Get::Service<Tessarn::TutorialSystem>();
            if (tutorial && tutorial->IsAnyTutorialActive())
                state["tutorial"] = tutorial->CurrentModuleId();
            else
                state["tutorial"] = false;
            if (auto* book = Tessarn::Get::Service<Tessarn::QuestSystem>()) {
                state["questsDone"] = book->ClaimedCount();
                state["questsTotal"] = book->QuestsCount();
            }
            state["locationsDone"] = LocationsDone();
            if (auto* statistics = Tessarn::Get::Service<Tessarn::GameStatisticService>())
                state["musicMute"] = statistics->GeneralStatistic().MusicMute;
            state["buildings"] = Buildings();
            state["research"] = Researches();
            state["pets"] = Pets();
            state["adopted"] = AdoptedCount();
            state["adopter"] = FreeAdopterName();
            state["cards"] = Cards();
            state["places"] = UsePlaces();
            state["dirtyPlaces"] = DirtyPlaces();
            state["offer"] = Offer();
            state["manager"] = Manager();
            state["piggyBank"] = PiggyBank();
            state["pass"] = Pass();
            state["notifications"] = PlannedNotifications();
            // Collected once and used for both keys, so the count always agrees with the list of
            // kinds.
            const nlohmann::ordered_json bubbles = SpeechBubblesShown();
            state["bubbles"] = bubbles.size();
            state["bubbleKinds"] = bubbles;
            if (auto* figures = Tessarn::Get::Service<Tessarn::PaidOfferCharactersSystem>())
                state["paidOffers"] = figures->SpawnedCharacters().size();
        }
        // Kept outside the block above because events may be written before all services are
        // ready; the helper tests the locator for itself.
        state["analyticsEvents"] = AnalyticsEventsWritten();
        state["clock"] = clock;
        // dump() without an indent writes everything on one line, and line breaks inside strings
        // are escaped, so one call gives exactly one line. By default it throws if a string is not
        // valid UTF-8.
        return state.dump();
    }

    /// Analytics events written to the local file by this run; 0 before the outlet exists.
    static std::int64_t AnalyticsEventsWritten() {
        // This runs even when State's own test for started services has failed, so the locator has
        // to be tested before a service is asked for.
        if (!Tessarn::ServiceLocator::Current()) return 0;
        auto* outlet = Tessarn::Get::Service<Tessarn::FirebaseService>();
        return outlet ? outlet->EventsWritten() : 0;
    }
    /// The piggy bank: its coins, its cap and whether it can be bought; null before a location loads.
    static nlohmann::ordered_json PiggyBank() {
        auto* bank = Tessarn::Get::Service<Tessarn::PiggyBankService>();
        // Without the view origin there are no figures to report, so null is returned rather than
        // a bank with zero coins.
        if (!bank || !bank->ViewOrigin()) return nullptr;
        const auto& origin = *bank->ViewOrigin();
        // The JSON library turns a braced list into an object when each element is a pair that
        // starts with a string. Adding an element of another shape would silently make the whole
        // value an array.
        return {{"coins", origin.CurrentAmount.Value()}, {"cap", origin.MaxAmount.Value()},
                {"available", bank->IsPurchaseAvailable()}};
    }
    /// The adoption pass: its progress, whether it is bought and the milestones paid; null before one starts.
    static nlohmann::ordered_json Pass() {
        auto* service = Tessarn::Get::Service<Tessarn::AdoptionPassService>();
        const auto* pass = service ? service->ActivePass() : nullptr;
        // A missing service and a missing pass both end here, so the lines below may use `service`
        // without another test.
        if (!pass) return nullptr;
        // Progress and the number of rewards ready come from the service, while the bought flag
        // and the claimed rewards come from the pass record. "active" is the flag the interface
        // watches and is reported separately.
        return {{"progress", service->AdoptionPassProgress()}, {"bought", pass->IsPurchased},
                {"claimed", pass->ClaimedRewards.size()}, {"ready", service->ReadyForClaimRewardsCount()},
                {"active", Tessarn::Get::ViewVars().IsAdoptionPassActive.Value()}};
    }

    /// Store transactions granted in the saved progress.
    static std::size_t GrantedPurchases() {
        auto* surfing = Tessarn::Get::Service<Tessarn::ProgressSurfingService>();
        // Held by value, so the progress cannot go away while it is being read. It is empty before
        // the progress is loaded, which gives 0.
        const auto progress = surfing ? surfing->Progress() : engine::Shared<Tessarn::PlayerProgressData>();
        return progress ? progress->GrantedPurchases.size() : 0;
    }

    /// Locations whose quest book has been finished.
    static int LocationsDone() {
        auto* surfing = Tessarn::Get::Service<Tessarn::ProgressSurfingService>();
        const auto progress = surfing ? surfing->Progress() : engine::Shared<Tessarn::PlayerProgressData>();
        if (!progress) return 0;
        int done = 0;
        // A location may have an entry without a record, so the pointer is tested first. Only the
        // state CompletedAndLocked counts as done.
        for (const auto& [id, location] : progress->Locations)
            if (location && location->LocationState == Tessarn::LocationState::CompletedAndLocked) ++done;
        return done;
    }

    /// The location's manager: "Walking", "Using" a place (its id) or "Standing"; null without one.
    static nlohmann::ordered_json Manager() {
        auto* managers = Tessarn::Get::Service<Tessarn::ManagerCharacterSystem>();
        Tessarn::ManagerCharacter* manager = managers ? managers->GetManagerCharacter() : nullptr;
        if (!manager) return nullptr;
        // Null while the manager has no target; it feeds both the action and the place below.
        const auto* place = manager->AI().CurrentInteractTarget.Value();
        nlohmann::ordered_json entry;
        // Walking is tested first. A manager on the way to a place is therefore "Walking" with
        // that place already named, and becomes "Using" only when he stops moving with the target
        // still set.
        entry["action"] = manager->IsMoving() ? "Walking" : place ? "Using" : "Standing";
        // Both branches are wrapped in the JSON type because the conditional operator needs a
        // common type for a string and null.
        entry["place"] = place ? nlohmann::ordered_json(place->Id) : nlohmann::ordered_json(nullptr);
        return entry;
    }

    /// The kinds of the speech bubbles over characters now.
    static nlohmann::ordered_json SpeechBubblesShown() {
        // One entry per bubble, with repeats kept: two characters showing the same kind give that
        // kind twice. State relies on this when it reports the size as the number of bubbles.
        nlohmann::ordered_json shown = nlohmann::ordered_json::array();
        // Bubbles hang on the characters' own objects, so every loaded scene is searched from its
        // roots down instead of asking one service.
        engine::Application::Current().Scenes().ForEach([&](engine::Scene& scene) {
            for (engine::GameObject* root : scene.Roots()) {
                std::vector<Tessarn::CharacterWorldWidgetsContainer*> containers;
                root->GetComponentsInChildren(containers);
                for (const auto* container : containers)
                    if (const auto* bubbles = container->SpeechBubbles())
                        for (const auto* bubble : bubbles->SpawnedList())
                            shown.push_back(std::string(engine::EnumName(bubble->Settings().SpeechBubbleType)));
            }
        });
        return shown;
    }

    /// The loaded location's pets in spawn order: runtime id, level, what it is doing (its state's
    /// name), whether it walks, the place it uses (none while it uses none), the whole progress of
    /// each task of its level, and whether it can be upgraded.
    static nlohmann::ordered_json Pets() {
        nlohmann::ordered_json pets = nlohmann::ordered_json::array();
        auto* registry = Tessarn::Get::Service<Tessarn::PetCharactersSystem>();
        if (!registry) return pets;
        for (const auto& pet : registry->PetCharacters()) {
            nlohmann::ordered_json entry;
            entry["id"] = pet->Id();
            // Level 0 stands for a pet that has no model.
            entry["level"] = pet->Model ? pet->Model->Level : 0;
            entry["action"] = std::string(engine::EnumName(pet->State()));
            entry["moving"] = pet->IsMoving();
            // Null while the pet has no place as its target, which becomes a JSON null below
            // rather than an empty string.
            const auto* place = pet->AI().Interaction().CurrentInteractTarget.Value();
            entry["place"] = place ? nlohmann::ordered_json(place->Id) : nlohmann::ordered_json(nullptr);
            // Made as an empty object at the start, so a pet without a model or tasks shows {} and
            // not null.
            auto tasks = nlohmann::ordered_json::object();
            if (pet->Model)
                for (const auto& [task, progress] : pet->Model->Tasks)
                    tasks[std::string(engine::EnumName(task))] = static_cast<std::int64_t>(std::floor(progress));
            entry["tasks"] = std::move(tasks);
            // Both flags are read from the values the interface shows, not worked out again from
            // the tasks, so they say what the player sees.
            entry["ready"] = pet->ViewOrigin().IsReadyForUpgrade.Value();
            entry["forAdoption"] = pet->ViewOrigin().IsReadyForAdoption.Value();
            pets.push_back(std::move(entry));
        }
        return pets;
    }

    /// The volunteers on post, by card kind: the building, what they do (the state's name), whether
    /// they are on their way out, and the place they stand at or clean (none on the way).
    // Every shard the cards hold, spent ones not counted.
    static std::int64_t CardShards() {
        // Adds up the shards of all cards. Without the card service the sum stays 0, the same as
        // the default in State.
        std::int64_t shards = 0;
        if (auto* cards = Tessarn::Get::Service<Tessarn::VolunteerCardService>())
            for (const auto& card : cards->Cards()) shards += card->Shards();
        return shards;
    }

    static nlohmann::ordered_json Volunteers() {
        auto volunteers = nlohmann::ordered_json::object();
        auto* system = Tessarn::Get::Service<Tessarn::VolunteerCharactersSystem>();
        if (!system) return volunteers;
        for (const auto& volunteer : system->GetSpawnedVolunteers()) {
            const auto& card = volunteer->GetCard();
            const auto* building = volunteer->JobBuilding.Value().TryGet();
            const auto* place = volunteer->AI().CurrentInteractedObject.Value();
            // The key is the kind of the volunteer's card, or the runtime id as text when there is
            // no card. Building and place turn into null when the volunteer has none, so the entry
            // has the same four keys in either case.
            volunteers[card ? std::string(engine::EnumName(card->CardType())) : std::to_string(volunteer->Id())] = {
                {"building", building ? nlohmann::ordered_json(building->BuildingId) : nlohmann::ordered_json(nullptr)},
                {"state", std::string(engine::EnumName(volunteer->AI().State()))},
                {"leaving", volunteer->AI().IsLeaving()},
                {"place", place ? nlohmann::ordered_json(place->Id) : nlohmann::ordered_json(nullptr)}};
        }
        return volunteers;
    }

    // The placement hands back the new pet, or an empty value when it could not place one; only
    // that difference is passed on.
    bool PlacePet() override { return static_cast<bool>(Tessarn::DeveloperPetPlacement::PlaceNewPet()); }
    bool GrantManagerOffer() override { return Tessarn::GrantNextManagerOffer().has_value(); }
    bool CountAdoptions(int count) override {
        // The adoption pass service serves as the sign that a game is running, because publishing
        // the events gives no answer of its own.
        if (!Tessarn::Get::Service<Tessarn::AdoptionPassService>()) return false;
        const Tessarn::ServiceEventBus bus;
        // Publishes one event for each adoption instead of adding a number, so whatever listens
        // for an adopted pet runs `count` times as in play. A count of 0 publishes nothing and
        // still returns true.
        for (int i = 0; i < count; ++i) bus.Publish(Tessarn::EventPetAdopted{});
        return true;
    }
    bool SpendCoins(double coins) override {
        auto* wallet = Tessarn::Get::Service<Tessarn::CurrencySystem>();
        // Checked before anything changes, so a refused spend leaves the wallet as it was.
        // Spending the exact balance is allowed: with 100 coins, 100 passes and 100.5 is refused.
        if (!wallet || wallet->GetCurrency(Tessarn::CurrencyType::Soft) < coins) return false;
        wallet->ModifyCurrency(Tessarn::CurrencyType::Soft, -static_cast<float>(coins), true);
        return true;
    }

    bool OpenShopOffers() override {
        auto* items = Tessarn::Get::Service<Tessarn::IapItemsService>();
        auto* storage = Tessarn::Get::Service<Tessarn::ProgressStorageService>();
        Tessarn::PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
        // An empty catalogue is treated as not loaded yet. Returning true at that point would tell
        // the caller that the offers are open when none could be.
        if (!items || !progress || items->Catalogue().empty()) return false;
        // A reference into the saved progress, so the records pushed below become part of it
        // directly.
        auto& open = progress->ActiveIapsModel;
        for (const auto& [storeId, item] : items->Catalogue()) {
            if (!item || !item->Entry) continue;
            const auto kind = item->BundleType();
            // Offers of any other bundle type are left as they are.
            if (kind != Tessarn::BundleType::Gem && kind != Tessarn::BundleType::Manager) continue;
            // Looks for a record with the same store id, so calling this again adds no second one.
            // The null tests matter because both the record and its id may be empty.
            const bool already = std::any_of(open.begin(), open.end(), [&](const auto& record) {
                return record && record->StoreId && *record->StoreId == storeId;
            });
            if (already) continue;
            auto record = engine::MakeShared<Tessarn::ActiveIapModel>();
            record->StoreId = storeId;
            open.push_back(record);
        }
        // Kept like any other change of the progress, so they are still open after a restart.
        storage->SaveProgress(true);
        // Comes after the loop, so the interface is refreshed once with the complete list and not
        // for each offer.
        items->UpdateViewVars();
        items->ForceUpdate();
        return true;
    }

    // Changes the model of the first suitable pet directly, then has the upgrade system work out
    // its readiness as it does in play. The steps depend on each other: level, then the tasks of
    // that level, then the check.
    bool GrowPet() override {
        auto* registry = Tessarn::Get::Service<Tessarn::PetCharactersSystem>();
        auto* upgrades = Tessarn::Get::Service<Tessarn::PetCharacterUpgradeSystem>();
        if (!registry || !upgrades) return false;
        for (const auto& pet : registry->PetCharacters()) {
            // Passes over pets without a model and pets already at their last level, so one call
            // changes at most one pet.
            if (!pet->Model || pet->Model->Level >= pet->Model->MaxLevel) continue;
            // With a MaxLevel of 5 the pet is put at level 4, one upgrade short of the end. The
            // lower bound of 0 keeps the level from turning negative.
            pet->Model->Level = std::max(pet->Model->MaxLevel - 1, 0);
            // Must follow the change of level, because the tasks fetched here are those of the
            // level the pet has now.
            pet->GetNewTaskEconomy();
            // Without a task economy there are no targets to fill. Otherwise each task is set
            // exactly to its target, which counts as done.
            if (pet->TaskEconomy)
                for (const auto& [task, target] : pet->TaskEconomy->Tasks) pet->Model->Tasks[task] = static_cast<float>(target);
            // Setting the numbers alone would not update the ready flags; this check does that
            // from the tasks just filled.
            upgrades->CheckReadyForUpgrade(*pet);
            return true;
        }
        return false;
    }

    /// How many pets the loaded location has seen adopted.
    static std::int64_t AdoptedCount() {
        auto* loader = Tessarn::Get::Service<Tessarn::LocationLoadService>();
        const auto& record = loader ? loader->CurrentLocationModel() : engine::Shared<Tessarn::LocationModel>();
        // Before a location is loaded there is no record, and the count is 0.
        return record ? static_cast<std::int64_t>(record->AdoptedPets.size()) : 0;
    }

    /// The waiting adopter's name as the player reads it; false while nobody waits.
    static nlohmann::ordered_json FreeAdopterName() {
        auto* adopters = Tessarn::Get::Service<Tessarn::AdopterCharactersSystem>();
        const Tessarn::AdopterCharacter* adopter = adopters ? adopters->FreeAdopter() : nullptr;
        if (!adopter || !adopter->Model.Info.Name) return false;
        // The stored name is a key, so the text comes from the translation table and changes with
        // the language set.
        return Tessarn::Lang::Get(*adopter->Model.Info.Name, Tessarn::ESheet::Characters);
    }

    /// The volunteer cards in the global table's order: kind, level and shards.
    static nlohmann::ordered_json Cards() {
        auto cards = nlohmann::ordered_json::array();
        auto* service = Tessarn::Get::Service<Tessarn::VolunteerCardService>();
        if (!service) return cards;
        // Keeps the order in which the service holds its cards, so a script may rely on the
        // position as well as on the type.
        for (const auto& card : service->Cards())
            cards.push_back({{"type", std::string(engine::EnumName(card->CardType()))},
                             {"level", card->Level.Value()},
                             {"shards", card->Shards()}});
        return cards;
    }

    // Turns a card's name into its kind, but only when the service exists, the name is a member of
    // the enum and the service really holds such a card. Its callers can then use the service and
    // the kind without further tests.
    static std::optional<Tessarn::CardType> KnownCard(const std::string& type) {
        auto* service = Tessarn::Get::Service<Tessarn::VolunteerCardService>();
        const auto value = engine::EnumOf<Tessarn::CardType>().ValueOf(type);
        if (!service || !value || !service->GetCard(static_cast<Tessarn::CardType>(*value))) return std::nullopt;
        return static_cast<Tessarn::CardType>(*value);
    }

    bool GiveCardShards(const std::string& type, int shards) override {
        const auto card = KnownCard(type);
        if (!card) return false;
        // No null check is needed: KnownCard gives a value only when this service was found.
        Tessarn::Get::Service<Tessarn::VolunteerCardService>()->AddCardShards(*card, shards);
        return true;
    }

    bool RequestCardUpgrade(const std::string& type) override {
        const auto card = KnownCard(type);
        if (!card) return false;
        // Only sends the request. The true returned below means that the card exists and was asked
        // for, not that the upgrade was made; its level in State shows that.
        Tessarn::ViewEventBus::Publish(Tessarn::EventRequestUpgradeCard{.CardType = *card});
        return true;
    }

    /// The loaded location's buildings in list order: id, level and construction.
    static nlohmann::ordered_json Buildings() {
        auto buildings = nlohmann::ordered_json::array();
        auto* registry = Tessarn::Get::Service<Tessarn::BuildingsSystem>();
        if (!registry) return buildings;
        // The registry calls the lambda for one building after another, so its own order becomes
        // the order of the list.
        registry->ForeachBuilding([&](const std::string& id, Tessarn::Building& building) {
            // Construction is read from the values the interface shows, while the level comes from
            // the building itself.
            auto origin = building.GetViewOrigin();
            buildings.push_back({{"id", id},
                                 {"level", building.Level()},
                                 {"underConstruction", origin->IsUnderConstruction.Value()},
                                 {"secondsLeft", origin->ConstructionTimer.Value()}});
        });
        return buildings;
    }

    /// The loaded location's use-places in creation order: id, who holds it, and whether it is dirty.
    static int DirtyPlaces() {
        auto* system = Tessarn::Get::Service<Tessarn::InteractableObjectsSystem>();
        // Each place adds its flag as 0 or 1, so three places of which two are dirty give 2.
        // Without the system the count stays 0.
        int dirty = 0;
        if (system)
            for (const auto& place : system->AllInteractables()) dirty += place->IsDirty;
        return dirty;
    }

    static nlohmann::ordered_json UsePlaces() {
        auto places = nlohmann::ordered_json::array();
        auto* system = Tessarn::Get::Service<Tessarn::InteractableObjectsSystem>();
        if (!system) return places;
        // "occupied" is the place's own flag, while "occupant" is found by asking which character
        // holds it. The two come from different sources, so a script should not work out one from
        // the other.
        for (const auto& place : system->AllInteractables())
            places.push_back({{"id", place->Id},
                              {"occupant", OccupantId(*place)},
                              {"occupied", place->IsOccupied},
                              {"active", place->IsActive()},
                              {"shown", Shown(*place)},
                              {"dirty", place->IsDirty}});
        return places;
    }

    /// Whether the place stands in the world: its view is on screen unless its building or upgrade
    /// level hides it.
    static bool Shown(const Tessarn::InteractableObject& place) {
        auto* view = place.View.TryGet();
        // A place without a view counts as not shown, and so does one whose object, or a parent of
        // it, is switched off.
        return view && view->Owner().ActiveInHierarchy();
    }

    /// The id of the character that holds the place, null while it is free.
    static nlohmann::ordered_json OccupantId(const Tessarn::InteractableObject& place) {
        // The place only answers whether a given character holds it, so each one is tried until
        // the first match. UsePlaces repeats this for every place: 40 places and 30 characters can
        // take up to 1200 checks.
        if (auto* characters = Tessarn::Get::Service<Tessarn::CharactersSystem>())
            for (const auto& character : characters->Characters())
                if (character && place.IsHeldBy(character.Get())) return character->Id();
        return nullptr;
    }

    /// The running researches in slot order: id and seconds left.
    static nlohmann::ordered_json Researches() {
        auto researches = nlohmann::ordered_json::array();
        // A research without a timer is listed with 0 seconds left rather than being skipped.
        if (auto* service = Tessarn::Get::Service<Tessarn::BuildingResearchService>())
            for (const auto& args : service->AllResearchArgs())
                researches.push_back({{"id", args.ResearchId}, {"secondsLeft", args.Timer ? args.Timer->Value() : 0}});
        return researches;
    }

    static nlohmann::ordered_json OpenWindows() {
        auto windows = nlohmann::ordered_json::array();
        // Uses the manager's history of windows, so the list follows the order kept there. It is
        // empty when no manager exists.
        if (auto* manager = Tessarn::PopupSystem::PopupManager::Instance())
            for (Tessarn::PopupSystem::IPopup* popup : manager->History())
                windows.push_back(engine::EnumName(popup->Type()));
        return windows;
    }

    static std::int64_t Whole(const Tessarn::ObservableDictionary<Tessarn::CurrencyType, float>& balances,
                              Tessarn::CurrencyType type) {
        float value = 0;
        // Rounds down, so a balance of 12.9 shows as 12 and never as more than the player can
        // spend. A currency without an entry counts as 0.
        return balances.TryGetValue(type, value) ? static_cast<std::int64_t>(std::floor(value)) : 0;
    }

    /// The coins a game hour earns now, bonuses and the earnings multiplier included: the
    /// figure the HUD shows beside the coins.
    static std::int64_t IncomePerGameHour() {
        auto* income = Tessarn::Get::Service<Tessarn::PassiveIncomeSystem>();
        auto* multiplier = Tessarn::Get::Service<Tessarn::EarningsMultiplierService>();
        if (!income || !multiplier) return 0;
        // The multiplier is applied before rounding: 10.5 an hour at a multiplier of 2 gives 21,
        // while rounding first would give 20.
        const float hourly = income->GetPassiveIncomePerGameHour(false) * multiplier->CurrentEarningsMultiplier();
        // Converting an infinite or NaN float to an integer is undefined in C++, so such a result
        // is reported as 0.
        return std::isfinite(hourly) ? static_cast<std::int64_t>(std::floor(hourly)) : 0;
    }

    /// The held items as "Kind_Sub:amount" in the order they are held, and the tokens among them
    /// as "Sub:amount"; repeated entries are summed.
    static std::pair<std::string, std::string> HeldItems() {
        auto* surfing = Tessarn::Get::Service<Tessarn::ProgressSurfingService>();
        auto progress = surfing ? surfing->Progress() : engine::Shared<Tessarn::PlayerProgressData>();
        if (!progress) return {};
        // Lists of pairs instead of a map, so that the entries stay in the order in which they
        // were first met and are not sorted by name.
        std::vector<std::pair<std::string, std::int64_t>> items, tokens;
        // Adds to an entry with the same id or appends a new one. The list parameter is generic,
        // so the same lambda serves items and tokens.
        auto add = [](auto& list, const std::string& id, std::int64_t amount) {
            auto found = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == id; });
            if (found == list.end()) list.emplace_back(id, amount);
            else found->second += amount;
        };
        for (const auto& item : progress->InventoryItems) {
            // An item without rewards is skipped; the empty entries of a reward array are skipped
            // further down as well.
            if (!item || !item->RewardArray) continue;
            for (const auto& entry : item->RewardArray->GetArray()) {
                if (!entry) continue;
                const std::string kind = engine::EnumName(entry->RewardType());
                add(items, kind + "_" + entry->GetRewardSubType(), entry->Amount());
                // A token is counted in both lists. Two Token entries of subtype X with amounts 2
                // and 3 give "Token_X:5" among the items and "X:5" among the tokens.
                if (entry->RewardType() == Tessarn::RewardType::Token) add(tokens, entry->GetRewardSubType(), entry->Amount());
            }
        }
        auto join = [](const auto& list) {
            std::string text;
            // The comma goes in front of each entry except the first, known by the text still
            // being empty, so no comma is left over at the end.
            for (const auto& [id, amount] : list) text += fmt::format("{}{}:{}", text.empty() ? "" : ",", id, amount);
            return text;
        };
        return {join(items), join(tokens)};
    }

    bool TutorialRunning() override {
        auto* tutorial = Tessarn::Get::Service<Tessarn::TutorialSystem>();
        // The module id is empty while no lesson runs. Without the tutorial service the answer is
        // false.
        return tutorial && !tutorial->CurrentModuleId().empty();
    }

    bool CloseWindow(const std::string& type) override {
        using Tessarn::PopupSystem::PopupType;
        // Turns the window's name into its enum value; an unknown name gives no value and ends in
        // false below.
        auto value = engine::EnumOf<PopupType>().ValueOf(type);
        auto* manager = Tessarn::PopupSystem::PopupManager::Instance();
        // Tests that the window is shown before fetching it, so the close button is pressed only
        // on a window that is really open.
        if (!value || !manager || !manager->IsPopupShowed(static_cast<PopupType>(*value))) return false;
        // Calls the window's own handler directly and not through a tap, which is why a window
        // lying on top does not stop it.
        manager->GetPopupByType(static_cast<PopupType>(*value)).HandleCloseButton();
        return true;
    }

    bool ShowPlaces() override {
        auto* system = Tessarn::Get::Service<Tessarn::InteractableObjectsSystem>();
        const auto places = system ? system->AllInteractables() : std::vector<Tessarn::InteractablePtr>{};
        // The first place's view leads to the scene for the overlay, so without any place, or
        // without that view, nothing can be drawn.
        if (places.empty() || !places.front()->View) return false;
        engine::Scene& scene = places.front()->View->Owner().GetScene();
        // Removes the overlay of an earlier call, so calling this again shows the present states
        // instead of piling new pins on old ones.
        if (engine::GameObject* old = scene.Find("UsePlacesOverlay")) old->Destroy();
        engine::GameObject& overlay = scene.CreateObject("UsePlacesOverlay");
        // The colour is chosen by the first test that fits, in the order locked, dirty, taken,
        // free. A dirty place that somebody holds is therefore brown and not orange.
        for (const auto& place : places) {
            // A pin over each place: green free, orange taken, brown dirty, grey not yet unlocked.
            const std::uint32_t rgb = !place->IsActive() ? 0x9A9A9A : place->IsDirty ? 0x8A5A2B : place->IsOccupied ? 0xFF8C1A : 0x2FBF4F;
            // Made as a child of the overlay, so destroying that one object later takes every pin
            // with it.
            engine::GameObject& pin = scene.CreateObject(place->Id, &overlay);
            pin.GetTransform().SetPosition(place->Position() + glm::vec3(0.0f, 0.9f, 0.0f));
            pin.GetTransform().SetLocalScale(glm::vec3(0.16f, 1.2f, 0.16f));
            auto& mesh = pin.AddComponent<engine::MeshRenderer>();
            mesh.SetShape(engine::MeshShape::Capsule);
            // Unlit, so that the colour on the screenshot is the one set below, whatever the light
            // in the location is.
            mesh.SetSurface(engine::SurfaceKind::Unlit);
            mesh.SetColor(engine::Color::FromHex(rgb));
            mesh.SetCastsShadows(false);
        }
        return true;
    }

    bool ShowWalkingGraph() override {
        auto* waypoints = Tessarn::Get::Service<Tessarn::WaypointSystem>();
        Tessarn::WaypointsContainer* graph = waypoints ? waypoints->Container() : nullptr;
        // There is a graph only while a location with waypoints is loaded.
        if (!graph) return false;
        engine::Scene& scene = graph->Owner().GetScene();
        engine::GameObject& overlay = scene.CreateObject("WalkingGraphOverlay");
        // Makes one mark, a dot or a bar, as a child of the overlay. Both use the same unlit
        // surface and cast no shadow, so they stay readable and do not darken the ground around
        // them.
        auto mark = [&](const std::string& name, glm::vec3 at, glm::vec3 scale, glm::quat turn,
                        engine::MeshShape shape, std::uint32_t rgb) {
            engine::GameObject& object = scene.CreateObject(name, &overlay);
            object.GetTransform().SetPosition(at);
            object.GetTransform().SetRotation(turn);
            object.GetTransform().SetLocalScale(scale);
            auto& mesh = object.AddComponent<engine::MeshRenderer>();
            mesh.SetShape(shape);
            mesh.SetSurface(engine::SurfaceKind::Unlit);
            mesh.SetColor(engine::Color::FromHex(rgb));
            mesh.SetCastsShadows(false);
        };
        // Raises all marks a little above the nodes' own positions, so that they do not sink into
        // the ground.
        const glm::vec3 lift(0.0f, 0.15f, 0.0f);
        // The links already drawn, each as a pair of node addresses with the smaller one first.
        std::set<std::pair<const void*, const void*>> drawn;
        for (const auto& ref : graph->Waypoints()) {
            const Tessarn::MapWaypoint* node = ref.TryGet();
            if (!node) continue;
            // A node with any type other than Undefined gets a larger dot, 0.45 instead of 0.3
            // across. Queue nodes are blue, other typed nodes red and plain ones nearly black.
            const bool special = node->WaypointType != Tessarn::MapWaypointType::Undefined;
            mark("Node", node->Position() + lift, glm::vec3(special ? 0.45f : 0.3f), glm::quat(1, 0, 0, 0),
                 engine::MeshShape::Sphere, node->WaypointType == Tessarn::MapWaypointType::Queue ? 0x2F6BFF
                                            : special                                              ? 0xFF3B30
                                                                                                   : 0x1A1A1A);
            for (const auto& next : node->Neighbors) {
                const Tessarn::MapWaypoint* other = next.TryGet();
                // Links run both ways, so each is met once from either end. Ordering the two
                // addresses makes A to B and B to A the same key; the second insert fails and the
                // bar is drawn once.
                if (!other || !drawn.insert({std::min<const void*>(node, other), std::max<const void*>(node, other)}).second)
                    continue;
                const glm::vec3 from = node->Position(), to = other->Position();
                const float length = glm::distance(from, to);
                // Two nodes at the same spot give no direction to turn the bar to and no length to
                // see.
                if (length < 1e-3f) continue;
                // The bar is long along its local z axis, so the angle is measured from z towards
                // x, hence the order of the arguments. A link straight along +x gives atan2(1, 0),
                // a quarter turn.
                const float yaw = std::atan2(to.x - from.x, to.z - from.z);
                // Placed at the midpoint because the shape is scaled about its centre. From (0, 0,
                // 0) to (3, 0, 4) the length is 5, the centre lies at (1.5, 0.15, 2) and the turn
                // is about 36.9 degrees.
                mark("Link", (from + to) * 0.5f + lift, glm::vec3(0.08f, 0.04f, length),
                     glm::angleAxis(yaw, glm::vec3(0, 1, 0)), engine::MeshShape::RoundedBox, 0xFFD400);
            }
        }
        return true;
    }

    bool DriveTruck(const std::string& how) override {
        auto* loader = Tessarn::Get::Service<Tessarn::LocationLoadService>();
        Tessarn::LocationView* location = loader ? loader->CurrentLocationView() : nullptr;
        auto* transports = Tessarn::Get::Service<Tessarn::TransportSystem>();
        auto* views = Tessarn::Get::Service<Tessarn::TransportViewSpawnService>();
        // The location view gives the points, the transport system the truck and the spawn service
        // its look; with any of them missing nothing is moved.
        if (!location || !transports || !views) return false;
        // Reads the position of a marker object in the location. A marker that is not set gives
        // the world origin instead of a crash.
        auto at = [](const engine::Ref<engine::GameObject>& point) {
            const engine::GameObject* object = point.TryGet();
            return object ? object->GetTransform().Position() : glm::vec3(0.0f);
        };
        if (how == "leave") {
            // `_truck` can still point at a truck that has finished leaving, so it is not enough
            // that the pointer is set.
            if (!_truck || _truck->IsDestroyed()) return false;
            _truck->LeaveLocation(at(location->AnimalServiceTruckExitPoint), {});
            return true;
        }
        const glm::vec3 spawn = at(location->AnimalServiceTruckSpawnPoint);
        const Tessarn::TransportEconomyData kind{"AnimalServiceTruck", 1, 5.0f};
        // The transport and its view are created at the same point, and the name in `kind` picks
        // the view. The truck is kept so that a later "leave" can find it; after two arrivals it
        // is the newer one that is sent away.
        _truck = transports->SpawnTransport(spawn, kind, views->SpawnTransport(kind.Name, spawn));
        _truck->GoTo(at(location->AnimalServiceTruckTargetPoint), {});
        return true;
    }

    bool RequestPurchase(const std::string& economyId) override {
        // No location is loaded while this id is unset, so there is no building the request could
        // be meant for.
        if (!Tessarn::Get::ViewVars().CurrentLocationId.Value()) return false;
        // Sends the same kind of request as the interface does. The true returned below says that
        // it was sent, not that the building was paid for; the building's entry in State shows the
        // result.
        Tessarn::ViewEventBus::Publish(Tessarn::EventRequestPurchaseBuilding{.EconomyId = economyId});
        return true;
    }

    // Works on the saved progress first and on the running tutorial second. It returns true as
    // soon as the progress is marked when no tutorial is active, and otherwise also stops the
    // running chain.
    bool PassStartTutorial() override {
        auto* surfing = Tessarn::Get::Service<Tessarn::ProgressSurfingService>();
        auto progress = surfing ? surfing->Progress() : engine::Shared<Tessarn::PlayerProgressData>();
        const auto* settings = Tessarn::Get::Settings();
        if (!progress || !settings) return false;
        // A reference to the list inside the progress, so each mark below changes the progress
        // itself.
        auto& done = progress->CompletedTutorModules;
        // Adds an id only if it is not there yet, so repeated calls do not make the saved list
        // grow.
        auto markDone = [&done](const std::string& id) {
            if (std::find(done.begin(), done.end(), id) == done.end()) done.push_back(id);
        };
        markDone(settings->Gameplay.StartModule);
        auto* tutorial = Tessarn::Get::Service<Tessarn::TutorialSystem>();
        // With nothing running the mark is enough; the steps below only serve to stop a chain in
        // progress.
        if (!tutorial || !tutorial->IsAnyTutorialActive()) return true;
        // The start chain began with the location: its modules are marked as played and the run is
        // ended by reloading the modules, which stops it as a new progress would.
        for (const Tessarn::TutorialModule* module = tutorial->FindModule(tutorial->CurrentModuleId()); module;
             module = tutorial->FindModule(module->Data().NextModuleId)) {
            if (std::find(done.begin(), done.end(), module->Id()) != done.end()) break;
            markDone(module->Id());
        }
        auto& app = engine::Application::Current();
        // Reloads after the ids have been marked, so that the new modules meet a progress in which
        // they already count as played.
        tutorial->SetModules(Tessarn::LoadTutorialModules(app.Get<engine::Resources>(), app.Classes()));
        // A stop only lets go of holds; the HUD parts the chain hid are shown as its end would.
        if (auto* manager = Tessarn::PopupSystem::PopupManager::Instance())
            if (auto* hud = dynamic_cast<Tessarn::PopupSystem::IngameHud*>(manager->FindMade(Tessarn::PopupSystem::PopupType::IngameHud)))
                hud->EnableTutorialContent(127);
        return true;
    }

    bool PassAllTutorials() override {
        // A start chain that is running ends first, as it does for the start tutorial alone.
        if (!PassStartTutorial()) return false;
        // Fetched again, because PassStartTutorial only reports success and hands nothing back.
        auto* surfing = Tessarn::Get::Service<Tessarn::ProgressSurfingService>();
        auto progress = surfing ? surfing->Progress() : engine::Shared<Tessarn::PlayerProgressData>();
        auto* tutorial = Tessarn::Get::Service<Tessarn::TutorialSystem>();
        if (!progress || !tutorial) return false;
        auto& done = progress->CompletedTutorModules;
        // Takes the ids from the tutorial system, so modules added to the content later are
        // covered without a change here. Ids already on the list are not added twice.
        for (const auto& id : tutorial->ModuleIds())
            if (std::find(done.begin(), done.end(), id) == done.end()) done.push_back(id);
        // The lessons include the step that switches notifications on.
        if (auto* notifications = Tessarn::Get::Service<Tessarn::Notifications::NotificationManager>())
            notifications->InitIOSNotification();
        // Written at once, as a played lesson is, so that a restart does not bring the lessons back.
        if (auto* storage = Tessarn::Get::Service<Tessarn::ProgressStorageService>()) storage->ForceSaveProgress();
        return true;
    }

    Image Screenshot() override {
        Image image;
        engine::Renderer* renderer = _engine->Graphics();
        // Without a renderer the image stays empty, with width and height 0, and the caller has to
        // expect that.
        if (!renderer) return image;
        image.Rgba = renderer->ReadPixels();
        // The size comes from the renderer that gave the pixels and not from the start options, so
        // the dimensions and the data describe the same frame.
        platform::Size size = renderer->FrameSize();
        image.Width = size.Width;
        image.Height = size.Height;
        return image;
    }

    FrameStats Stats() override {
        FrameStats stats;
        // Without a renderer the triangle and draw call counts stay 0, but the objects below are
        // still counted.
        if (engine::Renderer* renderer = _engine->Graphics()) {
            const engine::RenderStats& world = renderer->Stats();
            stats.Triangles = static_cast<std::int64_t>(world.Triangles);
            // Drawing the shadows costs calls of its own, so they are added: 120 calls for the
            // world and 40 for shadows are reported as 160.
            stats.DrawCalls = static_cast<std::int64_t>(world.DrawCalls + world.ShadowDrawCalls);
            // The interface is drawn by a separate renderer with its own counter. Only its draw
            // calls are added here; the triangle count stays that of the world renderer.
            if (auto* ui = _engine->App().Find<engine::UiRenderer>()) stats.DrawCalls += ui->Stats().DrawCalls;
        }
        // Covers every loaded scene, starting from each root, and includes objects that are
        // switched off.
        _engine->App().Scenes().ForEach([&](engine::Scene& scene) {
            for (GameObject* root : scene.Roots()) stats.Objects += CountObjects(*root);
        });
        return stats;
    }

private:
    // Null while no game runs, which is what Stop, SetDiskFull and TellStore test. Declared before
    // the engine, so that even in plain member destruction, which goes in reverse order, the
    // engine goes before the device it uses.
    std::unique_ptr<platform::simulated::Simulated> _sim;
    // Belongs to the target and not to the device, so it outlives Stop and is applied again by the
    // next Start.
    bool _diskFull = false;
    // Made by Start after the device and dropped by Stop before it.
    std::unique_ptr<engine::Engine> _engine;
    /// The truck the last `truck arrive` brought.
    std::shared_ptr<Tessarn::Transport> _truck;
};

}  // namespace

// Only makes the target. No device or engine exists until Start is called, and the caller owns the
// result.
std::unique_ptr<Target> MakeGameTarget() { return std::make_unique<GameTarget>(); }

}  // namespace drive
