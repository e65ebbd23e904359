#pragma once

#include "platform/description/FormDescription.h"

#include <string_view>

namespace quenlo {

// Reads one description (UTF-8 text) into its tree; pure, creates nothing. The grammar:
//
//   description := block
//   block       := ("object" | "inherited" | "inline") Name ":" ClassName item* "end"
//   item        := block | property
//   property    := Name ("." Name)* "=" value
//   value       := integer | identifier | 'string' | "[" [identifier ("," identifier)*] "]"
//                | "(" 'string'* ")"
//
// Keywords ignore letter case. Throws EFormDescriptionError naming `resourceName`, the line and
// the column of the first problem.
FormDescription ParseFormDescription(std::string_view text, std::string_view resourceName);

} // namespace quenlo
