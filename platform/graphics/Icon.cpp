#include "platform/graphics/Icon.h"

#include "base/Exceptions.h"
#include "platform/core/Resources.h"
#include "platform/graphics/ImageFile.h"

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
