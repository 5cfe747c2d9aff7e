/*
 * Writes localised texts into labels whenever a language has been loaded. The controller for many
 * keys only subscribes, so its labels wait for the next load or a direct `SetLocalization`; the
 * one for a single key also fills its labels at once.
 */
#include "core/localization/text_localizators.h"

#include "core/localization/localization_manager.h"
#include "engine/ui/text.h"

namespace vorlis {

void TextLocalizationItem::Apply() const {
    // Without a key the labels keep the text they have.
    if (word_tag.empty()) return;
    const std::string text = Localize(word_tag);
    for (const Ref<Text>& label : textUi) {
        if (label) label->SetText(text);
    }
}

void SimpleTextsLocalizatorController::SubscribeToLocalization() {
    LocalizationManager::Instance().LanguageLoaded.Connect(*this, &SimpleTextsLocalizatorController::SetLocalization);
}

void SimpleTextsLocalizatorController::SetLocalization() {
    for (const TextLocalizationItem& item : textLocalizationItems) item.Apply();
}

void SimpleTextLocalizatorController::OnFirstFrame() {
    LocalizationManager::Instance().LanguageLoaded.Connect(*this, &SimpleTextLocalizatorController::SetLocalization);
    // A language loaded before this first frame has already sent its signal, so the labels are
    // filled here too.
    SetLocalization();
}

}  // namespace vorlis
