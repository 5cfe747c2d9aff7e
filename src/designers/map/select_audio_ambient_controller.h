/*
 * Ties an ambience dropdown to a looping audio source and holds the current choice. `Init` has to
 * run before `InitStart` and `SetTypeAmbientSound`, since both dereference the list controller
 * that it creates.
 */
#pragma once

#include <optional>

#include "core/audio/type_ambient_sound.h"
#include "core/widgets/drop_down_controllers.h"

namespace vorlis {

class AudioSource;
class ResourceLoader;

/// Chooses a map's ambience, and plays it.
class SelectAudioAmbientController : public Component {
public:
    // Must be set before `Init`, which binds it by reference.
    Dropdown* dropdown = nullptr;
    AudioSource* audioAmbientSource = nullptr;

    void Init();
    void InitStart() { dropDownListController->InitStart(); }

    TypeAmbientSound GetTypeAmbientSound() const { return selectTypeAmbientSound; }
    void SetTypeAmbientSound(TypeAmbientSound type);

private:
    void OnTypeTypeAmbientSoundSet(TypeAmbientSound type);

    Injected<ResourceLoader> resourceLoader{*this};
    // Empty until `Init`, as it cannot be built without a dropdown to refer to.
    std::optional<DropDownListController<TypeAmbientSound>> dropDownListController;
    TypeAmbientSound selectTypeAmbientSound = TypeAmbientSound::Absent;
};

}  // namespace vorlis
