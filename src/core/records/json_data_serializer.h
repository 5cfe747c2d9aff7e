#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/records/record.h"

namespace vorlis {

/// A text is not the record that was asked for. The message says where: a line, or a path like "Parts[3].Scale.X".
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonStyle {
    Tagged,    ///< every object names its class in "$type" and arrays keep their items in "$values"
    Untagged,  ///< plain objects and arrays, as in the build files of the earlier editor
};

/// The one writer and reader of stored records; docs/save-format.md describes the text.
class JsonDataSerializer {
public:
    template <class T>
    static std::string SerializeToJsonString(const T& data, JsonStyle style = JsonStyle::Tagged) {
        // One list of fields serves reading and writing, so it cannot be const. The writer changes nothing.
        FieldSlot<T> root(const_cast<T&>(data));
        return Write(root, style);
    }

    /// Reads either style. Never returns null; throws `RecordError`.
    template <class T>
    static std::unique_ptr<T> DeserializeJson(std::string_view json) {
        std::unique_ptr<T> data;
        FieldSlot<std::unique_ptr<T>> root(data);
        Read(json, root);
        return data;
    }

    /// The same for a text that is an array of records.
    template <class T>
    static std::vector<std::unique_ptr<T>> DeserializeJsonArray(std::string_view json) {
        std::vector<std::unique_ptr<T>> data;
        FieldSlot<std::vector<std::unique_ptr<T>>> root(data);
        Read(json, root);
        return data;
    }

private:
    static std::string Write(RecordSlot& root, JsonStyle style);
    static std::string Write(ArraySlot& root, JsonStyle style);
    static void Read(std::string_view json, RecordSlot& root);
    static void Read(std::string_view json, ArraySlot& root);
};

}  // namespace vorlis
