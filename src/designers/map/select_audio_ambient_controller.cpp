/*
 * Plays the ambience picked in a dropdown and remembers the choice. Picks by the player arrive
 * through the list controller's callback, and `SetTypeAmbientSound` uses the same handler.
 */
#include "designers/map/select_audio_ambient_controller.h"

#include "core/catalogue/resource_loader.h"
#include "engine/audio/audio_source.h"

namespace vorlis {

void SelectAudioAmbientController::Init() {
    dropDownListController.emplace(*dropdown, [this](TypeAmbientSound type) { OnTypeTypeAmbientSoundSet(type); });
}

void SelectAudioAmbientController::SetTypeAmbientSound(TypeAmbientSound type) {
    dropDownListController->SetType(type);
    // Called directly too, since selecting the entry that is already shown may report nothing.
    OnTypeTypeAmbientSoundSet(type);
}

void SelectAudioAmbientController::OnTypeTypeAmbientSoundSet(TypeAmbientSound type) {
    selectTypeAmbientSound = type;
    if (type == TypeAmbientSound::Absent) return audioAmbientSource->Stop();
    audioAmbientSource->PlayLoop(resourceLoader->GetMapAudioAmbientClipByType(type));
}

}  // namespace vorlis
