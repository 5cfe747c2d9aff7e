#include "nodes/controls/led_display_node.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/math/scalar.h"
#include "engine/render/debug_draw.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

namespace {

constexpr std::string_view ellipsis = "...";

/// The lengths in bytes of the first 0, 1, 2... characters.
std::vector<std::size_t> PrefixLengths(std::string_view text) {
    std::vector<std::size_t> lengths{0};
    while (lengths.back() < text.size()) lengths.push_back(NextCharacter(text, lengths.back()));
    return lengths;
}

void ShowWithin(Text& label, std::string_view text, float maxWidth) {
    const auto fits = [&](std::size_t length) {
        label.SetText(text.substr(0, length));
        return label.PreferredWidth() <= maxWidth;
    };
    if (fits(text.size())) return;

    const std::vector<std::size_t> lengths = PrefixLengths(text);
    const std::size_t kept = std::partition_point(lengths.begin() + 1, lengths.end(), fits) - lengths.begin() - 1;
    if (kept > ellipsis.size()) {
        label.SetText(std::string(text.substr(0, lengths[kept - ellipsis.size()])).append(ellipsis));
    } else {
        label.SetText(text.substr(0, lengths[kept]));
    }
}

}  // namespace

void LEDdisplayNode::NodeUpdate() {
    if (std::string reading = Reading(); reading != shownReading) {
        ShowWithin(*textLabel, reading, textMaxWidth);
        shownReading = std::move(reading);
    }
    if (debug) MarkWidth();
}

void LEDdisplayNode::FillPanel(NodePanel& panel) {
    panel.Ports().Number("Multiplier", &Data::MultiplierValue, 1);
    panel.Switch("Use Lable", &Data::UseStrValue, false).Words(&Data::StrValue, "Lable:");
    panel.Switch("Use Active", &Data::UseActive, false);
}

std::string LEDdisplayNode::Reading() const {
    if (settings.UseActive && !inputValueActive.On()) return "";
    const double hundredths = RoundHalfEven(100.0 * (inputValue * settings.MultiplierValue));
    const std::string number = FormatNumber(static_cast<float>(hundredths / 100));
    return settings.UseStrValue ? fmt::format("{0} {1}", settings.StrValue, number) : number;
}

void LEDdisplayNode::MarkWidth() const {
    constexpr float markRadius = 0.1f;
    auto& draw = GetScene().System<DebugDraw>();
    const Point2 left = GetTransform().WorldPose().ToWorld(Vector2(-textMaxWidth / 2, 0));
    const Point2 right = GetTransform().WorldPose().ToWorld(Vector2(textMaxWidth / 2, 0));
    draw.Line(left, right, Color::Red());
    draw.Circle(left, markRadius, Color::Red());
    draw.Circle(right, markRadius, Color::Red());
}

}  // namespace vorlis
