#include "platform/Icon.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Resources.h"

void TIcon::LoadFromResourceName(const AnsiString& name) {
    auto stream = quenlo::OpenResource("Icon", name);
    std::string bytes(std::size_t(stream->Size() - stream->Position()), '\0');
    stream->ReadBuffer(bytes.data(), std::int64_t(bytes.size()));
    QImage loaded;
    if (!loaded.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size())))
        throw quenlo::Exception("Icon image is not valid");
    image_ = std::move(loaded);
    resourceName_ = name;
    if (OnChange)
        OnChange();
}
