#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "legacy/parts/build_airplane.h"
#include "support/world_rig.h"

namespace vorlis {

class OldNode;

/// The earlier editor with its sample build, and ways to work it with the pointer.
class OldEditorRig : public WorldRig {
public:
    explicit OldEditorRig(DriverOptions options = {});

    static std::string FileOf(std::string_view name);

    Object& BodyParts() const { return Find("Body window/Parts"); }
    /// The first part of that name in either window.
    Transform& Part(const std::string& name) const { return Find("Parts/" + name).GetTransform(); }
    Vector2 OnScreen(Point2 position) const;
    /// The names of the body window's selected parts.
    std::vector<std::string> Selected() const;

    void ClickPart(const std::string& name) { ClickAt(OnScreen(Part(name).XY())); }
    void ClickBackground() { ClickAt(OnScreen({-2.5, -1.6})); }
    /// Drags from a point of the world by a distance in it.
    void DragBy(Point2 from, Point2 distance) { Drag(OnScreen(from), OnScreen(from + distance)); }
    /// `side` is '>' for an output and '<' for an input.
    void ClickPort(const std::string& part, char side, std::string_view port);

    /// Every drawn line as "Part.Output > Part.Input", found from where its ends lie.
    std::vector<std::string> Wires() const;
    BuildAirplane Build() const;

    void SaveAs(std::string_view name);
    /// Chooses the file and clicks one of the dialog's buttons, without waiting for a load to end.
    void Open(const std::string& name, std::string_view button = "Designer_Load");
};

}  // namespace vorlis
