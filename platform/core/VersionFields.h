#pragma once

#include "platform/core/ByteSource.h"

#include <cstdint>
#include <string>

namespace quenlo {

// What the program shows of a file's version information: the fixed file version's four parts
// and ten GBK strings from the string table of the file's first translation. What cannot be
// read stays 0 or empty.
struct VersionFields {
    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t Release = 0;
    std::int32_t Build = 0;
    std::string CompanyName;
    std::string ProductName;
    std::string ProductVersion;
    std::string FileVersion;
    std::string FileDescription;
    std::string InternalName;
    std::string OriginalFilename;
    std::string LegalCopyright;
    std::string LegalTrademarks;
    std::string Comments;
};

// Reads the fields through the version library's calls: the information's size, the
// information itself into a zero-filled buffer of that size, then one query for the fixed file
// information, one for the translations and one per string.
VersionFields ReadVersionFields(const ByteSource& file);

} // namespace quenlo
