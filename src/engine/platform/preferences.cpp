/*
 * Getters read a map in memory that the constructor fills from the file. A change updates the map
 * first and then rewrites the whole file, so a failed write leaves the new value readable.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/math/scalar.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace vorlis {

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    nlohmann::json stored;
    try {
        stored = nlohmann::json::parse(ReadFile(this->file));
    } catch (const std::exception&) {
        return;
    }
    if (!stored.is_object()) return;
    // Entries of other kinds, such as fractions and booleans, are skipped, and the next save
    // leaves them out.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) values[key] = ToInt(value.get<double>());
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    // A value of the other type counts as missing: GetInt on a key that holds a text returns the
    // fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values[std::string(key)] = std::move(value);
    try {
        Save();
    } catch (const std::system_error& failure) {
        LogError(failure.what());
    }
}

void Preferences::Save() const {
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    std::filesystem::create_directories(file.parent_path());
    // A text that is not valid UTF-8 would make dump throw, so its bad bytes are written as
    // replacement characters.
    WriteFileAtomically(file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace vorlis
