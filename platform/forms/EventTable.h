#pragma once

#include "platform/forms/HandlerBinding.h"

#include <functional>
#include <span>
#include <string_view>

namespace quenlo {

// One event that descriptions can bind: its name and how to store a bound handler into the
// event member of a component. Bind returns false when `target` is not of the class that has
// the member.
struct EventEntry {
    std::string_view Name;
    bool (*Bind)(QObject* target, QObject* handlerOwner, const FormValue& handlerName,
                 std::string_view eventName, std::string_view resourceName);
};

namespace detail {

template <class Member> struct EventMember;
template <class Class, class... Args> struct EventMember<std::function<void(Args...)> Class::*> {
    using Owner = Class;
    template <auto Pointer>
    static bool Bind(QObject* target, QObject* handlerOwner, const FormValue& handlerName,
                     std::string_view eventName, std::string_view resourceName) {
        auto* object = dynamic_cast<Class*>(target);
        if (!object)
            return false;
        object->*Pointer = BindHandler<Args...>(handlerOwner, handlerName, eventName, resourceName);
        return true;
    }
};

} // namespace detail

// The table entry for an event member, e.g. EventOf<&TControl::OnClick>("OnClick").
template <auto Pointer> constexpr EventEntry EventOf(std::string_view name) {
    return {name, &detail::EventMember<decltype(Pointer)>::template Bind<Pointer>};
}

// The events of the platform's classes.
std::span<const EventEntry> PlatformEvents();

} // namespace quenlo
