#pragma once

#include "platform/description/FormDescription.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quenlo {

// One parameter of an event signature, as a handler method must declare it.
struct HandlerParameter {
    QMetaType Type;
    bool ByReference = false; // a non-const reference the handler may write through
};

// Finds the method `handlerName` that handles `eventName` on the actual class of `handlerOwner`:
// Q_INVOKABLE methods and slots of the most derived class that declares the name, taking exactly
// `parameters`. Returns its method index; throws EFormDescriptionError when no class declares
// the name or its parameters do not fit.
int FindHandler(const QObject* handlerOwner, const FormValue& handlerName,
                std::string_view eventName, const std::vector<HandlerParameter>& parameters,
                std::string_view resourceName);

template <class Arg> HandlerParameter ParameterOf() {
    using Plain = std::remove_cvref_t<Arg>;
    constexpr bool writable =
        std::is_lvalue_reference_v<Arg> && !std::is_const_v<std::remove_reference_t<Arg>>;
    return {QMetaType::fromType<Plain>(), writable};
}

// The handler as a callable for an event value: calling it invokes the method on `handlerOwner`
// (nothing once the owner is gone). The name is resolved here, once; a call goes straight to the
// method.
template <class... Args>
auto BindHandler(QObject* handlerOwner, const FormValue& handlerName, std::string_view eventName,
                 std::string_view resourceName) {
    const int index =
        FindHandler(handlerOwner, handlerName, eventName, {ParameterOf<Args>()...}, resourceName);
    return [owner = QPointer<QObject>(handlerOwner), index](Args... args) {
        if (!owner)
            return;
        void* argv[] = {nullptr, const_cast<void*>(static_cast<const void*>(&args))...};
        QMetaObject::metacall(owner.data(), QMetaObject::InvokeMetaMethod, index, argv);
    };
}

} // namespace quenlo
