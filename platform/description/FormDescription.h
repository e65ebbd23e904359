#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quenlo {

// The parsed form of one description resource: a tree of blocks holding properties.
// Everything carries the line and column (1-based, in characters) where it was written, so
// that later stages can say where a problem comes from.

struct FormPlace {
    int Line = 0;
    int Column = 0;
};

struct FormValue {
    enum class Kind { Integer, Identifier, String, Set, StringList };

    Kind ValueKind = Kind::Integer;
    std::int32_t Integer = 0;
    std::string Text;               // identifier, or the string in GBK bytes
    std::vector<std::string> Items; // set members, or list strings in GBK bytes
    FormPlace Place;
};

struct FormProperty {
    std::vector<std::string> Path; // "Font.Height" is {"Font", "Height"}
    FormValue Value;
    FormPlace Place;
};

enum class FormBlockKind { Object, Inherited, Inline };

struct FormBlock {
    FormBlockKind Kind = FormBlockKind::Object;
    std::string Name;
    std::string ClassName;
    std::vector<FormProperty> Properties;
    std::vector<FormBlock> Children;
    FormPlace Place;
};

struct FormDescription {
    std::string ResourceName;
    FormBlock Root;
};

// "Font.Height" for messages.
std::string JoinPath(const std::vector<std::string>& path);

} // namespace quenlo
