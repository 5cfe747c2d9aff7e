#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vorlis {

class ResourceLoader;

/// One language column of the table localiser.
struct DictionaryLanguage {
    std::string languageName;
    std::map<std::string, std::string, std::less<>> localizedData;

    /// Pairs keys and values by index, as far as both reach.
    DictionaryLanguage(std::string name, const std::vector<std::string>& keys, const std::vector<std::string>& values);
};

/// The earlier localiser, which keeps every language in one table. Only the earlier free-world scene has one.
class CvsLocalizationManager {
public:
    /// Row 0 names the languages and column 0 holds the keys.
    using Table = std::vector<std::vector<std::string>>;

    std::function<void()> changeLanguageAction;
    std::string defLanguage = "English";

    void Init(const ResourceLoader& resourceLoader);
    void SetLanguages(const Table& table);

    /// An unknown name is reported and selects the first language.
    void SelectLanguage(std::string_view name, bool log);

    /// The key itself, with a warning, when the selected language lacks it or none is selected.
    std::string GetLocalizedValue(std::string_view key) const;

    /// Replaces every "[key]", brackets included.
    std::string LocalizeString(std::string_view input) const;

    std::vector<std::string> GetAllLanguagesName() const;
    /// The selected language; empty when there is none.
    std::string GetTotalLanguagesName() const;
    static void PrintLanguageDictionary(const DictionaryLanguage& language);

private:
    /// The game ships no such table.
    static Table LoadLocalizationDataFromTextAsset(const ResourceLoader& /*resourceLoader*/) { return {}; }

    std::vector<DictionaryLanguage> languages;
    const DictionaryLanguage* selectDictionaryLanguage = nullptr;
};

}  // namespace vorlis
