#include "engine/scene/container.h"

#include <stdexcept>
#include <string>

namespace vorlis {

Container::~Container() {
    while (!bindings.empty()) {
        // Taken off the list first, since its destructor may look up those bound before it.
        const Binding last = std::move(bindings.back());
        bindings.pop_back();
    }
}

void* Container::Find(std::type_index type) const {
    // Comparing addresses settles nearly every look-up without comparing the names themselves.
    for (const Binding& binding : bindings) {
        if (binding.type.name() == type.name()) return binding.instance;
    }
    for (const Binding& binding : bindings) {
        if (binding.type == type) return binding.instance;
    }
    return nullptr;
}

void* Container::Get(std::type_index type) const {
    void* instance = Find(type);
    if (!instance) throw std::logic_error(std::string("Nothing is bound as ") + type.name());
    return instance;
}

}  // namespace vorlis
