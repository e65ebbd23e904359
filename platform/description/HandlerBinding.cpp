#include "platform/description/HandlerBinding.h"

#include "platform/description/ClassName.h"
#include "platform/description/FormError.h"

#include <QMetaMethod>
#include <string>

namespace quenlo {

namespace {

bool IsHandlerNamed(const QMetaMethod& method, const std::string& name) {
    return method.name() == name.c_str() &&
           (method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot);
}

// A non-const reference parameter ("char&") has no meta type of its own; its referred type does.
HandlerParameter ParameterOf(const QMetaMethod& method, int i) {
    const QByteArray name = method.parameterTypeName(i);
    const bool reference = name.endsWith('&') && !name.startsWith("const ");
    QMetaType type = method.parameterMetaType(i);
    if (!type.isValid() && reference)
        type = QMetaType::fromName(name.chopped(1));
    return {type, reference};
}

bool Fits(const QMetaMethod& method, const std::vector<HandlerParameter>& parameters) {
    if (method.parameterCount() != int(parameters.size()))
        return false;
    for (int i = 0; i < method.parameterCount(); ++i) {
        const HandlerParameter actual = ParameterOf(method, i);
        if (actual.Type != parameters[size_t(i)].Type ||
            actual.ByReference != parameters[size_t(i)].ByReference)
            return false;
    }
    return true;
}

} // namespace

int FindHandler(const QObject* handlerOwner, const FormValue& handlerName,
                std::string_view eventName, const std::vector<HandlerParameter>& parameters,
                std::string_view resourceName) {
    const std::string& name = handlerName.Text;
    const std::string event(eventName);
    if (handlerName.ValueKind != FormValue::Kind::Identifier)
        throw EFormDescriptionError(resourceName, handlerName.Place,
                                    "\"" + event + "\" takes the name of a handler method");
    const QMetaObject* actual = handlerOwner->metaObject();
    for (const QMetaObject* cls = actual; cls; cls = cls->superClass()) {
        bool declared = false;
        for (int i = cls->methodOffset(); i < cls->methodCount(); ++i) {
            const QMetaMethod method = cls->method(i);
            if (!IsHandlerNamed(method, name))
                continue;
            if (Fits(method, parameters))
                return i;
            declared = true;
        }
        if (declared)
            throw EFormDescriptionError(resourceName, handlerName.Place,
                                        "handler \"" + name + "\" of " +
                                            std::string(ClassNameOf(cls)) +
                                            " does not take the parameters of \"" + event + "\"");
    }
    throw EFormDescriptionError(resourceName, handlerName.Place,
                                "handler \"" + name + "\" for \"" + event + "\" not found in " +
                                    std::string(ClassNameOf(actual)));
}

} // namespace quenlo
