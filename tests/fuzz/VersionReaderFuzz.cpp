// The version reader on any bytes as a file: ELF and PE headers, resource directories and the
// version block's node tree are all taken from the input.
#include "platform/core/VersionFields.h"
#include "platform/core/VersionResourceLocator.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

bool Inside(const quenlo::ByteSource& file, const std::optional<quenlo::FileRange>& range) {
    return !range || (range->offset <= file.Size() && range->size <= file.Size() - range->offset);
}

bool IsPart(std::int32_t number) {
    return number >= 0 && number <= 0xFFFF;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const quenlo::MemoryByteSource file(std::as_bytes(std::span(data, size)));
    FuzzCheck(Inside(file, quenlo::FindElfSection(file, quenlo::kVersionSectionName)),
              "an ELF section reaches past the file");
    FuzzCheck(Inside(file, quenlo::FindPeVersionResource(file)),
              "a PE resource reaches past the file");

    const quenlo::VersionFields fields = quenlo::ReadVersionFields(file);
    FuzzCheck(IsPart(fields.Major) && IsPart(fields.Minor) && IsPart(fields.Release) &&
                  IsPart(fields.Build),
              "a version number outside 0..65535");
    for (const std::string* text : {&fields.CompanyName, &fields.FileVersion, &fields.Comments})
        FuzzCheck(text->find('\0') == std::string::npos, "a string holds a zero byte");
    return 0;
}
