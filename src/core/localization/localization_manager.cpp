/*
 * Loads a language file into a key table and answers lookups from it. `Init` must come before
 * `LoadLanguage`, because it creates the file service that the reading goes through. A load
 * replaces the table only once the text has been read, and signals `LanguageLoaded` last, so that
 * listeners already find the new texts. Lookups need no load: the first one without a table parses
 * the shipped English.
 */
#include "core/localization/localization_manager.h"

#include <utility>

#include <fmt/format.h>

#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "core/storage/file_names.h"
#include "core/string_tools.h"
#include "engine/platform/preferences.h"
#include "engine/scene/container.h"

namespace vorlis {
namespace {

constexpr std::string_view caller = "LocalizationManager";
constexpr std::string_view saveKey = "LocalizationManager";
constexpr std::string_view separator = " = ";

void ReportLine(std::string_view line, std::string_view problem) {
    ConsoleLog::WriteLogError(fmt::format("Invalid element format: '[cyan:{0}]'/n{1}", line, problem), caller);
}

void AddLine(std::string_view line, LocalizationManager::Table& table) {
    const std::size_t keyEnd = line.find(separator);
    if (keyEnd == std::string_view::npos) return ReportLine(line, "There is no ' = ' between a key and a value");
    const std::string_view rest = line.substr(keyEnd + separator.size());
    // The value ends at a second separator, if there is one: "fuel = Fuel = note" stores "Fuel"
    // under "fuel". An '=' without a space on both sides is ordinary text. `emplace` keeps the
    // first value of a repeated key and reports the later line.
    if (!table.emplace(line.substr(0, keyEnd), rest.substr(0, rest.find(separator))).second) {
        ReportLine(line, "The key already has a value");
    }
}

LocalizationManager::Table ShippedEnglish() {
    for (const LanguageFileInfo& language : ResourceLoader::GetLanguageFiles()) {
        if (language.languageName == LocalizationManager::english) {
            return LocalizationManager::UnformatLocalizationString(language.languageData);
        }
    }
    // Without an entry for English the table is empty but present, so the search is not repeated
    // and each tag is answered with itself.
    return {};
}

}  // namespace

LocalizationManager& LocalizationManager::Instance() {
    return RunState<LocalizationManager>();
}

void LocalizationManager::Init(TypePlatform typePlatform, std::string defaultLanguage) {
    defLanguage = std::move(defaultLanguage);
    textFileHandlerService.emplace(typePlatform, ApplicationPath::localizationFolder);
}

void LocalizationManager::LoadLanguage(std::string_view language) {
    std::string chosen = language.empty() ? GetCurrentLanguage() : std::string(language);
    // The name asked for comes first, then the stored choice, then the default given to `Init`.
    if (chosen.empty()) chosen = defLanguage;
    const std::optional<std::string> text = ReadLanguage(chosen);
    if (!text) return;
    // Reached only after a successful read, so a name whose file cannot be had never becomes the
    // stored choice. Loading the default on a first run does store it.
    if (chosen != GetCurrentLanguage()) GetPreferences().SetString(saveKey, chosen);
    localizationDict = UnformatLocalizationString(*text);
    LanguageLoaded.Emit();
}

std::optional<std::string> LocalizationManager::ReadLanguage(const std::string& language) const {
    if (!AcceptFileName(language, caller)) return std::nullopt;
    try {
        // `value()` throws `std::bad_optional_access` if `Init` has not run, and the handler below
        // does not catch that; it turns only system errors into a console report.
        if (std::optional<std::string> text = textFileHandlerService.value().LoadTextFile(language)) return text;
        ConsoleLog::WriteLogError(fmt::format("Language: '[cyan:{}]' not found", language), caller);
    } catch (const std::system_error& error) {
        ConsoleLog::WriteLogError(error.what(), caller);
    }
    return std::nullopt;
}

std::string LocalizationManager::GetLocalizedString(std::optional<std::string_view> tag) {
    if (!tag) {
        ConsoleLog::WriteLogError("Tag cannot be null", caller);
        return "tag_null";
    }
    if (!localizationDict) localizationDict = ShippedEnglish();
    const auto entry = localizationDict->find(*tag);
    // A file holds one entry per line, so a line break inside a text is written as the two
    // characters "/n" and becomes a real one here. The table itself keeps the raw form.
    return entry == localizationDict->end() ? std::string(*tag) : ReplaceAll(entry->second, "/n", "\n");
}

std::string LocalizationManager::GetCurrentLanguage() {
    return GetPreferences().GetString(saveKey);
}

LocalizationManager::Table LocalizationManager::UnformatLocalizationString(std::string_view content) {
    Table table;
    for (const std::string_view rawLine : Split(content, "\n")) {
        // Carriage returns go first, so that files with Windows line endings pass the tests below:
        // a blank line is then really empty, and ']' really comes last.
        const std::string line = ReplaceAll(TrimStart(rawLine), "\r", "");
        // Blank lines, and lines that begin with '[' or end with ']', are passed over without a
        // report.
        if (!line.empty() && !line.starts_with('[') && !line.ends_with(']')) AddLine(line, table);
    }
    return table;
}

std::string LocalizationManager::InsertValue(std::string_view input, std::string_view valueTag,
                                             std::string_view value) {
    // An empty tag would make the pattern "%%" and replace that wherever it occurs, so the input
    // is returned unchanged.
    return valueTag.empty() ? std::string(input) : ReplaceAll(input, fmt::format("%{}%", valueTag), value);
}

std::string Localize(std::string_view key) {
    return LocalizationManager::Instance().GetLocalizedString(key);
}

}  // namespace vorlis
