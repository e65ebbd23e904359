#include "platform/Vcl.h"
#include "platform/core/Gbk.h"
#include "tests/doubles/PaintCounter.h"
#include "tests/platform/TestApplication.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>

namespace {

AnsiString Gbk(const char* utf8) {
    AnsiString gbk;
    quenlo::UnicodeToGbk(QString::fromUtf8(utf8), gbk);
    return gbk;
}

// The horizontal and vertical extent of the pixels in `band` that differ from `background`.
struct Ink {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};
Ink InkIn(const QImage& image, QRect band, QRgb background) {
    Ink ink;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (image.pixel(x, y) == background)
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

class ListBoxDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 220, 120);
        list = new TListBox(form);
        list->SetParent(form);
        list->SetBorderStyle(bsNone);
        list->SetBounds(0, 0, 200, 100);
        list->SetStyle(lbOwnerDrawFixed);
        list->SetItemHeight(16);
        list->Font()->SetHeight(-15);
        for (const char* line : {"", "a&b", "\xE5\x8C\x97", "x"})
            list->Items()->Add(Gbk(line));
        form->Show();
    }
    void TearDown() override { form->Free(); }
    QImage Grab() { return list->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TForm* form;
    TListBox* list;
    const QRgb window = ToQColor(clWindow).rgb();
};

TEST_F(ListBoxDrawing, EmptyLineIsAFilledBandAndTextStartsTwoPixelsInWithAmpersandShown) {
    const QImage image = Grab();
    const Ink empty = InkIn(image, QRect(0, 0, 200, 16), window);
    EXPECT_EQ(empty.right, -1) << "an empty line is only background";

    const Ink line = InkIn(image, QRect(0, 16, 200, 16), window);
    const QFontMetrics metrics(list->Font()->ToQFont());
    EXPECT_GE(line.left, 2);
    EXPECT_LE(line.left, 3);
    // "&" is drawn as a character: the ink reaches into the third glyph.
    EXPECT_GT(line.right, 2 + metrics.horizontalAdvance("a&"));
}

TEST_F(ListBoxDrawing, TextIsVerticallyCentredInItsBand) {
    const Ink ink = InkIn(Grab(), QRect(0, 32, 200, 16), window);
    ASSERT_GE(ink.bottom, 0);
    const int above = ink.top - 32;
    const int below = 47 - ink.bottom;
    EXPECT_LE(std::abs(above - below), 2) << above << " above, " << below << " below";
}

TEST_F(ListBoxDrawing, SelectedLineHasHighlightColoursAndFocusedLineAFocusRectangle) {
    list->SetItemIndex(3);
    QApplication::setActiveWindow(form->Widget());
    list->SetFocus();
    QImage image = Grab();
    const QRgb highlight = ToQColor(clHighlight).rgb();
    EXPECT_EQ(image.pixel(150, 56), highlight);
    // The text's ink is in the highlight-text colour (white, antialiased), not the text colour.
    bool textInHighlightColour = false;
    for (int y = 49; y < 63; ++y) {
        for (int x = 1; x < 20; ++x)
            textInHighlightColour |= qRed(image.pixel(x, y)) > 0xC0;
    }
    EXPECT_TRUE(textInHighlightColour);
    ASSERT_TRUE(list->Focused());
    {
        // The dotted outline inverts the band's corner pixel.
        EXPECT_NE(image.pixel(0, 48), highlight);
        EXPECT_EQ(image.pixel(1, 48), highlight);
    }
}

TEST_F(ListBoxDrawing, AnUpdatePaintsOnce) {
    RunUntilIdle();
    const PaintCounter paints(list->Widget());
    {
        quenlo::LineSinkUpdate update(*list->Items());
        list->Items()->Clear();
        for (int i = 0; i < 100; ++i)
            list->Items()->Add("line");
        RunUntilIdle();
        EXPECT_EQ(paints.Count(), 0);
    }
    RunUntilIdle();
    EXPECT_EQ(paints.Count(), 1);
    EXPECT_EQ(list->Items()->Count(), 100);
}

} // namespace
