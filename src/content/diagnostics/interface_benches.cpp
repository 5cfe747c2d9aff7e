/*
 * Builds the pages on which interface behaviours are tried by hand, from buttons and rich text to
 * dragging and world sliders. A page function adds its behaviours to the bench's stage or to props
 * on it, and ties controls on the card to their methods and fields. The handlers hold references
 * to those behaviours, which works because the host clears the card and the stage away together.
 * InterfaceBenches lists the pages in the order of their tabs.
 */
#include <fmt/core.h>

#include "content/diagnostics/bench_families.h"
#include "content/diagnostics/props.h"
#include "content/scenes/window_panels.h"
#include "content/scenes/world_scene.h"
#include "content/templates/paint.h"
#include "core/input/button_down.h"
#include "core/widgets/flip_objs_active.h"
#include "core/widgets/text_adapters.h"
#include "diagnostics/import_probes.h"
#include "diagnostics/interface_probes.h"
#include "diagnostics/pointer_probes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "legacy/input/old_pointer.h"
#include "legacy/window/old_selection_item_movement_system.h"
#include "world/panel/context_window.h"

namespace vorlis {
namespace {

void Buttons(Bench& bench) {
    // The capture adds the behaviour once, while the page is built, and every click then uses that
    // same one.
    bench.AddButton("Click", [&test = bench.Add<TestButton>()] { test.Click(); });
    auto& press = bench.AddButton("ButtonDown").GetObject().Add<ButtonDown>();
    press.ActionDown.Connect([&test = bench.Add<TestButtonActive>()] { test.Play("Down"); });
    bench.AddText("DebugSomeWords", "",
                  [&test = bench.Add<TestDebugSomeWorlds>()](const std::string& words) { test.DebugSomeWords(words); });

    auto& flipper = bench.Add<FlipObjsActive>();
    bench.AddButton("FlipActive", [&flipper] { flipper.FlipActive(); });
    flipper.objs = {&AddPictureProp(bench.stage, "panel/switch_off", {2, 0}, 3).GetObject(),
                    &AddPictureProp(bench.stage, "panel/switch_on", {2, 0}, 3).GetObject()};
    // Both pictures lie at the same spot, so the second starts hidden to leave one in view.
    flipper.objs.back()->SetActive(false);
    AddSignProp(bench.stage, "FlipObjsActive", {2, -1.7});

    AddBoxProp(bench.stage, "Touch pad", {-2, 0}, {2, 2}, theme::accent).Add<TestTouch>();
    AddSignProp(bench.stage, "TestTouch", {-2, -1.7});
    bench.Add<TestButtonDown>().textConsole = *bench.card.AddParagraph("Pointer state");
}

void RichText(Bench& bench) {
    auto& example = bench.Add<TestSetTextExample>();
    example.textUI = *bench.card.AddReadout("Rich label");
    // The same markup again, in a label that takes it for plain text.
    auto& plain = bench.stage.Add<TextLegacy>(*bench.card.AddNote(Verbatim("")));
    // The lambda outlives this function, but example and plain are references to behaviours on the
    // stage, so what it captures remains valid. Copying each frame keeps the two labels on the
    // same markup however it was changed.
    bench.EachFrame([&] { plain.SetText(example.textUI->GetText()); });

    // The handler refers to the behaviour's own string, which is updated before OnValuesEdited is
    // called. Both fields need the same two steps, so they share this helper.
    const auto edit = [&](const char* name, std::string& field) {
        bench.AddText(name, field, [&example, &field](const std::string& text) {
            field = text;
            example.OnValuesEdited();
        });
    };
    edit("nameText", example.nameText);
    edit("valueText", example.valueText);
    // Called once by hand, because AddText sets the start text before it connects the handler and
    // so nothing has called this yet.
    example.OnValuesEdited();

    bench.card.AddLine();
    Text& strip = bench.card.AddParagraph("Digits");
    strip.style.font = Font::Mono;
    bench.Add<TestFontStatistickLine>().txt = strip;
}

void ContextWindow(Bench& bench) {
    Object& target = AddBallProp(bench.stage, {-1, 1});
    target.Add<TestObjectMover>();
    // The window gets a screen layer of its own instead of a place on the card; the behaviour
    // below ties it to the ball.
    ActiveWindowUiElementController& window = AddContextWindow(Ui::OnScreen(bench.GetScene(), "Context layer", -1));
    auto& test = bench.Add<TestActiveWindowUiElementController>();
    test.activeWindowUiElementController = window;
    test.target = target.GetTransform();
}

void PictureRows(Bench& bench) {
    auto& test = bench.Add<TestImportTexturesView>();
    const Ui rows = bench.card.AddColumn("Rows");
    // The one column serves twice: its rect is the main panel, and its content is the parent for
    // the rows.
    test.rectTransformMainPanel = rows.GetRect();
    test.spawnPerent = rows.Content();
    test.itemTemplate = PictureSlotRow;
}

using ArrowAxis = TestMoveArowMovePoint::DirectionPointMoveArrow;

// Hangs one handle on the object it is to move. As a child the arrow travels with that object, and
// its own small collider lets the pointer tell it from the body.
void AddMoveArrow(Object& moved, ArrowAxis direction, Color color) {
    const bool sideways = direction == ArrowAxis::X;
    Object& arrow =
        AddPictureProp(moved, "panel/arrow", sideways ? Point2(1.1, 0) : Point2(0, 1.1), 2, color).GetObject();
    arrow.name = sideways ? "X arrow" : "Y arrow";
    // The picture points up when it is not turned, so -90 degrees makes it point right.
    arrow.GetTransform().SetLocalAngle(sideways ? -90 : 0);
    arrow.Add<CircleCollider>(0.25f);
    auto& handle = arrow.Add<TestMoveArowMovePoint>();
    handle.bodyMoveObj = moved.GetTransform();
    handle.directionPointMoveArrow = direction;
}

void Dragging(Bench& bench) {
    Object& ball = AddBallProp(bench.stage, {-2, 0});
    ball.Add<TestObjectMover>();
    AddSignProp(ball, "TestObjectMover", {0, -0.9});

    Object& crate = AddBoxProp(bench.stage, "Crate", {1.5, 0}, {1, 1}, paint::cream);
    AddMoveArrow(crate, ArrowAxis::X, paint::red);
    AddMoveArrow(crate, ArrowAxis::Y, Color::Hex(0x58e08a));
    AddSignProp(crate, "TestMoveArowMovePoint", {0, -0.9});
}

constexpr float sliderScale = 2.5f;
// How far the handle goes to either side of the middle: 0.72 of the picture at a scale of 2.5 is
// 1.8 units.
constexpr float sliderReach = 0.72f * sliderScale;

// Builds what both slider classes have in common: the track, the handle, the collider and the
// lower end of the travel. The caller sets the upper end, because the classes state it
// differently: one takes endPosY, here 1.8, and the other lineHeight, the whole 3.6.
template <class T>
T& AddWorldSlider(Object& stage, const std::string& name, double x) {
    Object& object = AddProp(stage, name, {x, 0.2});
    // Scaled like the picture, this is 1.4 by 4.5 units, which leaves 0.45 beyond the handle's
    // middle at each end of its travel.
    object.Add<BoxCollider>(Vector2(0.56f, 1.8f) * sliderScale);
    AddPictureProp(object, "panel/slider_track", {}, sliderScale);
    AddSignProp(object, name, {0, -2.7});
    auto& slider = object.Add<T>();
    slider.startPosY = -sliderReach;
    slider.MovePointTrans =
        &AddPictureProp(object, "panel/slider_handle", {}, sliderScale, theme::accent).GetTransform();
    return slider;
}

void WorldSliders(Bench& bench) {
    auto& slider = AddWorldSlider<CustomWorldSliderController>(bench.stage, "CustomWorldSliderController", -2);
    Container& services = bench.GetScene().Services();
    slider.endPosY = sliderReach;
    slider.size = 0.2f;
    // This slider is run from outside: it is handed its input and camera here, and the page calls
    // UpdateSlider every frame below. TestCustomWorldSlider gets neither call.
    slider.Init(services.Get<IInputController>(), services.Get<Camera>());
    slider.SetStartValue(0.25f);
    bench.EachFrame([&slider] { slider.UpdateSlider(); });
    bench.Watch("GetValue", [&slider] { return fmt::format("{:.2f}", slider.GetValue()); });
    bench.AddField("showEditorMarkers", slider.showEditorMarkers);

    AddWorldSlider<TestCustomWorldSlider>(bench.stage, "TestCustomWorldSlider", 2).lineHeight = 2 * sliderReach;
}

void TurningSelection(Bench& bench) {
    bench.Add<OldTouchOnUI>();
    auto& selection = bench.Add<OldSelectionItemMovementSystem>();
    selection.SelectMaterial = std::make_shared<Material>("highlight");
    Object& plane = AddProp(bench.stage, "Plane");
    // At 20 by 13 units this is twice the stage each way, because a view of another shape shows
    // more than the stage itself.
    plane.Add<BoxCollider>(2.0f * Bench::stageSize);
    plane.Add<OldFonePlaneButton>();
    AddBoxProp(bench.stage, "Left plate", {-2, -0.8}, {1.6f, 0.8f}, paint::cream).Add<OldSelectedDetail>();
    AddBoxProp(bench.stage, "Right plate", {2, -0.8}, {1.6f, 0.8f}, paint::red).Add<OldSelectedDetail>();
    AddBoxProp(bench.stage, "Top plate", {0, 1.5}, {1, 1}, paint::glass).Add<OldSelectedDetail>();

    auto& test = bench.Add<TestRotateObjs>();
    // The turning behaviour shares the selection made above, so it works with whatever that one
    // holds.
    test.selectionItemMovementSystem = selection;
    bench.AddField("rotationSpeed", test.rotationSpeed, -180, 180);
}

}  // namespace

// The first string of a page also makes its text keys, so a new name needs new "Bench_" texts. The
// second is just shown on the card. The page at the top is the one that opens with the scene.
std::vector<BenchPlan> InterfaceBenches() {
    return {
        {"Buttons", "TestButton TestButtonActive TestDebugSomeWorlds TestTouch TestButtonDown", Buttons},
        {"RichText", "TestSetTextExample TextLegacy TestFontStatistickLine", RichText},
        {"ContextWindow", "TestActiveWindowUiElementController", ContextWindow},
        {"PictureRows", "TestImportTexturesView", PictureRows},
        {"Dragging", "TestObjectMover TestMoveArowMovePoint", Dragging},
        {"WorldSliders", "CustomWorldSliderController TestCustomWorldSlider", WorldSliders},
        {"TurningSelection", "TestRotateObjs", TurningSelection},
    };
}

}  // namespace vorlis
