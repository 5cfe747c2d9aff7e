/*
 * Keeps a chosen index into a list of options, and has objects for the rows only while the popup
 * is open. Open builds the popup, then places the list, then scrolls to the chosen row; the order
 * matters because the list's height comes from its rows. A press outside closes the popup, and a
 * click on a row also chooses its value.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace vorlis {
namespace {

constexpr int popupOrder = 1000;  ///< above the dropdown's own canvas

// In heights of the closed dropdown.
constexpr float listGap = 0.1f;
constexpr float longestList = 10;
constexpr float reachOutside = 1000;

/// Hangs the list below the dropdown, or stands it on top when there is much more room there.
void PlaceList(RectTransform& list, RectTransform& dropdown, const Canvas& canvas) {
    const Rect area = dropdown.Area();
    const float height = area.Size().y;
    const auto screenEdge = [&](float y) {
        const Point2 edge = canvas.PointAt({0, y});
        // Measured in the dropdown's own space, so that the distances compare with its height at
        // any scale.
        return static_cast<float>(dropdown.GetTransform().WorldPose().ToLocal(edge).y);
    };
    const float below = area.min.y - screenEdge(0);
    const float above = screenEdge(static_cast<float>(GetScreen().Height())) - area.max.y;
    const float wanted = std::min(list.PreferredHeight(area.Size().x), longestList * height);
    // With a height of 40, 200 wanted, 150 below and 500 above, 150 is less than 204 and the list
    // goes on top. With only 100 above it hangs, cut to 142.
    const bool hangs = below >= std::min(wanted + height * listGap, above);
    // One gap parts the list from the dropdown, the other from the edge of the screen.
    const float room = (hangs ? below : above) - 2 * listGap * height;

    const float side = hangs ? 0 : 1;
    // The pivot is on the side opposite the anchors, so the list grows away from the dropdown.
    list.SetAnchors({0, side}, {1, side}).SetPivot({0.5f, 1 - side});
    list.SetAnchoredPosition({0, (hangs ? -listGap : listGap) * height});
    list.SetHeight(std::max(std::min(wanted, room), height));
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    // Open rows hold indices into the old options, so they must go first.
    Close();
    options = std::move(newOptions);
    SetValueSilently(0);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) changed.Emit(value);
}

void Dropdown::SetValueSilently(int index) {
    // Without options the upper bound is -1, and the outer max still makes the value 0.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Open() {
    if (IsOpen() || options.empty() || !listTemplate || !rowTemplate) return;
    popup = GetObject().AddChild("Options", [this](Object& object) { BuildPopup(object); });
    auto& list = *popup->GetInChildren<ScrollList>();
    PlaceList(list.GetRect(), GetRect(), popup->Require<Canvas>());
    list.Reveal(RectOf(list.content->GetObject().Child(value)));
}

void Dropdown::Close() {
    if (!popup) return;
    // Hidden at once, since the scene collects doomed objects and destroys them later.
    popup->SetActive(false);
    popup->Destroy();
    popup = nullptr;
}

void Dropdown::BuildPopup(Object& object) {
    RectOf(object).Stretch();
    object.Add<Canvas>().StandOver(*GetObject().GetInParents<Canvas>(), popupOrder);

    auto& outside = object.AddChild("Outside").Add<Button>();
    // Negative insets push the button far past the dropdown's canvas. It is added before the list,
    // so the list is drawn over it and found first by the pointer.
    outside.GetRect().Stretch(Insets::All(-reachOutside * GetRect().Size().y));
    outside.pressed.Connect(*this, &Dropdown::Close);

    Object& rows = object.AddChild("List", listTemplate).Require<ScrollList>().content->GetObject();
    for (int index = 0; index < std::ssize(options); ++index) AddRow(rows, index);
}

void Dropdown::AddRow(Object& parent, int index) {
    const Object& row = parent.AddChild(options[index], rowTemplate);
    row.GetInChildren<Text>()->SetText(options[index]);
    auto& toggle = row.Require<Toggle>();
    toggle.SetOnSilently(index == value);
    toggle.clicked.Connect(*this, [this, index] {
        // Closed first, so that handlers of `changed` find no popup and may set new options.
        Close();
        SetValue(index);
    });
}

}  // namespace vorlis
