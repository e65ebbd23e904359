#include "platform/graphics/Bitmap.h"

#include "base/Exceptions.h"
#include "platform/core/Resources.h"
#include "platform/graphics/ImageFile.h"

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::LoadFromResourceName(const AnsiString& name) {
    auto stream = quenlo::OpenResource("Bitmap", name);
    LoadFromStream(*stream);
    resourceName_ = name;
}

void TBitmap::LoadFromStream(quenlo::TStream& stream) {
    const QImage loaded = ReadImageFile(stream, "bmp");
    if (loaded.isNull())
        throw quenlo::Exception("Bitmap image is not valid");
    fileBits_ = loaded.depth();
    filePaletteSize_ = int(loaded.colorCount());
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
    Changed();
}

void TBitmap::Assign(const TBitmap& source) {
    image_ = source.image_;
    resourceName_ = source.resourceName_;
    fileBits_ = source.fileBits_;
    filePaletteSize_ = source.filePaletteSize_;
    Changed();
}

void TBitmap::SetSize(int width, int height) {
    if (width == Width() && height == Height())
        return;
    QImage resized(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!image_.isNull()) {
        for (int y = 0; y < std::min(height, Height()); ++y)
            std::copy_n(image_.constScanLine(y), std::min(width, Width()) * 4, resized.scanLine(y));
    }
    image_ = resized;
    Changed();
}

TCanvas* TBitmap::Canvas() {
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>(&image_);
    return canvas_.get();
}

TColor TBitmap::BottomLeftColor() const {
    if (image_.isNull())
        return clNone;
    return FromQColor(image_.pixelColor(0, image_.height() - 1));
}

void TBitmap::Changed() {
    if (OnChange)
        OnChange();
}
