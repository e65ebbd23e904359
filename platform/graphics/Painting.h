#pragma once

// Drawing shared by the controls: bevels and captions.

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/system/Types.h"

#include <QString>

// Draws a bevel of `width` pixels along the edges of `rect` and moves `rect` inside it;
// bvNone draws nothing and leaves `rect` as it is.
void DrawBevel(TCanvas& canvas, TRect& rect, TBevelCut cut, int width);
// The single border of edit and list boxes, two pixels wide along the edges of `rect`: a
// lowered bevel, and inside it a dark-shadow and light frame. Moves `rect` inside it.
void DrawSingleBorder(TCanvas& canvas, TRect& rect);
// A raised (or sunken) edge one pixel wide: light top-left, dark bottom-right.
void DrawEdge(TCanvas& canvas, const TRect& rect, bool raised);

// A caption as it shows with accelerators: "&x" shows x (underlined), "&&" shows "&", and a "&"
// at the end shows nothing, as Qt draws mnemonics.
QString WithoutAccelerators(const QString& caption);

// One line of text inside `rect`, aligned and laid out, clipped to `rect`. With `accelerators`
// "&x" underlines x and "&&" shows "&"; otherwise "&" is an ordinary character.
void DrawCaption(TCanvas& canvas, const TRect& rect, const AnsiString& caption, const TFont& font,
                 TAlignment alignment, TTextLayout layout, bool enabled, bool accelerators);
