#pragma once

#include "base/Stream.h"

#include <functional>
#include <memory>
#include <string_view>

namespace quenlo {

// Opens the "Info" resource `name` as a read-only stream whose bytes the tables read where they
// lie. A missing resource raises the platform's error (EResNotFound). The program passes its
// compiled-in resources; tests pass what they like.
using InfoOpener = std::function<std::unique_ptr<TCustomMemoryStream>(std::string_view name)>;

} // namespace quenlo
