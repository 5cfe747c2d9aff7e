#include "core/records/json_data_serializer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vorlis {
namespace {

// Numbers are parsed straight to float: going through double would round twice.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr std::string_view typeKey = "$type";
constexpr std::string_view valuesKey = "$values";
constexpr std::string_view recordTagSuffix = ", Assembly-Vorlis";
constexpr std::string_view arrayTagSuffix = "[], Assembly-Vorlis";
constexpr std::size_t indentWidth = 2;
constexpr int maxNesting = 64;
constexpr std::size_t maxQuotedLength = 200;

class Writer final : public FieldVisitor {
public:
    explicit Writer(JsonStyle style) : tagged(style == JsonStyle::Tagged) {}

    std::string Take() { return std::move(text); }

    bool Member(std::string_view name) override {
        NextItem();
        text.append("\"").append(name).append("\": ");
        return true;
    }

    void Value(bool& value) override { text += value ? "true" : "false"; }
    void Value(int& value) override { fmt::format_to(std::back_inserter(text), "{}", value); }
    void Choice(int& value, int /*lowest*/, int /*highest*/) override { Value(value); }

    /// JSON has neither infinity nor NaN, and a save must stay readable, so the nearest number stands in.
    void Value(float& value) override {
        constexpr float largest = std::numeric_limits<float>::max();
        const std::size_t start = text.size();
        fmt::format_to(std::back_inserter(text), "{}", std::isnan(value) ? 0.0f : std::clamp(value, -largest, largest));
        if (text.find_first_of(".e", start) == std::string::npos) text += ".0";
    }

    void Value(std::string& value) override {
        text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    void Value(std::optional<std::string>& value) override {
        if (value) {
            Value(*value);
        } else {
            text += "null";
        }
    }

    void Value(RecordSlot& slot) override {
        const std::type_info* type = slot.HeldClass();
        if (!type) {
            text += "null";
            return;
        }
        if (*type != slot.DeclaredClass() && !CreateRecord(RecordClassName(*type))) {
            throw std::logic_error(RecordClassName(*type) + " could not be read back: derive it through RecordClass");
        }
        Open('{');
        if (tagged) Tag(*type, recordTagSuffix);
        slot.Fields(*this);
        Close('}');
    }

    void Value(ArraySlot& slot) override {
        if (tagged) {
            Open('{');
            Tag(slot.ElementClass(), arrayTagSuffix);
            Member(valuesKey);
        }
        Open('[');
        for (std::size_t index = 0; index < slot.Size(); ++index) {
            NextItem();
            slot.VisitElement(index, *this);
        }
        Close(']');
        if (tagged) Close('}');
    }

private:
    void Tag(const std::type_info& type, std::string_view suffix) {
        Member(typeKey);
        text.append("\"").append(RecordClassName(type)).append(suffix).append("\"");
    }

    void Open(char bracket) {
        text += bracket;
        ++depth;
        justOpened = true;
    }

    void NextItem() {
        if (!std::exchange(justOpened, false)) text += ',';
        NewLine();
    }

    void Close(char bracket) {
        --depth;
        if (!std::exchange(justOpened, false)) NewLine();
        text += bracket;
    }

    void NewLine() { text.append("\n").append(depth * indentWidth, ' '); }

    bool tagged;
    std::string text;
    std::size_t depth = 0;
    bool justOpened = false;
};

/// Reads one JSON value. Members and elements get a reader of their own, so the chain of readers is the path.
class Reader final : public FieldVisitor {
public:
    explicit Reader(const Json& root) : current(&root) {}

    bool Member(std::string_view name) override {
        const auto member = object->find(name);
        if (member == object->end()) return false;
        current = &*member;
        memberName = name;
        return true;
    }

    void Value(bool& value) override {
        if (!current->is_boolean()) FailKind("true or false");
        value = current->get<bool>();
    }

