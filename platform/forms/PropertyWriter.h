#pragma once

#include "platform/forms/FormDescription.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace quenlo {

// Integer constants known by name, such as colour identifiers ("clBtnFace") for properties
// whose name ends in "Color". Returns nothing for an unknown name.
using IntegerIdentLookup =
    std::function<std::optional<std::int32_t>(std::string_view propertyName, std::string_view)>;

// Sets one described property of `target` through Qt's property system, following a dotted
// path through object properties ("Font.Height" sets Height on the object read from Font).
// Integers, booleans (True/False), GBK strings (std::string or QString properties), enums by key,
// sets of flags by key, and string lists (std::vector<std::string> or QStringList properties).
// Throws EFormDescriptionError naming `resourceName` and the property's place.
void WriteFormProperty(QObject* target, const FormProperty& property, std::string_view resourceName,
                       const IntegerIdentLookup& identLookup);

} // namespace quenlo
