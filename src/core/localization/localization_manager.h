#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/storage/text_file_handler_service.h"
#include "engine/scene/signal.h"

namespace vorlis {

/// The texts of the chosen language, by key. Until a language has been loaded it answers in the shipped English.
class LocalizationManager {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* english = "English";

    Signal<> LanguageLoaded;

    /// The manager of this run, which a scene starts with `Init` and `LoadLanguage("")`.
    static LocalizationManager& Instance();

    void Init(TypePlatform typePlatform, std::string defaultLanguage);

    /// Loads a language and remembers the choice; an empty name stands for the remembered one.
    /// If its file cannot be had, that is reported, and both the table and the choice stay.
    void LoadLanguage(std::string_view language);

    /// The tag itself when the table lacks it.
    std::string GetLocalizedString(std::optional<std::string_view> tag);

    /// Empty when no choice is stored.
    static std::string GetCurrentLanguage();

    /// Parses a language file. Lines that are malformed or repeat a key are reported and skipped.
    static Table UnformatLocalizationString(std::string_view content);

    /// Replaces every "%valueTag%".
    static std::string InsertValue(std::string_view input, std::string_view valueTag, std::string_view value);

private:
    std::optional<std::string> ReadLanguage(const std::string& language) const;

    std::optional<TextFileHandlerService> textFileHandlerService;
    std::optional<Table> localizationDict;
    std::string defLanguage = english;
};

/// The text of `key` in the chosen language.
std::string Localize(std::string_view key);

}  // namespace vorlis
