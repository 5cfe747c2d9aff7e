#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace vorlis {

/// Shows those of its objects that are hidden and hides those that are shown.
class FlipObjsActive : public Component {
public:
    std::vector<Object*> objs;

    void FlipActive() const {
        for (Object* object : objs) object->SetActive(!object->IsActive());
    }
};

}  // namespace vorlis
