#pragma once

#include "lookup/PhoneOverlay.h"

#include <optional>
#include <string>
#include <variant>

namespace quenlo {

// Where the phone overlay comes from: `given` (--overlay=FILE), else
// $XDG_DATA_HOME/quenlo/overlay.tsv ($HOME/.local/share without XDG_DATA_HOME) where that file
// exists; nothing when there is none.
std::optional<std::string> OverlayFilePath(const std::string& given);

// The overlay in the file at `path`, or why it cannot be read, one line for standard error:
// "FILE: line 3: the kind is neither mobile nor landline".
std::variant<PhoneOverlay, std::string> ReadOverlayFile(const std::string& path);

} // namespace quenlo
