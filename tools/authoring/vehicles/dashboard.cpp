/*
 * Places the controls, captions and cards of the vehicles' shared panel on a BuildPlan. The
 * constructor lays the engine and instrument cards, and the other methods put parts on them or add
 * cards of their own. Whatever is placed goes through Add, which gives it the anchor, window part
 * and colour of its group. Later parts lie in front, so a card is added before what stands on it.
 * AddStick and AddSwitches share `switchesBottom`: a stick has to be added first for the switches
 * to clear it.
 */
#include "dashboard.h"

#include <fmt/format.h>

#include "content/templates/paint.h"
#include "core/game_static_settings.h"
#include "engine/ui/text.h"
#include "nodes/controls/led_display_node.h"
#include "nodes/controls/round_indicator_node.h"

namespace vorlis {
namespace {

// Numbered like the keys of a numeric keypad, with 1 at the bottom left and 7 at the top left.
constexpr int bottomLeft = 1;
constexpr int bottomCentre = 2;
constexpr int bottomRight = 3;
constexpr int topLeft = 7;

constexpr float margin = 0.18f;
// The origin is the middle of the screen and StandardScreenSize serves as half its extent, so
// `side` is 0.18 in from the right edge, -side the same from the left, and `bottom` is negative.
constexpr float side = GameStaticSettings::StandardScreenSize.x - margin;
constexpr float bottom = margin - GameStaticSettings::StandardScreenSize.y;
constexpr Vector2 cardSize{4.3f, 2.05f};
/// Midway between the engine's card and the stick, whatever the width of the screen.
constexpr float instrumentsMiddle = 1.04f;
constexpr float stickSize = 2.2f;
constexpr float captionSize = 0.68f;  ///< of a label's own size

// The middle bay counts as 0, so the gauges are centred on 1.04, with the outer two at -0.34 and
// 2.42. It relies on Bay running from 0 to 2.
float MiddleOf(Dashboard::Bay bay) {
    constexpr float bayWidth = 1.38f;
    return instrumentsMiddle + bayWidth * static_cast<float>(static_cast<int>(bay) - 1);
}

// Goes anticlockwise from the right-hand side, with four points to a corner at 0, 30, 60 and 90
// degrees, 16 in all. For a card of 4.3 by 2.05 the first arc is centred on (2.01, 0.885) and
// begins at (2.15, 0.885). Both sides must be at least 0.28, twice the radius, or the corners
// would cross over.
std::vector<Point2> RoundedOblong(Vector2 size) {
    constexpr float radius = 0.14f;
    constexpr int stepsInCorner = 3;
    std::vector<Point2> outline;
    float quarter = 0;
    for (const Vector2 corner : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        for (int step = 0; step <= stepsInCorner; ++step) {
            const float degrees = quarter + 90.0f * static_cast<float>(step) / stepsInCorner;
            outline.emplace_back(corner * (size / 2.0f - radius) + Rotated(Vector2(radius, 0), degrees));
        }
        quarter += 90;
    }
    return outline;
}

}  // namespace

Dashboard::Dashboard(BuildPlan& plan, std::string steering)
    : plan(plan),
      engine{"Engine", Color::Hex(0xb8452f), bottomLeft},
      instruments{"Instruments", Color::Hex(0x2c7a5b), bottomCentre},
      steering{std::move(steering), Color::Hex(0x2f5fa8), bottomRight},
      help{"Help", paint::amber, topLeft},
      switchesBottom(bottom) {
    // Both cards keep their lower left corner when `cardSize` changes the height, but the
    // instruments' corner moves with the width, since that card is centred on its middle.
    const Vector2 engineCorner(-side, bottom);
    const Vector2 instrumentsCorner(instrumentsMiddle - cardSize.x / 2, bottom);
    AddCard(engine, engineCorner, engineCorner + cardSize);
    AddCard(instruments, instrumentsCorner, instrumentsCorner + cardSize);
}

// Every x is counted from the card's left edge, hence the `- side`.
Dashboard::EngineControls Dashboard::AddEngineControls() {
    constexpr float lampHeight = bottom + 1.72f;
    constexpr float controlHeight = bottom + 0.95f;
    int step = 0;
    // Numbers the captions by counting its own calls, so the four calls below must stay in the
    // order in which the engine is started.
    const auto addStep = [&](std::string_view part, std::string_view caption, float x, float y) -> PlannedPart& {
        AddCaption(engine, fmt::format("<color=#ffb020>{}</color> {}", ++step, caption), {x - side, bottom + 0.24f});
        return Add(engine, part, {x - side, y});
    };
    PlannedPart& pump = addStep("Switch", "PUMP", 0.55f, controlHeight);
    PlannedPart& ignition = addStep("Switch", "IGNITION", 1.53f, controlHeight);
    PlannedPart& start = addStep("Button", "START", 2.55f, controlHeight);
    PlannedPart& throttle = addStep("Slider", "THROTTLE", 3.63f, bottom + 1.19f).Size(0.86f);
    // Added after the button, so it can be read on top of it.
    AddCaption(engine, "HOLD", {2.55f - side, controlHeight}, 0.9f);

    AddCaption(engine, "FIRE", {0.92f - side, lampHeight}).Paint(paint::quietLettering);
    PlannedPart& fireLamp = Add(engine, "Lamp", {0.45f - side, lampHeight}).Paint(paint::red);
    AddCaption(engine, "RUNNING", {2.42f - side, lampHeight}).Paint(paint::quietLettering);
    // Filled by position, so this order must match EngineControls: the running lamp comes before
    // the fire lamp, although it is created after it.
    return {pump, ignition, start, throttle, Add(engine, "Lamp", {1.75f - side, lampHeight}), fireLamp};
}

PlannedPart& Dashboard::AddGauge(Bay bay, const std::string& caption, float fullScale, bool redBand) {
    const Vector2 at(MiddleOf(bay), bottom + 1.27f);
    PlannedPart& gauge = Add(instruments, redBand ? "GaugeRedBand" : "Gauge", at).Size(0.93f);
    // Scales the reading so that `fullScale` becomes 1: with 200, a reading of 50 gives 0.25.
    // `fullScale` must not be 0.
    gauge.Settings<NodeRoundIndicatorData>().Multiplier = 1 / fullScale;
    AddCaption(instruments, caption, at - Vector2(0, 0.41f), 0.9f);
    return gauge;
}

PlannedPart& Dashboard::AddReadout(int place, const std::string& label) {
    constexpr float pitch = 1.02f;
    // Centres the row: places 0 to 3 fall at -0.49, 0.53, 1.55 and 2.57. `place` is not checked,
    // and 4 would land at 3.59, beyond the card's edge at 3.19.
    const float x = instrumentsMiddle + pitch * (static_cast<float>(place) - (readoutCount - 1) / 2.0f);
    PlannedPart& readout = Add(instruments, "Readout", {x, bottom + 0.32f}).Size({0.505f, 0.7f});
    auto& settings = readout.Settings<LEDdisplayNodeData>();
    settings.UseStrValue = true;
    settings.StrValue = label;
    return readout;
}

PlannedPart& Dashboard::AddStick(const std::string& up, const std::string& down) {
    const Vector2 at(side - stickSize / 2, bottom + stickSize / 2);
    const Vector2 toCaption(0, 0.58f);
    // Lifts the switches by the stick's height and half a margin. Switches already placed do not
    // move.
    switchesBottom = bottom + stickSize + margin / 2;
    PlannedPart& stick = Add(steering, "Stick", at).Paint(Color::Hex(0x3f7fdc));
    AddCaption(steering, up, at + toCaption);
    AddCaption(steering, down, at - toCaption);
    return stick;
}

std::vector<PlannedPart*> Dashboard::AddSwitches(const std::vector<std::string>& captions) {
    constexpr float columnWidth = 0.78f;
    constexpr float rowHeight = 1.05f;
    constexpr float padding = 0.1f;
    constexpr float height = 1.2f;
    // A row wider than the stick would reach over the nose of a long vehicle on a narrow screen, so it stands on end.
    const auto count = static_cast<float>(captions.size());
    // Two switches need 2 * 0.78 + 0.2 = 1.76 and fit in a row within 2.2. Three need 2.54, so
    // they make a column 0.98 wide and 3.3 high.
    const bool inARow = columnWidth * count + 2 * padding <= stickSize;
    const float left = side - (inARow ? columnWidth * count : columnWidth) - 2 * padding;
    const float top = switchesBottom + height + (inARow ? 0 : rowHeight * (count - 1));
    AddCard(steering, {left, switchesBottom}, {side, top});

    std::vector<PlannedPart*> switches;
    const Vector2 step = inARow ? Vector2(columnWidth, 0) : Vector2(0, -rowHeight);
    // The foot of the first cell: the left one of a row or the top one of a column. In a column,
    // the last cell's foot comes out exactly at `switchesBottom`.
    Vector2 at(left + padding + columnWidth / 2, top - height);
    for (const std::string& caption : captions) {
        AddCaption(steering, caption, at + Vector2(0, 0.2f));
        switches.push_back(&Add(steering, "Switch", at + Vector2(0, 0.73f)).Size(0.88f));
        at += step;
    }
    return switches;
}

void Dashboard::AddHelp(const std::vector<std::string>& lines) {
    constexpr Vector2 corner{-side, 3.5f};
    constexpr Vector2 padding{0.18f, 0.13f};
    constexpr float size = 0.76f;
    // The card must be added first to lie behind, and can only be cut to size once the text is measured.
    PlannedPart& card = Add(help, "PanelPlate", corner).Paint(paint::panelFace.WithAlpha(0.82f));
    PlannedPart& label = Add(help, "Label", corner).Size(size);
    label.Say(fmt::format(
        "<align=left>Switch on PUMP and IGNITION, then hold START until RUNNING lights.\n{}\n"
        "<color=#ffb020>Hold the sky to move the view, or to zoom with the wheel. Help hides this card.</color>",
        fmt::join(lines, "\n")));

    // The text is measured at full size, so it is scaled like the label before padding is added on
    // both sides.
    const Vector2 extent = label.GetObject().GetInChildren<Text>()->PreferredSize() * size + 2.0f * padding;
    card.Shape(RoundedOblong(extent));
    for (const PlannedPart* part : {&card, &label}) {
        // Positions are centres, so half the extent to the right and down brings the card's top
        // left onto `corner`. With an extent of 6 by 2, the centre lies 3 to the right and 1
        // below.
        part->GetObject().GetTransform().SetXY(corner + Vector2(extent.x, -extent.y) / 2.0f);
    }
}

PlannedPart& Dashboard::Add(const Group& group, std::string_view part, Vector2 at) {
    return plan.Panel(part, at).Anchor(group.anchor).InWindowPart(group.name, group.color);
}

PlannedPart& Dashboard::AddCard(const Group& group, Vector2 min, Vector2 max) {
    return Add(group, "PanelPlate", (min + max) / 2.0f).Shape(RoundedOblong(max - min));
}

// `size` is relative to the usual caption: 0.9 gives 0.9 * 0.68 = 0.612 of the label's own size.
PlannedPart& Dashboard::AddCaption(const Group& group, std::string text, Vector2 at, float size) {
    return Add(group, "Label", at).Say(std::move(text)).Size(size * captionSize);
}

}  // namespace vorlis
