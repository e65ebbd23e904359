#pragma once

#include "platform/description/HandlerBinding.h"

#include <QVariant>
#include <span>
#include <string_view>

namespace quenlo {

// An event type that descriptions can bind (the type of an event property such as OnClick):
// Bind resolves the handler and returns the event value to write into the property.
struct EventType {
    QMetaType Type;
    QVariant (*Bind)(QObject* handlerOwner, const FormValue& handlerName,
                     std::string_view eventName, std::string_view resourceName);
};

namespace detail {

template <class Event> struct EventSignature;
template <template <class> class Event, class... Args> struct EventSignature<Event<void(Args...)>> {
    static QVariant Bind(QObject* handlerOwner, const FormValue& handlerName,
                         std::string_view eventName, std::string_view resourceName) {
        return QVariant::fromValue(Event<void(Args...)>(
            BindHandler<Args...>(handlerOwner, handlerName, eventName, resourceName)));
    }
};

} // namespace detail

// The entry for an event type whose values are made from a std::function<void(Args...)>, such as
// TNotifyEvent.
template <class Event> EventType EventTypeOf() {
    return {QMetaType::fromType<Event>(), &detail::EventSignature<Event>::Bind};
}

} // namespace quenlo
