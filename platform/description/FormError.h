#pragma once

#include "base/Exceptions.h"
#include "platform/description/FormDescription.h"

#include <string>
#include <string_view>

namespace quenlo {

// A form description that cannot be read or applied. The message names the resource, the line
// and the column, then what went wrong:
//   Form description TKwForm, line 3, column 9: expected "=" after "Left"
class EFormDescriptionError : public Exception {
public:
    EFormDescriptionError(std::string_view resourceName, FormPlace place, std::string_view what);

    const std::string& ResourceName() const { return resourceName_; }
    FormPlace Place() const { return place_; }

private:
    std::string resourceName_;
    FormPlace place_;
};

} // namespace quenlo
