/*
 * Keeps the registry that turns a stored class name into a new record. Static initialisers
 * register each class under a name derived from its C++ type, and `CreateRecord` looks that
 * spelling up again.
 */
#include "core/records/record.h"

#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

namespace vorlis {
namespace {

/// Filled before `main` and constant from then on.
std::map<std::string, RecordFactory, std::less<>>& Factories() {
    // A local static is built on first use, so registrations that run during static initialisation
    // find it ready.
    static std::map<std::string, RecordFactory, std::less<>> factories;
    return factories;
}

std::string StoredName(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // The order matters: "vorlis::(anonymous namespace)::Part" loses the outer scope first, then
    // the inner one, leaving "Part".
    for (const std::string_view scope : {"vorlis::", "(anonymous namespace)::"}) {
        if (name.starts_with(scope)) name.erase(0, scope.size());
    }
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, 1, '+');
    return name;
}

}  // namespace

const std::string& RecordClassName(const std::type_info& type) {
    // Rehashing does not move the elements of an `unordered_map`, so references returned earlier
    // stay valid.
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, added] = names.try_emplace(type);
    if (added) entry->second = StoredName(type);
    return entry->second;
}

bool RegisterRecordClass(const std::type_info& type, RecordFactory factory) {
    // If two classes share a name, the first one registered keeps it.
    Factories().try_emplace(RecordClassName(type), factory);
    return true;
}

std::unique_ptr<Record> CreateRecord(std::string_view className) {
    const auto entry = Factories().find(className);
    return entry == Factories().end() ? nullptr : entry->second();
}

}  // namespace vorlis
