/*
 * Groups panel parts by window name and colour. Add offers a part to the groups in turn until one
 * accepts it, and starts a new group with it when none does.
 */
#include "world/panel/window_part_element.h"

#include "parts/base/capabilities.h"
#include "parts/base/window_part_data.h"

namespace vorlis {
namespace {

bool LookAlike(Color first, Color second) {
    // The limit applies to the squared distance, so colours may lie up to about 0.00001 apart. A
    // step of 1/255 in one channel gives about 0.000015 when squared, far above the limit, and
    // makes a separate group.
    constexpr float squaredTolerance = 1e-10f;
    const Color difference = first - second;
    return SquaredLength(Vector4(difference.r, difference.g, difference.b, difference.a)) < squaredTolerance;
}

}  // namespace

bool WindowPartElement::AddElement(const IUiDetail& uiDetail, Object& ObjDetail) {
    const WindowPartData& windowPart = uiDetail.GetWindowPart();
    if (!LookAlike(Color, windowPart.ColorWindow.GetColor()) || Name != windowPart.NameWindow) return false;
    detailsObjs.emplace_back(ObjDetail);
    return true;
}

void AssemblerWindowPartElementModel::Add(Object& detailUi) {
    const auto* uiDetail = detailUi.Get<IUiDetail>();
    if (!uiDetail) return;
    for (WindowPartElement& element : windowPartElements) {
        if (element.AddElement(*uiDetail, detailUi)) return;
    }
    const WindowPartData& windowPart = uiDetail->GetWindowPart();
    windowPartElements.emplace_back(windowPart.NameWindow, windowPart.ColorWindow.GetColor(), detailUi);
}

}  // namespace vorlis
