#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace vorlis {

class ConnectNodeController;
class Image;
class RectTransform;
class ResourceLoader;
struct ConnectNodeItemsData;

/// Makes a rectangle reach from one point of the world to another; its height stays.
void StretchLine(RectTransform& line, Point2 from, Point2 to);

/// The line that shows one link.
struct LineNodeObject {
    Object* objLine;
    Image* image;
    RectTransform* lineRect;

    LineNodeObject(const ObjectTemplate& lineTemplate, Object& parent);
};

/// Draws a line between the two port buttons of every link.
class NodeConnectionsView : public Component {
public:
    ConnectNodeController* connectNodeController = nullptr;
    Object* perentTrans = nullptr;
    ObjectTemplate lineTemplate;

    /// For after every change to the links.
    void CheckAndCreateLines();
    /// A line that has lost an end is reported and hidden until the links next change.
    void UpdateLinesPosition();

private:
    void SetTotalObjLineCount(std::size_t count);
    void Place(const LineNodeObject& line, const ConnectNodeItemsData& link) const;

    Injected<ResourceLoader> resourceLoader{*this};
    std::vector<LineNodeObject> lineNodeObjects;
};

}  // namespace vorlis
