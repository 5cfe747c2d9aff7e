/*
 * Turns a table of texts into one dictionary per language and looks keys up in the selected one.
 * `SetLanguages` rebuilds the dictionaries and drops the selection, so `SelectLanguage` has to
 * follow before a lookup can succeed, as `Init` does. Lookups never fail outright: a missing text
 * comes back as its key, which `LocalizeString` then puts into the sentence.
 */
#include "core/localization/cvs_localization_manager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/console/console_log.h"
#include "engine/platform/log.h"

namespace vorlis {
namespace {

constexpr std::string_view caller = "LocalizationManager";

/// The cells of a column below the header; a row that is too short gives an empty one.
std::vector<std::string> Column(const CvsLocalizationManager::Table& table, std::size_t column) {
    std::vector<std::string> cells;
    for (std::size_t row = 1; row < table.size(); ++row) {
        // A short row still adds a cell, because keys and values are paired by index and a skipped
        // row would shift each later value to the wrong key.
        cells.push_back(column < table[row].size() ? table[row][column] : "");
    }
    return cells;
}

}  // namespace

DictionaryLanguage::DictionaryLanguage(std::string name, const std::vector<std::string>& keys,
                                       const std::vector<std::string>& values)
    : languageName(std::move(name)) {
    // `emplace` leaves an existing entry alone, so the first of several rows with the same key
    // wins.
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) localizedData.emplace(keys[i], values[i]);
}

void CvsLocalizationManager::Init(const ResourceLoader& resourceLoader) {
    SetLanguages(LoadLocalizationDataFromTextAsset(resourceLoader));
    SelectLanguage(defLanguage, false);
}

void CvsLocalizationManager::SetLanguages(const Table& table) {
    // The selection points into `languages`, so it is dropped before `clear()` destroys what it
    // points to. Any other change to the vector after a selection would need the same care, since
    // growth may move the elements.
    selectDictionaryLanguage = nullptr;
    languages.clear();
    if (table.empty()) return;
    const std::vector<std::string> keys = Column(table, 0);
    // The header row decides how many languages there are; cells beyond its width in other rows
    // are ignored.
    for (std::size_t column = 1; column < table[0].size(); ++column) {
        languages.emplace_back(table[0][column], keys, Column(table, column));
    }
}

void CvsLocalizationManager::SelectLanguage(std::string_view name, bool log) {
    if (languages.empty()) return ConsoleLog::WriteLogError("Languages count is 0", caller);
    const auto found = std::ranges::find(languages, name, &DictionaryLanguage::languageName);
    if (found == languages.end()) {
        // The fallback returns early, so `changeLanguageAction` is not called although the
        // selection may have changed.
        selectDictionaryLanguage = &languages.front();
        ConsoleLog::WriteLogError(name.empty() || name == " " ? "Language not found, set defoult 'English'"
                                                              : fmt::format("Language: '[cyan:{}]' not found", name),
                                  caller);
        return;
    }
    selectDictionaryLanguage = &*found;
    if (changeLanguageAction) changeLanguageAction();
    if (log) ConsoleLog::WriteLog(fmt::format("LocalizationManager: set new language - [yellow:{}]", name));
}

std::string CvsLocalizationManager::GetLocalizedValue(std::string_view key) const {
    if (selectDictionaryLanguage) {
        const auto entry = selectDictionaryLanguage->localizedData.find(key);
        if (entry != selectDictionaryLanguage->localizedData.end()) return entry->second;
    }
    LogWarning(fmt::format("{}: key not found: {}", GetTotalLanguagesName(), key));
    return std::string(key);
}

std::string CvsLocalizationManager::LocalizeString(std::string_view input) const {
    std::string result;
    while (true) {
        const std::size_t open = input.find('[');
        // When there is no '[', `open` is `npos`, and a search from there also gives `npos`. The
        // single test below thus covers both a text without keys and a '[' that is never closed;
        // the remainder is then copied as it is.
        const std::size_t close = input.find(']', open);
        if (close == std::string_view::npos) return result.append(input);
        // For "A [b] c", `open` is 2 and `close` is 4: "A " is copied, the key "b" is looked up,
        // and the loop goes on with " c". Inserted text is not scanned again, so brackets inside a
        // translation stay.
        result.append(input.substr(0, open)).append(GetLocalizedValue(input.substr(open + 1, close - open - 1)));
        input.remove_prefix(close + 1);
    }
}

std::vector<std::string> CvsLocalizationManager::GetAllLanguagesName() const {
    std::vector<std::string> names;
    names.reserve(languages.size());
    for (const DictionaryLanguage& language : languages) names.push_back(language.languageName);
    return names;
}

std::string CvsLocalizationManager::GetTotalLanguagesName() const {
    return selectDictionaryLanguage ? selectDictionaryLanguage->languageName : "";
}

void CvsLocalizationManager::PrintLanguageDictionary(const DictionaryLanguage& language) {
    LogInfo("Language: " + language.languageName);
    for (const auto& [key, value] : language.localizedData) LogInfo(fmt::format("{}: {}", key, value));
}

}  // namespace vorlis
