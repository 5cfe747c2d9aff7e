#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace vorlis {

/// Single instances looked up by type. What it owns is destroyed in the reverse order of binding.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Binds an instance that is owned elsewhere.
    template <class T>
    T& Bind(T& instance) {
        bindings.push_back({typeid(T), &instance, nullptr});
        return instance;
    }

    template <class T>
    T& Bind(std::unique_ptr<T> instance) {
        T& bound = *instance;
        bindings.push_back({typeid(T), &bound, std::move(instance)});
        return bound;
    }

    template <class T, class... Args>
    T& BindNew(Args&&... args) {
        return Bind(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// Throws when nothing is bound as `T`.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Get(typeid(T)));
    }

    /// The bound `T`, made from `args` if there is none yet.
    template <class T, class... Args>
    T& GetOrNew(Args&&... args) {
        T* found = Find<T>();
        return found ? *found : BindNew<T>(std::forward<Args>(args)...);
    }

private:
    struct Binding {
        std::type_index type;
        void* instance;
        std::shared_ptr<void> owner;
    };

    void* Find(std::type_index type) const;
    void* Get(std::type_index type) const;

    std::vector<Binding> bindings;
};

/// What outlives the scenes and ends with the engine.
Container& GetRunServices();

/// The one `T` of this run, made when it is first asked for.
template <class T>
T& RunState() {
    return GetRunServices().GetOrNew<T>();
}

}  // namespace vorlis
