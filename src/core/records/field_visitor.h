#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace vorlis {

class FieldVisitor;

/// A place that holds one record, whatever its class and however it is held.
class RecordSlot {
public:
    /// The class that the field is declared with.
    virtual const std::type_info& DeclaredClass() const = 0;
    /// The actual class of the record held; null when the slot is empty.
    virtual const std::type_info* HeldClass() const = 0;
    /// Puts a new record of that class in the slot. False if there is no such class or it does not fit the field.
    virtual bool Create(std::string_view className) = 0;
    /// Empties the slot. A record held by value cannot be absent and stays as it is.
    virtual void Clear() = 0;
    virtual void Fields(FieldVisitor& visit) = 0;

protected:
    ~RecordSlot() = default;
};

/// A place that holds an array of records.
class ArraySlot {
public:
    virtual const std::type_info& ElementClass() const = 0;
    /// Whether a record of that class may be an element.
    virtual bool Accepts(std::string_view className) const = 0;
    virtual std::size_t Size() const = 0;
    virtual void Clear() = 0;
    virtual void VisitElement(std::size_t index, FieldVisitor& visit) = 0;
    /// Adds an element and visits it. One that is still empty afterwards is dropped, so arrays never hold null.
    virtual void Append(FieldVisitor& visit) = 0;

protected:
    ~ArraySlot() = default;
};

/// Walks the stored fields of a record. A record calls it once for each field; writers and readers implement it.
///
/// A field may be a `bool`, `int`, `float`, enumeration, `std::string`, `std::optional<std::string>`, a record (by
/// value, or in an `optional`, `unique_ptr` or `shared_ptr` when it may be null) or a `std::vector` of records.
class FieldVisitor {
public:
    /// Defined in record.h, which is the header for records to include.
    template <class T>
    void operator()(std::string_view name, T& field);

    /// Announces the next field. Its value is visited only if this returns true.
    virtual bool Member(std::string_view name) = 0;

    virtual void Value(bool& value) = 0;
    virtual void Value(int& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(std::string& value) = 0;
    virtual void Value(std::optional<std::string>& value) = 0;
    virtual void Value(RecordSlot& slot) = 0;
    virtual void Value(ArraySlot& slot) = 0;
    /// An enumeration, whose values lie from `lowest` to `highest`.
    virtual void Choice(int& value, int lowest, int highest) = 0;

protected:
    ~FieldVisitor() = default;
};

}  // namespace vorlis
