/*
 * Keeps a list of line objects that is matched to the controller's links by index: line i shows
 * link i. A change to the links first evens out the number of lines, then shows them all and
 * places them. While a panel is dragged, only the placing is repeated.
 */
#include "nodes/panels/node_connections_view.h"

#include <fmt/format.h>

#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "nodes/panels/connect_node_controller.h"

namespace vorlis {
namespace {

constexpr float lineBrightness = 1.6f;  ///< of the port's colour
constexpr float shortestLine = 0.001f;  ///< a rectangle of no width would fill its parent

}  // namespace

void StretchLine(RectTransform& line, Point2 from, Point2 to) {
    const Vector2 span(to - from);
    line.SetWidth(std::max(glm::length(span), shortestLine));
    // The line is centred halfway between its ends: from (0, 0) to (3, 4) it is 5 wide and sits at
    // (1.5, 2).
    line.GetTransform().SetXY((from + to) / 2.0);
    line.GetTransform().SetAngle(AngleOf(span));
}

LineNodeObject::LineNodeObject(const ObjectTemplate& lineTemplate, Object& parent)
    : objLine(&parent.AddChild("Link", lineTemplate)),
      image(&objLine->Require<Image>()),
      lineRect(&objLine->Require<RectTransform>()) {}

void NodeConnectionsView::CheckAndCreateLines() {
    SetTotalObjLineCount(connectNodeController->GetConnectNodeItemsData().size());
    // Placing only ever hides lines, so one hidden for an earlier link must be shown again here
    // before its index serves another.
    for (const LineNodeObject& line : lineNodeObjects) line.objLine->SetActive(true);
    UpdateLinesPosition();
}

void NodeConnectionsView::UpdateLinesPosition() {
    const auto& links = connectNodeController->GetConnectNodeItemsData();
    // Both sizes are checked because the links may have changed since the lines were last evened
    // out.
    for (std::size_t i = 0; i < lineNodeObjects.size() && i < links.size(); ++i) {
        const LineNodeObject& line = lineNodeObjects[i];
        if (links[i].inputPortButton && links[i].outputPortButton) {
            Place(line, links[i]);
        } else if (line.objLine->IsActive()) {
            // Hiding the line also keeps the report to one, as a hidden line does not enter this
            // branch on the next call.
            line.objLine->SetActive(false);
            ConsoleLog::WriteLogError("Connection failed", "NodeConnectionsView");
            LogError(fmt::format("The link from node {} to node {} has lost a port button", links[i].outputNodeOrder,
                                 links[i].inputNodeOrder));
        }
    }
}

void NodeConnectionsView::SetTotalObjLineCount(std::size_t count) {
    // Surplus lines go from the end: with 5 lines and 3 links the last two are destroyed, and the
    // first three serve whichever links now have their indexes.
    for (; lineNodeObjects.size() > count; lineNodeObjects.pop_back()) lineNodeObjects.back().objLine->Destroy();
    while (lineNodeObjects.size() < count) lineNodeObjects.emplace_back(lineTemplate, *perentTrans);
}

void NodeConnectionsView::Place(const LineNodeObject& line, const ConnectNodeItemsData& link) const {
    StretchLine(*line.lineRect, link.inputPortButton->GetRect().WorldCentre(),
                link.outputPortButton->GetRect().WorldCentre());
    line.image->color = resourceLoader->GetColorByNodeType(link.inputTypePort) * lineBrightness;
}

}  // namespace vorlis
