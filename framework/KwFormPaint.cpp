// TKwForm: painting the skinned frame straight from the module's skin bitmaps.

#include "framework/KwFormBase.h"

#include "framework/KwFormSkin.h"
#include "framework/KwFormTexts.h"
#include "platform/stdctrls/Label.h"

namespace {

constexpr int GlyphTop = 4;
constexpr int GlyphRightGap = 3;

// Glyphs of the caption buttons bitmap, left to right.
enum TCaptionGlyph { cgClose, cgRestore, cgMaximize, cgMinimize };

// Border bitmap pieces, left to right.
enum TBorderPiece { bpLeft, bpBottomLeft, bpBottom, bpRight, bpBottomRight };

} // namespace

// Draws, in this order (later pieces cover earlier ones):
//
//     +--------+----+----+- ... -+----------[_][□][X]+   caption bar: left part, middle tiles,
//     |                                              |   right part flush right, then glyphs
//     L                                              R   side pieces down to the bottom row
//     L                                              R
//     +--b---b---b---b--- ... ---b---b---b---b---b---+   corners and the bottom edge
//
// Every count is a ceiling: the last tile may reach under the next part, which then covers it.
void TKwForm::FormPaint(TObject* /*Sender*/) {
    if (!SkinActive)
        return;
    const TKwSkin& skin = KwSkin();
    const int cw = ClientWidth();
    const int ch = ClientHeight();
    Canvas()->Rectangle(0, 0, cw, ch);
    PaintCaptionBar(skin, cw);
    CaptionLabel->SetCaption(Caption());
    PaintCaptionGlyphs(skin, cw);
    PaintBorders(skin, cw, ch);
}

void TKwForm::PaintCaptionBar(const TKwSkin& skin, int cw) {
    TBitmap* bar = skin.CaptionBarBitmap.get();
    const int left = skin.CaptionLeftWidth;
    const int middle = skin.CaptionMiddleWidth;
    const int right = skin.CaptionRightWidth;
    DrawSlice(bar, 0, left, 0, 0);
    const int tiles = (cw - left - right + middle - 1) / middle;
    for (int i = 0; i < tiles; ++i)
        DrawSlice(bar, left, middle, left + i * middle, 0);
    DrawSlice(bar, left + middle, right, cw - right, 0);
}

void TKwForm::PaintCaptionGlyphs(const TKwSkin& skin, int cw) {
    TBitmap* glyphs = skin.CaptionButtonsBitmap.get();
    const int bw = skin.CaptionButtonWidth;
    const auto drawGlyph = [&](TCaptionGlyph glyph, int index) {
        DrawSlice(glyphs, glyph * bw, bw, cw - index * bw - GlyphRightGap, GlyphTop);
    };
    if (!FixedSize) {
        drawGlyph(cgMinimize, 3);
        if (WindowState() == wsNormal) {
            drawGlyph(cgMaximize, 2);
            MaxRestoreButton->SetHint(KwFormTexts().MaximizeHint);
        } else {
            drawGlyph(cgRestore, 2);
            MaxRestoreButton->SetHint(KwFormTexts().RestoreHint);
        }
    }
    drawGlyph(cgClose, 1);
}

void TKwForm::PaintBorders(const TKwSkin& skin, int cw, int ch) {
    TBitmap* border = skin.BorderBitmap.get();
    const int pw = skin.BorderPieceWidth;
    const int ph = skin.BorderPieceHeight;
    const int sidePieces = (ch - skin.CaptionHeight - 1) / ph;
    for (int i = 0; i < sidePieces; ++i) {
        const int y = skin.CaptionHeight + i * ph;
        DrawSlice(border, bpLeft * pw, pw, 0, y);
        DrawSlice(border, bpRight * pw, pw, cw - pw, y);
    }
    DrawSlice(border, bpBottomLeft * pw, pw, 0, ch - ph);
    const int bottomPieces = (cw - pw - 1) / pw;
    for (int i = 0; i < bottomPieces; ++i)
        DrawSlice(border, bpBottom * pw, pw, (i + 1) * pw, ch - ph);
    DrawSlice(border, bpBottomRight * pw, pw, cw - pw, ch - ph);
}

// Copies the full-height slice [sourceX, sourceX + width) of `bitmap` to (x, y) on the form.
void TKwForm::DrawSlice(TBitmap* bitmap, int sourceX, int width, int x, int y) {
    const int height = bitmap->Height();
    Canvas()->CopyRect(Bounds(x, y, width, height), bitmap->Canvas(),
                       Bounds(sourceX, 0, width, height));
}

void TKwForm::FormResize(TObject* /*Sender*/) {
    if (SkinActive)
        Repaint();
}
