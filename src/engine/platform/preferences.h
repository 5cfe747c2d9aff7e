#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vorlis {

/// Whole numbers and texts that last from run to run, kept in one JSON file. An unreadable file reads as empty.
/// Every change is written at once; if that fails it is logged, and the value holds for this run.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    bool Has(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Save() const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
};

Preferences& GetPreferences();

}  // namespace vorlis
