#pragma once

#include <cstdint>
#include <string>

// The version information of an executable file, read once by the constructor. Numbers are the
// fixed file version's four parts; strings are GBK text from the string table of the file's first
// translation. What cannot be read stays 0 or empty; nothing is reported.
class TFileVerInfo {
public:
    // `FileName` is the file's path as GBK text.
    explicit TFileVerInfo(const std::string& FileName);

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
