#include "platform/description/FormError.h"

namespace quenlo {

namespace {

std::string Describe(std::string_view resourceName, FormPlace place, std::string_view what) {
    std::string message = "Form description ";
    message += resourceName;
    message += ", line " + std::to_string(place.Line);
    message += ", column " + std::to_string(place.Column);
    message += ": ";
    message += what;
    return message;
}

} // namespace

EFormDescriptionError::EFormDescriptionError(std::string_view resourceName, FormPlace place,
                                             std::string_view what)
    : Exception(Describe(resourceName, place, what)), resourceName_(resourceName), place_(place) {}

} // namespace quenlo
