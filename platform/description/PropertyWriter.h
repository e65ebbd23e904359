#pragma once

#include "platform/description/EventTypes.h"
#include "platform/description/FormDescription.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace quenlo {

// Integer constants known by name, such as colour identifiers ("clBtnFace") for properties
// whose name ends in "Color". Returns nothing for an unknown name.
using IntegerIdentLookup =
    std::function<std::optional<std::int32_t>(std::string_view propertyName, std::string_view)>;

// What a property write needs besides the property: where it comes from (for messages), the
// object whose methods handle events, the integer identifiers and the event types.
struct FormWriteContext {
    std::string_view ResourceName;
    QObject* HandlerOwner = nullptr;
    IntegerIdentLookup Idents;
    std::span<const EventType> Events;
};

// Sets one described property of `target` through Qt's property system, following a dotted
// path through object properties ("Font.Height" sets Height on the object read from Font).
// Integers, booleans (True/False), GBK strings (std::string or QString properties), enums by key,
// sets of flags by key, string lists (std::vector<std::string> or QStringList properties), and
// events of the context's event types bound by handler name. Throws EFormDescriptionError naming
// the resource and the property's place.
void WriteFormProperty(QObject* target, const FormProperty& property,
                       const FormWriteContext& context);

} // namespace quenlo
