/*
 * Builds a node's panel from chained calls, which add blocks in the order they are made. A call
 * for a setting also registers two functions with the form, one that copies the widget's value
 * into a record and one that copies it back. The start value goes to the widget alone and reaches
 * a record when the form is read.
 */
#include "nodes/panels/node_panel.h"

#include <fmt/args.h>

#include "core/records/custom_parser.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "nodes/panels/node_form.h"
#include "nodes/panels/node_ui_builder.h"

namespace vorlis {

NodePanel& NodePanel::Ports() {
    for (const auto direction : {TypePortNodeDirection::Input, TypePortNodeDirection::Output}) {
        for (const Port* port : node.Ports(direction)) Row(*port);
    }
    return *this;
}

NodePanel& NodePanel::Row(const Port& port) {
    Button& button =
        builder.AddValuePort(node.Kind(), port.type, port.direction, port.header, node.NodeOrder(), port.id);
    // The form looks buttons up by their place in its list, so the rows of one direction must come
    // with ids 0, 1, 2 and so on. A skipped or repeated id would make later lookups return another
    // port's button.
    form.AddPortButton(port.direction, button);
    return *this;
}

NodePanel& NodePanel::Switch(std::string_view header, SettingField<bool> field, bool start) {
    Toggle& toggle = builder.AddToggle(header, start);
    // The widget is captured by reference, as it must be read when the form is, but the field by
    // value, because the parameter ends with this call.
    form.AddSetting({.read = [&toggle, field](NodeData& record) { field(record) = toggle.IsOn(); },
                     .show = [&toggle, field](const NodeData& record) { toggle.SetOn(field(record)); }});
    return *this;
}

NodePanel& NodePanel::Fraction(std::string_view header, SettingField<float> field, float start,
                               std::function<std::string(float)> caption) {
    Slider& slider = builder.AddSlider(header, start);
    form.AddSetting({.read = [&slider, field](NodeData& record) { field(record) = slider.Value(); },
                     .show = [&slider, field](const NodeData& record) { slider.SetValue(field(record)); }});
    if (caption) {
        // The slider took its start value before anything was connected to it, so the first
        // caption has to be made here.
        Text& text = builder.AddText(caption(start));
        slider.changed.Connect([&text, caption](float value) { text.SetText(caption(value)); });
    }
    return *this;
}

NodePanel& NodePanel::Number(std::string_view header, SettingField<float> field, float start) {
    // The start value doubles as the fallback for text that cannot be parsed.
    NumberField(header, field, start, start);
    return *this;
}

InputField& NodePanel::NumberField(std::string_view header, SettingField<float> field, float start, float fallback) {
    InputField& input = builder.AddFloat(header, start);
    // With a start of 5 and a fallback of 1, an untouched field reads as 5 and one holding "abc"
    // as 1.
    form.AddSetting({.read = [&input, field, fallback](
                                 NodeData& record) { field(record) = CustomParser::ParseInputField(input, fallback); },
                     .show = [&input, field](const NodeData& record) { input.SetText(FormatNumber(field(record))); }});
    return input;
}

NodePanel& NodePanel::Words(SettingField<std::string> field, std::string_view start) {
    InputField& input = builder.AddInputField(start);
    form.AddSetting({.read = [&input, field](NodeData& record) { field(record) = input.GetText(); },
                     .show = [&input, field](const NodeData& record) { input.SetText(field(record)); }});
    return *this;
}

NodePanel& NodePanel::Line() {
    builder.AddLine();
    return *this;
}

NodePanel& NodePanel::Describe(std::string_view text, const std::vector<std::string>& numbers) {
    if (text.empty()) return *this;
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    // The numbers arrive as text, so "{0} of {1}" with "2" and "5" gives "2 of 5". A placeholder
    // with a numeric format such as "{0:.2f}", or one beyond the last number, makes `vformat`
    // throw.
    for (const std::string& number : numbers) arguments.push_back(number);
    builder.AddDescription(fmt::vformat(text, arguments));
    return *this;
}

}  // namespace vorlis