    void Value(int& value) override { Choice(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

    void Choice(int& value, int lowest, int highest) override {
        if (!current->is_number()) FailKind("a whole number");
        const auto number = current->get<double>();
        if (number != std::trunc(number) || number < lowest || number > highest) {
            Fail(fmt::format("{} is not a whole number from {} to {}", current->dump(), lowest, highest));
        }
        value = static_cast<int>(number);
    }

    void Value(float& value) override {
        if (!current->is_number()) FailKind("a number");
        value = current->get<float>();
    }

    void Value(std::string& value) override {
        std::optional<std::string> text;
        Value(text);
        value = std::move(text).value_or("");
    }

    void Value(std::optional<std::string>& value) override {
        if (current->is_null()) return value.reset();
        if (!current->is_string()) FailKind("a text");
        value = current->get<std::string>();
    }

    void Value(RecordSlot& slot) override {
        if (current->is_null()) return slot.Clear();
        if (!current->is_object()) FailKind("an object");
        const std::string& declared = RecordClassName(slot.DeclaredClass());
        const std::string_view className = TaggedClass(recordTagSuffix).value_or(declared);
        if (!slot.Create(className)) FailClass(className, declared);
        Reader members(*current, *this);
        slot.Fields(members);
    }

    void Value(ArraySlot& slot) override {
        slot.Clear();
        if (current->is_null()) return;
        Reader elements(Items(slot), *this);
        for (const Json& item : *elements.object) {
            elements.current = &item;
            slot.Append(elements);
            ++elements.elementIndex;
        }
    }

private:
    Reader(const Json& object, const Reader& parent) : parent(&parent), object(&object) {}

    const Json& Items(const ArraySlot& slot) const {
        if (current->is_array()) return *current;
        const auto items = current->find(valuesKey);
        if (items == current->end() || !items->is_array()) FailKind("an array");
        const std::optional<std::string_view> className = TaggedClass(arrayTagSuffix);
        if (className && !slot.Accepts(*className)) FailClass(*className, RecordClassName(slot.ElementClass()));
        return *items;
    }

    /// The class that the current object's tag names; nothing if it has no tag.
    std::optional<std::string_view> TaggedClass(std::string_view suffix) const {
        const auto member = current->find(typeKey);
        if (member == current->end()) return std::nullopt;
        const auto* tag = member->get_ptr<const std::string*>();
        if (!tag || !tag->ends_with(suffix))
            Fail(fmt::format("\"{}\" must be a text ending in \"{}\"", typeKey, suffix));
        return std::string_view(*tag).substr(0, tag->size() - suffix.size());
    }

    std::string Path() const {
        if (!parent) return "";
        const std::string above = parent->Path();
        if (object->is_array()) return fmt::format("{}[{}]", above, elementIndex);
        return fmt::format("{}{}{}", above, above.empty() ? "" : ".", memberName);
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw RecordError(fmt::format("{}: {}", parent ? Path() : "top level", problem));
    }

    [[noreturn]] void FailKind(std::string_view expected) const {
        Fail(fmt::format("expected {}, found {}", expected, current->type_name()));
    }

    [[noreturn]] void FailClass(std::string_view found, std::string_view declared) const {
        Fail(fmt::format("'{}' is not a kind of {}", found.substr(0, maxQuotedLength), declared));
    }

    const Reader* parent = nullptr;
    const Json* object = nullptr;   ///< the object or array being walked
    const Json* current = nullptr;  ///< the member or element of it to be read next
    std::string_view memberName;
    std::size_t elementIndex = 0;
};

[[noreturn]] void FailAt(std::string_view text, std::size_t offset, std::string_view problem) {
    const auto line = 1 + std::ranges::count(text.substr(0, offset), '\n');
    throw RecordError(fmt::format("line {}: {}", line, problem.substr(0, maxQuotedLength)));
}

void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            if (character == '\\') ++at;
        } else if (character == '{' || character == '[') {
            if (++depth > maxNesting) FailAt(text, at, "nested too deeply");
        } else if (character == '}' || character == ']') {
            --depth;
        }
    }
}

/// The part of the library's message that follows `marker`.
std::string_view After(const Json::exception& error, std::string_view marker) {
    const std::string_view message = error.what();
    const std::size_t at = message.find(marker);
    return at == std::string_view::npos ? message : message.substr(at + marker.size());
}

Json Parse(std::string_view text) {
    CheckNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        FailAt(text, error.byte > 0 ? error.byte - 1 : 0, After(error, ": "));
    } catch (const Json::out_of_range& error) {
        // This one comes without a position, but it quotes the number.
        std::string_view number = After(error, "'");
        number = number.substr(0, number.find('\''));
        FailAt(text, text.find(number), fmt::format("the number {} is too large", number));
    }
}

}  // namespace

std::string JsonDataSerializer::Write(RecordSlot& root, JsonStyle style) {
    Writer writer(style);
    writer.Value(root);
    return writer.Take();
}

std::string JsonDataSerializer::Write(ArraySlot& root, JsonStyle style) {
    Writer writer(style);
    writer.Value(root);
    return writer.Take();
}

void JsonDataSerializer::Read(std::string_view json, RecordSlot& root) {
    const Json document = Parse(json);
    if (document.is_null()) throw RecordError("top level: expected an object, found null");
    Reader(document).Value(root);
}

void JsonDataSerializer::Read(std::string_view json, ArraySlot& root) {
    const Json document = Parse(json);
    Reader(document).Value(root);
}

}  // namespace vorlis
