#pragma once

#include <concepts>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/records/enum_names.h"
#include "core/records/field_visitor.h"

namespace vorlis {

/// The root of a family of stored classes that stand in for one another, such as part records or node records.
/// Derive through `RecordClass`. A record that has no subclasses needs no base at all, only its `Fields`.
class Record {
public:
    virtual ~Record() = default;

    /// Lists the stored fields, those of the base class first.
    virtual void Fields(FieldVisitor& /*visit*/) {}

    /// A copy of the same class, with the fields that are not stored as well. See `CloneRecord`.
    virtual std::unique_ptr<Record> Clone() const = 0;

protected:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
};

using RecordFactory = std::unique_ptr<Record> (*)();

/// Lets files name the class. Always returns true, so that it can initialise a constant.
bool RegisterRecordClass(const std::type_info& type, RecordFactory factory);

/// A new record of the registered class of that name, or null.
std::unique_ptr<Record> CreateRecord(std::string_view className);

/// The name that files use for a class: its own, without the namespace, and "Outer+Inner" for a nested one.
const std::string& RecordClassName(const std::type_info& type);

/// Declares `Self` as a stored class below `Base`, which makes it known to the reader and lets it be cloned:
///
///     struct FuelTankNodeData : RecordClass<FuelTankNodeData, NodeData> {
///         float leakageIndicatorThreshold = 0;
///
///         void Fields(FieldVisitor& visit) override {
///             NodeData::Fields(visit);
///             visit("leakageIndicatorThreshold", leakageIndicatorThreshold);
///         }
///     };
template <class Self, class Base = Record>
class RecordClass : public Base {
public:
    std::unique_ptr<Record> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }

private:
    static std::unique_ptr<Record> Create() { return std::make_unique<Self>(); }
    static bool Register() { return RegisterRecordClass(typeid(Self), &Create); }

    static inline const bool registered = Register();

    // Taking the address makes every file that sees `Self` register it, even if nothing there ever constructs one.
    static_assert(std::integral_constant<const bool*, &registered>::value == &registered);
};

/// A copy of the record that keeps its actual class.
template <std::derived_from<Record> T>
std::unique_ptr<T> CloneRecord(const T& record) {
    return std::unique_ptr<T>(static_cast<T*>(record.Clone().release()));
}

/// The slot of a record held by value.
template <class T>
class FieldSlot final : public RecordSlot {
public:
    explicit FieldSlot(T& field) : field(field) {}

    const std::type_info& DeclaredClass() const override { return typeid(T); }
    const std::type_info* HeldClass() const override { return &typeid(field); }
    void Clear() override {}
    void Fields(FieldVisitor& visit) override { field.Fields(visit); }

    bool Create(std::string_view className) override {
        if (className != RecordClassName(typeid(T))) return false;
        field = T();
        return true;
    }

private:
    T& field;
};

/// An `optional`, `unique_ptr` or `shared_ptr` of a record.
template <class Holder>
concept HoldsRecord = requires(Holder& holder, FieldVisitor& visit) {
    holder->Fields(visit);
    holder.reset();
};

/// The slot of a record that may be absent and, behind a pointer, may be of a derived class.
template <HoldsRecord Holder>
class FieldSlot<Holder> final : public RecordSlot {
public:
    explicit FieldSlot(Holder& holder) : holder(holder) {}

    const std::type_info& DeclaredClass() const override { return typeid(T); }
    void Clear() override { holder.reset(); }
    void Fields(FieldVisitor& visit) override { holder->Fields(visit); }

    const std::type_info* HeldClass() const override {
        if (!holder) return nullptr;
        const T& record = *holder;
        return &typeid(record);
    }

    bool Create(std::string_view className) override {
        if constexpr (std::derived_from<T, Record> && !isOptional) {
            std::unique_ptr<Record> record = CreateRecord(className);
            if (!dynamic_cast<T*>(record.get())) return false;
            holder.reset(static_cast<T*>(record.release()));
        } else {
            if (className != RecordClassName(typeid(T))) return false;
            if constexpr (isOptional) {
                holder = T();
            } else {
                holder = std::make_unique<T>();
            }
        }
        return true;
    }

private:
    using T = std::remove_reference_t<decltype(*std::declval<Holder&>())>;
    static constexpr bool isOptional = std::is_same_v<Holder, std::optional<T>>;

    Holder& holder;
};

/// The slot of an array of records.
template <class Element>
class FieldSlot<std::vector<Element>> final : public ArraySlot {
public:
    explicit FieldSlot(std::vector<Element>& elements) : elements(elements) {}

    std::size_t Size() const override { return elements.size(); }
    void Clear() override { elements.clear(); }

    const std::type_info& ElementClass() const override {
        Element sample{};
        return FieldSlot<Element>(sample).DeclaredClass();
    }

    bool Accepts(std::string_view className) const override {
        Element sample{};
        return FieldSlot<Element>(sample).Create(className);
    }

    void VisitElement(std::size_t index, FieldVisitor& visit) override {
        FieldSlot<Element> slot(elements[index]);
        visit.Value(slot);
    }

    void Append(FieldVisitor& visit) override {
        FieldSlot<Element> slot(elements.emplace_back());
        visit.Value(slot);
        if (!slot.HeldClass()) elements.pop_back();
    }

private:
    std::vector<Element>& elements;
};

template <class T>
void FieldVisitor::operator()(std::string_view name, T& field) {
    if (!Member(name)) return;
    if constexpr (std::is_enum_v<T>) {
        int value = static_cast<int>(field);
        if constexpr (NamedEnum<T>) {
            Choice(value, 0, static_cast<int>(EnumNames(T{}).size()) - 1);
        } else {
            using Limits = std::numeric_limits<std::underlying_type_t<T>>;
            Choice(value, Limits::min(), Limits::max());
        }
        // Writers visit constant records, which must not be assigned to.
        if (value != static_cast<int>(field)) field = static_cast<T>(value);
    } else if constexpr (requires { this->Value(field); }) {
        Value(field);
    } else {
        FieldSlot<T> slot(field);
        Value(slot);
    }
}

}  // namespace vorlis
