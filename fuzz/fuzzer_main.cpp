#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <fmt/core.h>

#include "core/records/json_data_serializer.h"
#include "library/extremes.h"
#include "library/targets.h"

namespace vorlis {
namespace {

/// One record in so many has its bytes changed instead of its fields, for the parser's sake.
constexpr int byteMutationOdds = 8;

const FuzzTarget* target = nullptr;

/// Each input is played in the game's own working folder, while libFuzzer's paths start from the one it was run in.
class Session {
public:
    Session() { std::filesystem::current_path(home); }

    void Run(std::string_view input) {
        std::filesystem::current_path(gameFolder);
        target->Run(game, input);
        std::filesystem::current_path(home);
    }

private:
    std::filesystem::path home = std::filesystem::current_path();
    FuzzRig game{DriverOptions{.screenSize = FuzzTarget::screenSize}};
    std::filesystem::path gameFolder = std::filesystem::current_path();
};

/// Never destroyed: by the time libFuzzer exits, the GL driver may have gone.
Session* session = nullptr;

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::optional<std::string> MutateFields(std::string_view input, Random& random) {
    if (!target->mutate || OneIn(byteMutationOdds, random)) return std::nullopt;
    // The corpus fills up with broken texts, which would take most of the time if they only bred more of their kind.
    static std::string lastRecord = "{}";
    try {
        lastRecord = target->mutate(input, random);
    } catch (const RecordError&) {
        lastRecord = target->mutate(lastRecord, random);
    }
    return lastRecord;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// libFuzzer leaves options with two dashes alone, so the first one names the target.
extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    for (const FuzzTarget& candidate : FuzzTargets()) {
        if (*count > 1 && (*arguments)[1] == fmt::format("--{}", candidate.name)) target = &candidate;
    }
    if (!target) {
        fmt::print(stderr, "usage: vorlis_fuzz --TARGET [LIBFUZZER OPTION...] [FOLDER... | FILE...]\n");
        std::exit(EXIT_FAILURE);
    }
    session = new Session;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    session->Run(AsText(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    const std::optional<std::string> mutant = MutateFields(AsText(data, size), random);
    if (!mutant || mutant->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*mutant, data);
    return mutant->size();
}

}  // namespace vorlis
