#include "engine/render/shader.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "engine/scene/container.h"

namespace vorlis {
namespace {

constexpr std::string_view includeDirective = "#include ";
constexpr std::string_view pragmaDirective = "#pragma ";
constexpr std::size_t vectorSize = 4;

struct ShaderCache {
    std::vector<std::shared_ptr<const Shader>> shaders;
};

template <class T>
T Next(std::istream& words) {
    T word{};
    // Fails both when the words have run out and when the next one does not read as a `T`.
    if (!(words >> word)) throw std::runtime_error("A shader's declaration is cut short");
    return word;
}

std::size_t RoundUp(std::size_t count, std::size_t step) {
    // Whole-number division drops the remainder, so 5 in steps of 4 gives (5 + 3) / 4 * 4 = 8,
    // while 8 stays 8.
    return (count + step - 1) / step * step;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Load(std::string_view name) {
    auto& shaders = RunState<ShaderCache>().shaders;
    if (const auto found = std::ranges::find(shaders, name, &Shader::name); found != shaders.end()) return *found;

    auto shader = std::make_shared<Shader>();
    shader->name = name;
    shader->Read("include/common.glsl");
    shader->Read(shader->name + ".glsl");
    // Values are read in groups of four, so five numbers are padded with zeros to eight.
    shader->defaults.resize(RoundUp(shader->defaults.size(), vectorSize));
    // The shader joins the cache only once it has been read in full, so one that throws on the way
    // is not found there later.
    return shaders.emplace_back(shader);
}

std::span<const std::shared_ptr<const Shader>> Shader::Loaded() {
    // The span looks straight into the cache, so loading another shader can void it.
    return RunState<ShaderCache>().shaders;
}

const Shader::Value* Shader::FindValue(std::string_view valueName) const {
    const auto found = std::ranges::find(values, valueName, &Value::name);
    return found == values.end() ? nullptr : &*found;
}

std::string_view Shader::Resolve(std::string_view spelling) const {
    const auto found = std::ranges::find(aliases, spelling, &Alias::spelling);
    // The view points into this shader's alias or at the caller's own text, and must not outlive
    // either.
    return found == aliases.end() ? spelling : found->name;
}

void Shader::Read(const std::string& fileName) {
    std::istringstream text(ReadFile(ResourcePath("shaders/" + fileName)));
    for (std::string line; std::getline(text, line);) {
        // A directive counts only at the very start of a line. The included text lands where the
        // directive stood, so its macros are there for the lines that follow.
        if (line.starts_with(includeDirective)) {
            std::string included;
            std::istringstream(line.substr(includeDirective.size())) >> std::quoted(included);
            Read(included);
        } else if (line.starts_with(pragmaDirective)) {
            Declare(line.substr(pragmaDirective.size()));
        } else {
            code += line + '\n';
        }
    }
}

void Shader::Declare(const std::string& declaration) {
    std::istringstream words(declaration);
    // Numbers are written with a decimal point, whatever the global locale.
    words.imbue(std::locale::classic());
    const auto word = [&] { return Next<std::string>(words); };
    const std::string keyword = word();

    if (keyword == "float" || keyword == "vector" || keyword == "color") {
        const std::size_t offset = AddValue(word(), keyword == "float" ? 1 : vectorSize);
        // `AddValue` has just made the new value the end of `defaults`, so this reads exactly its
        // one or four numbers.
        for (std::size_t i = offset; i < defaults.size(); ++i) defaults[i] = Next<float>(words);
    } else if (keyword == "tile") {
        const std::string tileName = word();
        // Braces evaluate from left to right, which matches the order of the words: the unit, then
        // the name of the size, which must already be declared.
        tiles.push_back({tileName, Next<std::size_t>(words), AddValue(tileName, vectorSize), OffsetOf(word())});
    } else if (keyword == "picture") {
        pictureNames.push_back(word());
    } else if (keyword == "tint") {
        tintOffset = OffsetOf(word());
    } else if (keyword == "alias") {
        aliases.push_back({word(), word()});
    } else if (keyword == "covers") {
        covers.push_back(word());
    } else if (keyword == "margin") {
        margin = Next<float>(words);
    } else if (keyword == "opaque") {
        opaque = true;
    } else if (keyword == "scrolls") {
        scrolls = true;
    } else {
        throw std::runtime_error(fmt::format("The shader {} has an unknown declaration: {}", name, declaration));
    }
}

std::size_t Shader::AddValue(const std::string& valueName, std::size_t size) {
    // A float takes the next free place and a vector starts a new group of four: after a single
    // float, it lies at 4 and places 1 to 3 stay unused.
    const std::size_t offset = RoundUp(defaults.size(), size);
    defaults.resize(offset + size);
    values.push_back({valueName, offset, size});
    const std::string_view components = std::string_view("xyzw").substr(offset % vectorSize, size);
    // A float at offset 5 becomes `Values(1).y`, and a vector at offset 4 becomes
    // `Values(1).xyzw`.
    code += fmt::format("#define {} Values({}).{}\n", valueName, offset / vectorSize, components);
    return offset;
}

std::size_t Shader::OffsetOf(const std::string& valueName) const {
    const Value* value = FindValue(valueName);
    if (!value) throw std::runtime_error(fmt::format("The shader {} does not declare {}", name, valueName));
    return value->offset;
}

}  // namespace vorlis
