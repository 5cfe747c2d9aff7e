#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace vorlis {

class IUiDetail;

/// The panel parts of a spawned build that one button shows and hides.
class WindowPartElement {
public:
    vorlis::Color Color;
    std::string Name;
    std::vector<Ref<Object>> detailsObjs;  ///< in the order they were spawned

    WindowPartElement(std::string name, vorlis::Color color, Object& detailObj)
        : Color(color), Name(std::move(name)), detailsObjs{detailObj} {}

    /// Takes the part if its window part has this group's name and colour, and says whether it did.
    bool AddElement(const IUiDetail& uiDetail, Object& ObjDetail);
};

/// Sorts the parts of a control panel into their window parts as they are spawned.
class AssemblerWindowPartElementModel {
public:
    void ClearItems() { windowPartElements.clear(); }
    /// Ignores an object that is not a panel part.
    void Add(Object& detailUi);

    /// In the order in which each group's first part came.
    std::vector<WindowPartElement> GetAllWindowPartElements() const { return windowPartElements; }

private:
    std::vector<WindowPartElement> windowPartElements;
};

}  // namespace vorlis
