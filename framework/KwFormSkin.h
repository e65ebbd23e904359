#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Colors.h"

#include <memory>

// The skin of the framework's window frame: seven settings from the string resources 1300-1306
// and the three bitmaps SKINCAPBAR, SKINCAPBTN and SKINBORDER. When the skin is disabled no
// bitmap exists and every metric is 0.
struct TKwSkin {
    bool SkinEnabled = false;
    std::unique_ptr<TBitmap> CaptionBarBitmap;
    int CaptionLeftWidth = 0;
    int CaptionRightWidth = 0;
    int CaptionMiddleWidth = 0;
    int CaptionHeight = 0;
    std::unique_ptr<TBitmap> CaptionButtonsBitmap;
    int CaptionButtonWidth = 0;
    int CaptionButtonHeight = 0;
    int CaptionTextTop = 0;
    TColor CaptionTextColor = 0;
    std::unique_ptr<TBitmap> BorderBitmap;
    int BorderPieceWidth = 0;
    int BorderPieceHeight = 0;
    TColor SkinFormColor = 0;
    TColor SkinFontColor = 0;
};

// Fills `skin` from the program's resources. Setting 1300 decides whether the skin is used; once
// it is, a setting that is not an integer or a missing bitmap raises the platform's error.
void LoadSkinSettings(TKwSkin& skin);

// Frees the bitmaps, in the order caption bar, caption buttons, border.
void ReleaseSkinSettings(TKwSkin& skin);

// The program's skin, shared read-only by every TKwForm. The first call loads it; it is released
// when the application object ends.
const TKwSkin& KwSkin();
