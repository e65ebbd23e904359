#include "base/Exceptions.h"

namespace quenlo {

EResNotFound::EResNotFound(std::string_view name)
    : Exception("Resource " + std::string(name) + " not found") {}

EReadError::EReadError() : Exception("Stream read error") {}

EListError::EListError(int index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}

EConvertError::EConvertError(std::string_view text)
    : Exception("'" + std::string(text) + "' is not a valid integer value") {}

} // namespace quenlo
