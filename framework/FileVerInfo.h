#pragma once

#include "platform/core/VersionFields.h"

#include <string>

// The version information of an executable file, read once by the constructor: the fourteen
// fields of quenlo::VersionFields, Major to Comments. What cannot be read stays 0 or empty;
// nothing is reported.
class TFileVerInfo : public quenlo::VersionFields {
public:
    // `FileName` is the file's path as GBK text.
    explicit TFileVerInfo(const std::string& FileName);
};
