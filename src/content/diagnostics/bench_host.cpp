/*
 * Keeps one bench standing at a time and aims the camera so that the stage fits the room left for
 * it. Show just stores the plan until the first frame builds a bench; after that it clears the old
 * one away and builds anew.
 */
#include "content/diagnostics/bench_host.h"

#include "diagnostics/log_view.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace vorlis {
namespace {

/// Clear of the sea, in which anything that broke off would float.
constexpr double stageHeight = 20;
constexpr float classNameSize = 13;

void Remove(Object& object) {
    // Switched off first, so that it is out of play even if its destruction comes later.
    object.SetActive(false);
    object.Destroy();
}

}  // namespace

void BenchHost::Show(BenchPlan newPlan) {
    plan = std::move(newPlan);
    if (bench) Restart();
}

void BenchHost::Restart() {
    ClearAway();
    GetScene().Assemble([this] { Build(); });
}

void BenchHost::OnFirstFrame() {
    // Noted before the first build, or the stage would count as a fixture and never be cleared
    // away.
    for (const auto& object : GetScene().Root().Children()) fixtures.emplace_back(*object);
    GetScene().Assemble([this] { Build(); });
}

void BenchHost::OnLateFrame() {
    if (!bench || !bench->focus || !view->GetObject().IsActive()) return;
    const Vector2 screen(GetScreen().size);
    const Vector2 room = view->Size() * Vector2(view->GetTransform().WorldPose().scale) / Bench::stageSize;
    // The tighter direction decides: a view of 1000 by 520 has 100 and 80 pixels for each unit of
    // a 10 by 6.5 stage, so 80 is used. The floor of 1 keeps the divisions below from zero.
    const double pixelsPerUnit = std::max(1.0f, std::min(room.x, room.y));
    camera->orthographicSize = static_cast<float>(screen.y / 2 / pixelsPerUnit);
    const Point2 offCentre = (view->WorldCentre() - Point2(screen) / 2.0) / pixelsPerUnit;
    // Moving the camera against the view's offset puts the focus in the middle of the view, not of
    // the screen.
    camera->GetTransform().SetXY(Point2(bench->focus->DrawPose().origin) - offCentre);
}

void BenchHost::ClearAway() {
    Remove(bench->card.GetObject());
    for (const auto& object : GetScene().Root().Children()) {
        const bool isFixture = std::ranges::find(fixtures, object.get(), &Ref<Object>::Get) != fixtures.end();
        if (!isFixture && !object->survivesSceneLoads) Remove(*object);
    }
    log->Clear();
}

void BenchHost::Build() {
    const Ui card = Ui(*cardHolder).AddColumn("Card").Padding(Insets::All(theme::gap));
    card.AddHeading("Bench_" + plan.name).Named("Title");
    Text& classes = card.AddNote(Verbatim(plan.behaviours)).Named("Behaviours");
    classes.style.font = Font::Mono;
    classes.color = theme::accent;
    classes.SetFontSize(classNameSize);
    card.AddNote("Bench_" + plan.name + "_About");
    card.AddLine();

    Object& stage = GetScene().AddObject("Stage");
    stage.GetTransform().SetXY({0, stageHeight});
    plan.build(bench.emplace(stage, card));
    view->GetObject().SetActive(!stage.Children().empty());
}

}  // namespace vorlis
