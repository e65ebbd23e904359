// The form-description parser on any text: it either gives a tree or an error that says where.
#include "platform/description/FormError.h"
#include "platform/description/FormParser.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const quenlo::FormDescription description = quenlo::ParseFormDescription(text, "Fuzz");
        FuzzCheck(description.Root.Place.Line >= 1, "a block without its place");
    } catch (const quenlo::EFormDescriptionError& error) {
        FuzzCheck(error.Place().Line >= 1 && error.Place().Column >= 1,
                  "an error without its place");
        FuzzCheck(error.ResourceName() == "Fuzz", "an error without the resource name");
    }
    return 0;
}
