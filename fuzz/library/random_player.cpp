/*
 * Picks a kind of move by weight and plays it, mostly as pointer, key and text events. Moves aim
 * at a screen position that is found through the widgets or colliders of the running scene, and
 * many fall back to a simpler move when there is nothing to aim at. One generator supplies the
 * chances, so an added, dropped or reordered draw changes every move after it for a given seed.
 * One finger may stay down from move to move until `LetGo` lifts it.
 */
#include "library/random_player.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/console/console_log.h"
#include "core/input/button_down.h"
#include "designers/saving/save_panel_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "library/extremes.h"

namespace vorlis {
namespace {

using Action = PointerEvent::Action;

/// Finger 0 is the driver's own on a touch screen.
constexpr int restingFingerId = 1;
// These differ from the driver's 0 and the resting 1, so a pinch can happen while that finger is
// down.
constexpr std::array pinchingFingerIds{2, 3};
constexpr double longPressSeconds = 0.55;
constexpr int triesToFindAPart = 10;

Rect WholeScreen() {
    return {{}, Vector2(GetScreen().size)};
}

bool LeavesTheScene(const Widget& widget) {
    return widget.GetObject().name.ends_with("_Menu");
}

}  // namespace

std::string_view RandomPlayer::Move() {
    struct Habit {
        std::string_view name;
        void (RandomPlayer::*move)();
        int share;  ///< of a hundred moves
    };
    // The shares have to add up to 100, or a high roll would run past the end of the table. The
    // first entry has to stay the widget habit, since `Move` falls back on it when the scene is
    // covered.
    static constexpr auto habits = std::to_array<Habit>({
        {"use a widget", &RandomPlayer::UseWidget, 40},
        {"drag a widget", &RandomPlayer::DragWidget, 7},
        {"drag a new part", &RandomPlayer::DragNewPart, 7},
        {"tap a part", &RandomPlayer::TapPart, 14},
        {"drag a part", &RandomPlayer::DragPart, 7},
        {"tap anywhere", &RandomPlayer::TapAnywhere, 2},
        {"sweep", &RandomPlayer::SweepAfterLongPress, 2},
        {"turn the wheel", &RandomPlayer::TurnWheel, 2},
        {"pinch", &RandomPlayer::Pinch, 1},
        {"second finger", &RandomPlayer::UseSecondFinger, 2},
        {"press keys", &RandomPlayer::PressKeys, 2},
        {"undo or redo", &RandomPlayer::UndoOrRedo, 8},
        {"save", &RandomPlayer::Save, 1},
        {"load", &RandomPlayer::Load, 2},
        {"run a command", &RandomPlayer::RunCommand, 1},
        {"wait", &RandomPlayer::Wait, 2},
    });
    const Habit* habit = habits.data();
    // A roll of 50 loses 40, then 7, and the 3 that is left is below the next share of 7, so it
    // picks "drag a new part".
    for (int roll = random.Range(0, 100); roll >= habit->share; ++habit) roll -= habit->share;

    // Behind a dialog or the console there is little else to do.
    const bool covered = game.GetScene().System<EventSystem>().IsOverInterface(NearTheMiddle());
    if (covered && !OneIn(4, random)) habit = habits.data();

    (this->*habit->move)();
    // Two times in three a resting finger stays down, so the next move is made with it held.
    if (OneIn(3, random)) LetGo();
    return habit->name;
}

void RandomPlayer::LetGo() {
    // The release goes to where the finger was last sent. With no finger down nothing happens.
    if (restingFinger) game.Send(PointerEvent{Action::Release, restingFingerId, *restingFinger});
    restingFinger.reset();
}

void RandomPlayer::UseWidget() {
    const std::optional<Aim> aim = AimAtAny<Widget>(game.GetScene().Root());
    if (!aim) return TapAnywhere();
    // A command line is only clicked. Other fields are filled, two times in three with a number
    // and otherwise with text.
    if (const auto* field = dynamic_cast<InputField*>(aim->widget); field && !field->isCommandLine) {
        FillField(aim->position, OneIn(3, random) ? ExtremeText(random) : fmt::to_string(ExtremeFloat(random)));
    } else {
        game.ClickAt(aim->position);
    }
}

void RandomPlayer::DragWidget() {
    const std::optional<Aim> aim = AimAtAny<Widget>(game.GetScene().Root());
    game.Press(aim ? aim->position : Anywhere());
    DragTo(Anywhere());
}

void RandomPlayer::DragNewPart() {
    const std::optional<Aim> aim = AimAtAny<ButtonDown>(game.GetScene().Root());
    if (!aim) return DragWidget();
    game.Press(aim->position);
    // The pointer first goes sideways at the button's height, and only then towards the middle.
    game.MoveTo({WholeScreen().Center().x, aim->position.y});
    DragTo(NearTheMiddle());
}

void RandomPlayer::TapPart() {
    game.ClickAt(OnAPart());
}

void RandomPlayer::DragPart() {
    game.Press(OnAPart());
    DragTo(OneIn(4, random) ? Anywhere() : NearTheMiddle());
}

void RandomPlayer::TapAnywhere() {
    game.ClickAt(Anywhere());
}

void RandomPlayer::SweepAfterLongPress() {
    game.Press(NearTheMiddle());
    // The time has to pass between the press and the first movement, so that the finger lies still
    // for the long press.
    game.RunSeconds(longPressSeconds);
    DragTo(Anywhere());
}

void RandomPlayer::TurnWheel() {
    constexpr float spin = 100;
    // The scroll is within 2 either way, but one time in ten it is a hundred times that, up to
    // 200.
    game.ScrollAt(Anywhere(), random.Range(-2.0f, 2.0f) * (OneIn(10, random) ? spin : 1));
}

void RandomPlayer::Pinch() {
    // Both fingers get the same kind of event in each round, at newly drawn places, so they jump
    // between press and release. One time in three they share a point, which makes the distance
    // between them zero.
    for (const Action action : {Action::Press, Action::Move, Action::Release}) {
        const Vector2 first = NearTheMiddle();
        game.Send(PointerEvent{action, pinchingFingerIds[0], first});
        game.Send(PointerEvent{action, pinchingFingerIds[1], OneIn(3, random) ? first : NearTheMiddle()});
    }
}

/// The finger stays down, holding whatever it caught, while the next moves are made.
void RandomPlayer::UseSecondFinger() {
    // Only a finger that is up gets pressed; one that already rests is just moved, so its id is
    // never pressed twice without a release.
    if (!restingFinger) {
        const std::optional<Aim> aim = OneIn(2, random) ? AimAtAny<Widget>(game.GetScene().Root()) : std::nullopt;
        game.Send(PointerEvent{Action::Press, restingFingerId, aim ? aim->position : OnAPart()});
    }
    restingFinger = NearTheMiddle();
    game.Send(PointerEvent{Action::Move, restingFingerId, *restingFinger});
}

void RandomPlayer::PressKeys() {
    // The click comes first to give a field the focus, so that the keys and text have somewhere to
    // go.
    if (const auto field = AimAtAny<InputField>(game.GetScene().Root())) game.ClickAt(field->position);
    const Key modifier = OneIn(2, random) ? Key::Shift : Key::Control;
    for (int left = random.Range(1, 6); left > 0; --left) {
        game.Send(KeyEvent{modifier, OneIn(3, random)});
        // The upper end is exclusive, so this picks among the keys that stand before `Shift` in
        // the enumeration.
        game.PressKey(static_cast<Key>(random.Range(0, static_cast<int>(Key::Shift))));
        if (OneIn(2, random)) game.Send(TextEvent{ExtremeText(random)});
    }
    // The loop may end with the modifier down, and it would then stay held during later moves.
    game.Send(KeyEvent{modifier, false});
}

void RandomPlayer::UndoOrRedo() {
    const char* button = OneIn(3, random) ? "Designer_Redo" : "Designer_Undo";
    if (!ClickIfThere(button)) return UseWidget();
    // Goes on with two chances in three for as long as the button can be clicked, which makes
    // three clicks on average if it always can.
    while (!OneIn(3, random) && ClickIfThere(button)) {
    }
}

void RandomPlayer::Save() {
    if (!ClickIfThere("Designer_Save")) return UseWidget();
    if (const auto field = AimAtAny<InputField>(game.GetScene().Root())) {
        FillField(field->position, ExtremeText(random));
    }
    // Filling the field may already have closed the dialog, in which case there is nothing to
    // click.
    ClickIfThere("Saving_Close");
}

void RandomPlayer::Load() {
    if (!game.GetScene().Root().GetInChildren<SavePanelController>() || !ClickIfThere("Designer_Load")) {
        return UseWidget();
    }
    // A save is clicked before a mode, each in its own column of the dialog. A column without a
    // button in reach is passed over.
    for (const char* column : {OneIn(4, random) ? "Saving_Shipped" : "Saving_Yours", "Modes"}) {
        if (const auto aim = AimAtAny<Button>(game.Find(fmt::format("Load dialog/{}", column)))) {
            game.ClickAt(aim->position);
        }
    }
    ClickIfThere("Saving_Close");
}

void RandomPlayer::RunCommand() {
    auto* console = game.GetScene().Root().GetInChildren<ConsoleLog>();
    if (!roams || !console) return UseWidget();
    const auto commands = console->commands.All();
    // The argument is picked without regard to what the command takes: a vehicle that exists, an
    // odd number or odd text.
    const std::array arguments{std::string(FuzzRig::cart), std::to_string(ExtremeInt(random)), ExtremeText(random)};
    const std::string line = fmt::format("{} {}", AnyOf(commands, random).name, AnyOf(arguments, random));
    console->ActiveConsoleWindowButtonUseButton();
    // A frame passes so that the console is open before the text arrives.
    game.RunFrames();
    game.Send(TextEvent{line});
    game.PressKey(Key::Enter);
    ClickIfThere("ConsoleClose");
}

void RandomPlayer::Wait() {
    game.RunSeconds(random.Range(0.0f, 1.0f));
}

void RandomPlayer::FillField(Vector2 position, const std::string& text) {
    game.ClickAt(position);
    // Control+A selects what the field holds, so that the new text replaces it. Control has to be
    // up again before the text is sent.
    game.Send(KeyEvent{Key::Control, true});
    game.PressKey(Key::A);
    game.Send(KeyEvent{Key::Control, false});
    game.Send(TextEvent{text});
    if (!OneIn(4, random)) game.PressKey(Key::Enter);
}

bool RandomPlayer::ClickIfThere(std::string_view name) {
    for (Widget* widget : game.GetScene().Root().GetAllInChildren<Widget>()) {
        // `AimAt` may scroll a list, so it is asked only about widgets with the right name. One
        // that is out of reach does not end the search.
        const std::optional<Aim> aim = widget->GetObject().name == name ? AimAt(*widget) : std::nullopt;
        if (!aim) continue;
        game.ClickAt(aim->position);
        return true;
    }
    return false;
}

void RandomPlayer::DragTo(Vector2 to) {
    // The way leads over a point near the target, so a drag has at least two movements. On a 640
    // by 360 screen that point is at most 80 across and 45 up or down from it.
    game.MoveTo(to + random.InsideUnitCircle() * WholeScreen().Size() / 8.0f);
    game.MoveTo(to);
    game.Release();
}

template <class Kind>
std::optional<RandomPlayer::Aim> RandomPlayer::AimAtAny(const Object& root) {
    std::vector<std::pair<float, Widget*>> queue;
    for (Widget* widget : root.GetAllInChildren<Kind>()) {
        if (!widget->IsRunning() || (LeavesTheScene(*widget) && !(roams && OneIn(10, random)))) continue;
        const auto siblings = static_cast<float>(widget->GetObject().Parent()->Children().size());
        // The lowest turn goes first. An only child draws from 0 to 1 but one of 100 rows from 0
        // to 10, so only about ten of those rows compete with it on equal terms.
        queue.emplace_back(random.Range(0.0f, std::sqrt(siblings)), widget);
    }
    // Sorts by the turn alone. Comparing whole pairs would settle a tie by address, which can
    // differ from run to run.
    std::ranges::stable_sort(queue, {}, &std::pair<float, Widget*>::first);
    for (const auto& [turn, widget] : queue) {
        if (const std::optional<Aim> aim = AimAt(*widget)) return aim;
    }
    return std::nullopt;
}

std::optional<RandomPlayer::Aim> RandomPlayer::AimAt(Widget& widget) {
    const Object& object = widget.GetObject();
    const auto* canvas = object.GetInParents<Canvas>();
    if (!widget.IsRunning() || !widget.IsInteractable() || !canvas) return std::nullopt;
    // Scrolling moves the widget, so this has to come before its position is taken.
    if (auto* list = object.Parent()->GetInParents<ScrollList>()) list->Reveal(widget.GetRect());

    const Vector2 position = canvas->ScreenPositionOf(widget.GetRect().WorldCentre());
    if (!WholeScreen().Contains(position)) return std::nullopt;
    // The topmost object at the centre has to be the widget's own or one below it. A button behind
    // a dialog fails this even though it is running.
    const Object* hit = game.GetScene().System<EventSystem>().ObjectAt(position);
    if (!hit || !hit->IsWithin(object)) return std::nullopt;
    return Aim{&widget, position};
}

/// A drag may end a little outside the window.
Vector2 RandomPlayer::Anywhere() {
    // On a screen 640 wide, x runs from about -13 to 653.
    return Vector2{random.Range(-0.02f, 1.02f), random.Range(-0.02f, 1.02f)} * WholeScreen().Size();
}

Vector2 RandomPlayer::NearTheMiddle() {
    return WholeScreen().Center() + random.InsideUnitCircle() * WholeScreen().Size() / 4.0f;
}

Vector2 RandomPlayer::OnAPart() {
    const Camera* camera = Camera::Main(game.GetScene());
    std::vector<Collider*> colliders = game.GetScene().Root().GetAllInChildren<Collider>();
    std::erase_if(colliders, [](const Collider* collider) { return !collider->IsRunning(); });
    // A part that is out of view costs one try, and after ten the middle of the screen has to do.
    // Without a camera or a running collider the loop does not start.
    for (int left = triesToFindAPart; left > 0 && camera && !colliders.empty(); --left) {
        const Vector2 position = camera->WorldToScreen(AnyOf(colliders, random)->GetTransform().XY());
        if (WholeScreen().Contains(position)) return position;
    }
    return NearTheMiddle();
}

}  // namespace vorlis
