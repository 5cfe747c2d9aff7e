/*
 * Plays short sounds by tag through a single manager, which static callers reach by way of a
 * reference kept for the run.
 */
#include "core/audio/simple_audio_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"
#include "engine/scene/container.h"

namespace vorlis {
namespace {

Ref<SimpleAudioManager>& Instance() {
    return RunState<Ref<SimpleAudioManager>>();
}

}  // namespace

void SimpleAudioManager::Init() {
    if (!Instance()) Instance() = this;
}

void SimpleAudioManager::PlayAudio(std::string_view audioTag) {
    const SimpleAudioManager* manager = Instance().Get();
    if (!manager) return;
    const auto item = std::ranges::find(manager->simpleAudioUiItems, audioTag, &SimpleAudioUiItem::audioTag);
    // The search stops at the first match, so a second item with the same tag is not heard.
    if (item == manager->simpleAudioUiItems.end()) {
        LogError(fmt::format("SimpleUiButtonsController: Audio tag '{}' not found!", audioTag));
        return;
    }
    // One source serves all the items, so both values are set again before each sound.
    manager->audioSource->volume = item->value;
    manager->audioSource->pitch = item->pitch;
    manager->audioSource->PlayOneShot(item->audioClip);
}

}  // namespace vorlis
