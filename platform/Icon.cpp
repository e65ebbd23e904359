#include "platform/Icon.h"

#include "base/Exceptions.h"
#include "platform/ImageFile.h"
#include "platform/core/Resources.h"

void TIcon::LoadFromResourceName(const AnsiString& name) {
    auto stream = quenlo::OpenResource("Icon", name);
    QImage loaded = ReadImageFile(*stream, "png");
    if (loaded.isNull())
        throw quenlo::Exception("Icon image is not valid");
    image_ = std::move(loaded);
    resourceName_ = name;
    if (OnChange)
        OnChange();
}
