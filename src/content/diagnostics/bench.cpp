/*
 * Fills a bench's card with controls and read-outs that work directly on the fields of the
 * behaviours on trial. The AddField overloads go through AddNumber or AddSwitch, and the read-outs
 * are refreshed through EachFrame, which puts a small behaviour on the stage. The controls and
 * read-outs keep references to the fields they are given, so a field must last as long as the
 * page.
 */
#include "content/diagnostics/bench.h"

#include <fmt/core.h>

#include "engine/math/scalar.h"

namespace vorlis {
namespace {

class FrameAction : public Behaviour {
public:
    explicit FrameAction(std::function<void()> action) : action(std::move(action)) {}

private:
    void OnLateFrame() override { action(); }

    std::function<void()> action;
};

std::string Rounded(float value) {
    constexpr float wholeFrom = 100;
    // Fractions below 100 get two decimals and everything else none: 2.5 gives 2.50, 3 gives 3 and
    // 250.4 gives 250.
    return fmt::format("{:.{}f}", value, std::abs(value) < wholeFrom && value != std::round(value) ? 2 : 0);
}

}  // namespace

Slider& Bench::AddNumber(const std::string& name, float start, float min, float max,
                         std::function<void(float)> changed) const {
    const Ui column = card.AddColumn("Number").Spacing(0);
    Text& shown = AddValueRow(column, name);
    Slider& slider = column.AddSlider(name, min, max);
    // Silent, so that showing the start value does not count as a change.
    slider.SetValueSilently(start);
    if (changed) slider.changed.Connect(std::move(changed));
    // Reading the slider each frame, instead of listening for changes, also catches values that
    // are set silently, as the whole-number overload does.
    EachFrame([&shown, &slider] { shown.SetText(Rounded(slider.Value())); });
    return slider;
}

void Bench::AddField(const std::string& name, float& field, float min, float max) const {
    AddNumber(name, field, min, max, [&field](float value) { field = value; });
}

void Bench::AddField(const std::string& name, int& field, int min, int max) const {
    Slider& slider = AddNumber(name, static_cast<float>(field), static_cast<float>(min), static_cast<float>(max));
    slider.changed.Connect([&slider, &field](float value) {
        // A drag to 2.6 moves the handle on to 3 before the field is read from it. The move is
        // silent, or this handler would set itself off again.
        slider.SetValueSilently(std::round(value));
        field = ToInt(slider.Value());
    });
}

void Bench::AddField(const std::string& name, bool& field) const {
    AddSwitch(name, field, [&field](bool on) { field = on; });
}

void Bench::AddSwitch(const std::string& name, bool start, std::function<void(bool)> changed) const {
    card.AddSwitch(Verbatim(name), start)->changed.Connect(std::move(changed));
}

InputField& Bench::AddText(const std::string& name, const std::string& start,
                           std::function<void(const std::string&)> changed) const {
    InputField& field = card.AddLabelled(Verbatim(name)).AddField(name);
    field.SetText(start);
    field.changed.Connect(std::move(changed));
    return field;
}

Button& Bench::AddButton(const std::string& name, Ui::Action action) const {
    return card.AddButton(Verbatim(name), std::move(action));
}

void Bench::Watch(const std::string& name, std::function<std::string()> read) const {
    EachFrame([&shown = AddValueRow(card, name), read = std::move(read)] { shown.SetText(read()); });
}

void Bench::Watch(const std::string& name, const float& field) const {
    Watch(name, [&field] { return Rounded(field); });
}

void Bench::EachFrame(std::function<void()> action) const {
    stage.Add<FrameAction>(std::move(action));
}

Text& Bench::AddValueRow(const Ui& parent, const std::string& name) const {
    Text& value = parent.AddLabelled(Verbatim(name)).AddReadout(name + " value");
    value.color = theme::accent;
    return value;
}

}  // namespace vorlis
