#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace vorlis {

/// An event. Handlers run in the order they were connected, and may connect, disconnect and destroy as they please.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// For a handler whose captures live at least as long as this signal.
    void Connect(Handler handler) { Add(nullptr, std::move(handler)); }

    /// The subscription ends with `subscriber`.
    void Connect(const Referable& subscriber, Handler handler) { Add(&subscriber, std::move(handler)); }

    template <class Subscriber, class Class, class Result, class... Parameters>
    void Connect(Subscriber& subscriber, Result (Class::*method)(Parameters...)) {
        Add(&subscriber, [&subscriber, method](Args... args) { (subscriber.*method)(args...); });
    }

    void Disconnect(const Referable& subscriber) {
        for (const auto& subscription : subscriptions) {
            if (subscription->subscriber == &subscriber) subscription->ended = true;
        }
    }

    void DisconnectAll() {
        for (const auto& subscription : subscriptions) subscription->ended = true;
    }

    bool HasSubscribers() const { return std::ranges::any_of(subscriptions, &Subscription::IsLive); }

    void Emit(Args... args) const {
        const auto current = subscriptions;
        for (const auto& subscription : current) {
            if (subscription->IsLive()) subscription->handler(args...);
        }
    }

private:
    struct Subscription {
        Handler handler;
        Ref<const Referable> subscriber;
        bool hasSubscriber = false;
        bool ended = false;

        bool IsLive() const { return !ended && (!hasSubscriber || subscriber); }
    };

    void Add(const Referable* subscriber, Handler handler) {
        // Sweeping only when the list is about to grow keeps a thousand connections linear.
        if (subscriptions.size() == subscriptions.capacity()) {
            std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->IsLive(); });
        }
        subscriptions.push_back(
            std::make_shared<Subscription>(Subscription{std::move(handler), subscriber, subscriber != nullptr}));
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace vorlis
