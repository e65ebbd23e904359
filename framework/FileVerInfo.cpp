#include "framework/FileVerInfo.h"

#include "platform/core/Gbk.h"

TFileVerInfo::TFileVerInfo(const std::string& FileName)
    : quenlo::VersionFields(
          quenlo::ReadVersionFields(quenlo::FileByteSource(quenlo::GbkToUnicode(FileName)))) {}
