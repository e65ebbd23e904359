#include "SkinnedFormFixture.h"

#include "framework/KwFormSkin.h"
#include "platform/graphics/Bitmap.h"
#include "platform/stdctrls/Label.h"

#include <QPainter>

#include <vector>

namespace {

using FramePainting = SkinnedFormTest;

// Where the frame's pieces go for one client size, written out from the worked examples.
struct Piece {
    const TBitmap* Bitmap;
    int SourceX;
    int Width;
    int X;
    int Y;
};

// The expected picture: `base` (for the content panel) with the pieces drawn in order over it.
QImage Compose(QImage base, const std::vector<Piece>& pieces) {
    QPainter painter(&base);
    for (const Piece& p : pieces)
        painter.drawImage(p.X, p.Y, SliceOf(*p.Bitmap, p.SourceX, p.Width));
    return base;
}

int DifferingPixels(const QImage& actual, const QImage& expected) {
    int count = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            count += actual.pixel(x, y) != expected.pixel(x, y);
    return count;
}

enum Glyph { Close, Restore, Maximize, Minimize };

// Worked example, client 524 x 396: 9 middle tiles at x 100 ... 420, the right part at 424;
// glyphs at x 464, 483, 502; 60 side pieces on each side at y 30 ... 384 (right ones at 518);
// bottom row at y 390: corner at 0, 86 edge pieces at x 6 ... 516, corner at 518.
std::vector<Piece> QueryWindowPieces(Glyph maxRestoreGlyph) {
    const TKwSkin& skin = KwSkin();
    const TBitmap* bar = skin.CaptionBarBitmap.get();
    const TBitmap* glyphs = skin.CaptionButtonsBitmap.get();
    const TBitmap* border = skin.BorderBitmap.get();
    std::vector<Piece> pieces{{bar, 0, 100, 0, 0}};
    for (int x = 100; x <= 420; x += 40)
        pieces.push_back({bar, 100, 40, x, 0});
    pieces.push_back({bar, 140, 100, 424, 0});
    pieces.push_back({glyphs, Minimize * 19, 19, 464, 4});
    pieces.push_back({glyphs, maxRestoreGlyph * 19, 19, 483, 4});
    pieces.push_back({glyphs, Close * 19, 19, 502, 4});
    for (int y = 30; y <= 384; y += 6) {
        pieces.push_back({border, 0, 6, 0, y});
        pieces.push_back({border, 18, 6, 518, y});
    }
    pieces.push_back({border, 6, 6, 0, 390});
    for (int x = 6; x <= 516; x += 6)
        pieces.push_back({border, 12, 6, x, 390});
    pieces.push_back({border, 24, 6, 518, 390});
    return pieces;
}

TEST_F(FramePainting, QueryWindowFrameComesFromTheSkinBitmaps) {
    TKwForm* f = CreateForm();
    f->SetCaption(""); // no text over the middle tiles
    const QImage image = Grab(f);
    ASSERT_EQ(image.size(), QSize(524, 396));
    const std::vector<Piece> pieces = QueryWindowPieces(Maximize);
    ASSERT_EQ(pieces.size(), 1 + 9 + 1 + 3 + 2 * 60 + 1 + 86 + 1);
    EXPECT_EQ(DifferingPixels(image, Compose(image, pieces)), 0);
    EXPECT_EQ(image.pixelColor(6, 30), ToQColor(KwSkin().SkinFormColor)) << "content panel";
    EXPECT_EQ(f->MaxRestoreButton->Hint(), Gbk("最大化|将窗口最大化以占满桌面"));
}

TEST_F(FramePainting, MinimumSizePutsTheBottomRowUnderTheCaption) {
    TKwForm* f = CreateForm();
    f->SetCaption(""); // no text over the middle tiles
    f->SetClientWidth(240);
    f->SetClientHeight(36);
    const QImage image = Grab(f);
    ASSERT_EQ(image.size(), QSize(240, 36));
    const TKwSkin& skin = KwSkin();
    const TBitmap* bar = skin.CaptionBarBitmap.get();
    const TBitmap* glyphs = skin.CaptionButtonsBitmap.get();
    const TBitmap* border = skin.BorderBitmap.get();
    // One middle tile fills the span exactly; no side piece; 38 edge pieces, the last at 228.
    std::vector<Piece> pieces{{bar, 0, 100, 0, 0},      {bar, 100, 40, 100, 0},
                              {bar, 140, 100, 140, 0},  {glyphs, 57, 19, 180, 4},
                              {glyphs, 38, 19, 199, 4}, {glyphs, 0, 19, 218, 4},
                              {border, 6, 6, 0, 30}};
    for (int x = 6; x <= 228; x += 6)
        pieces.push_back({border, 12, 6, x, 30});
    pieces.push_back({border, 24, 6, 234, 30});
    EXPECT_EQ(DifferingPixels(image, Compose(image, pieces)), 0);
}

TEST_F(FramePainting, MaximizedWindowShowsTheRestoreGlyph) {
    TKwForm* f = CreateForm();
    f->SetCaption(""); // no text over the middle tiles
    f->SetWindowState(wsMaximized);
    f->SetClientWidth(524); // a hidden window keeps its size; the glyph follows the state
    f->SetClientHeight(396);
    const QImage image = Grab(f);
    EXPECT_EQ(DifferingPixels(image, Compose(image, QueryWindowPieces(Restore))), 0);
    EXPECT_EQ(f->MaxRestoreButton->Hint(), Gbk("还原|将窗口还原到默认大小"));

    f->SetWindowState(wsNormal);
    Grab(f);
    EXPECT_EQ(f->MaxRestoreButton->Hint(), Gbk("最大化|将窗口最大化以占满桌面"));
}

TEST_F(FramePainting, FixedSizeShowsOnlyTheCloseGlyph) {
    TKwForm* f = CreateForm([](TKwForm& form) { form.SetBorderStyle(bsDialog); });
    f->SetCaption("");
    const QImage image = Grab(f);
    std::vector<Piece> pieces = QueryWindowPieces(Maximize);
    std::erase_if(pieces, [](const Piece& p) {
        return p.Bitmap == KwSkin().CaptionButtonsBitmap.get() && p.SourceX != 0;
    });
    EXPECT_EQ(DifferingPixels(image, Compose(image, pieces)), 0);
    EXPECT_EQ(f->MaxRestoreButton->Hint(), "") << "never set";
}

// The bounding box of the pixels where `a` and `b` differ inside `area`.
QRect DifferenceBox(const QImage& a, const QImage& b, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(FramePainting, CaptionTextFollowsTheFormCentred) {
    TKwForm* f = CreateForm();
    f->SetCaption(""); // no text over the middle tiles
    const QImage blank = Grab(f);
    f->SetCaption("Quenlo v1.1.7");
    const QImage titled = Grab(f);
    EXPECT_EQ(f->CaptionLabel->Caption(), "Quenlo v1.1.7");
    const QRect label(100, 4, 324, 16);
    const QRect text = DifferenceBox(blank, titled, QRect(0, 0, 524, 30));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(label.contains(text));
    EXPECT_NEAR(text.center().x(), label.center().x(), 2);
    EXPECT_NEAR(text.center().y(), label.center().y(), 2);
}

} // namespace
