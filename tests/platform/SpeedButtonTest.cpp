#include "base/Stream.h"
#include "platform/Vcl.h"
#include "tests/platform/TestApplication.h"

#include <QBuffer>
#include <QImage>

namespace {

// A 32 x 16 two-glyph bitmap in 8 bits per pixel: magenta background (its bottom-left pixel),
// a red square in the first glyph, a grey one in the second.
void LoadTestGlyph(TBitmap& bitmap) {
    QImage image(32, 16, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 0, 255), qRgb(255, 0, 0), qRgb(128, 128, 128)});
    image.fill(0);
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 12; ++x) {
            image.setPixel(x, y, 1);
            image.setPixel(16 + x, y, 2);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    quenlo::TMemoryStream stream(bytes.toStdString());
    bitmap.LoadFromStream(stream);
}

class SpeedButtonDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 100, 40);
        form->SetColor(clYellow);
        button = new TSpeedButton(form);
        button->SetParent(form);
        button->SetBounds(0, 0, 56, 22);
        button->SetFlat(true);
        button->SetNumGlyphs(2);
        LoadTestGlyph(*button->Glyph());
        form->Show();
    }
    void TearDown() override { form->Free(); }
    QImage Grab() { return form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TForm* form;
    TSpeedButton* button;
    const QRgb yellow = qRgb(255, 255, 0);
};

TEST_F(SpeedButtonDrawing, GlyphBackgroundIsTransparentAndGlyphIsCentred) {
    EXPECT_EQ(button->Glyph()->FileBitsPerPixel(), 8);
    const QImage image = Grab();
    // Glyph alone: 16 wide at x 20, 16 high at y 3.
    EXPECT_EQ(image.pixel(20, 3), yellow);
    EXPECT_EQ(image.pixel(23, 6), yellow);
    EXPECT_EQ(image.pixel(24, 7), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(31, 14), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(32, 15), yellow);
}

TEST_F(SpeedButtonDrawing, GlyphStandsLeftOfTheCaptionCentredTogether) {
    button->SetCaption("\xB2\xE9\xD5\xD2"); // "查找": 24 pixels
    const QImage image = Grab();
    // 16 + 4 + 24 = 44 pixels wide, from x 6.
    EXPECT_EQ(image.pixel(10, 7), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(9, 7), yellow);
    bool captionInk = false;
    for (int x = 26; x < 50; ++x)
        captionInk |= image.pixel(x, 11) != yellow;
    EXPECT_TRUE(captionInk);
}

TEST_F(SpeedButtonDrawing, DisabledButtonShowsTheSecondGlyph) {
    button->SetEnabled(false);
    EXPECT_EQ(Grab().pixel(24, 7), qRgb(128, 128, 128));
}

TEST_F(SpeedButtonDrawing, FlatButtonShowsItsEdgeOnlyWhileThePointerIsOver) {
    EXPECT_EQ(Grab().pixel(0, 0), yellow);
    button->MouseEnter();
    EXPECT_EQ(Grab().pixel(0, 0), ToQColor(clBtnHighlight).rgb());
    EXPECT_EQ(Grab().pixel(55, 21), ToQColor(clBtnShadow).rgb());
    button->MouseLeave();
    EXPECT_EQ(Grab().pixel(0, 0), yellow);
}

} // namespace
