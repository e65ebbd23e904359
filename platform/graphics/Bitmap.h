#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/system/Types.h"

#include <QImage>
#include <QObject>

#include <memory>

namespace quenlo {
class TStream;
}

// A device-independent bitmap. Loaded images are kept as 32-bit pixels for fast copying; the
// depth and palette size of the file are remembered.
class TBitmap : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    // Writing loads the bitmap resource of that name (descriptions: Glyph.ResourceName = 'X').
    Q_PROPERTY(AnsiString ResourceName READ ResourceName WRITE LoadFromResourceName)

public:
    TBitmap();
    ~TBitmap() override;

    // Loads the resource of type "Bitmap" with that name; raises EResNotFound when it is missing
    // or is no bitmap.
    void LoadFromResourceName(const AnsiString& name);
    void LoadFromStream(quenlo::TStream& stream);
    void Assign(const TBitmap& source);
    const AnsiString& ResourceName() const { return resourceName_; }

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    void SetSize(int width, int height);
    bool Empty() const { return image_.isNull(); }

    // Bits per pixel and palette entries of the loaded file (0 for a bitmap made in code).
    int FileBitsPerPixel() const { return fileBits_; }
    int FilePaletteSize() const { return filePaletteSize_; }

    TCanvas* Canvas();
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    // The colour of the bottom-left pixel, which glyphs draw transparent.
    TColor BottomLeftColor() const;

    // Called after the picture changed.
    std::function<void()> OnChange;

private:
    void Changed();

    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
    AnsiString resourceName_;
    int fileBits_ = 0;
    int filePaletteSize_ = 0;
};
