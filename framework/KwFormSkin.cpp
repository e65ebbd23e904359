#include "framework/KwFormSkin.h"

#include "base/GbkBytes.h"
#include "base/IntSyntax.h"
#include "framework/StringResource.h"

#include <QCoreApplication>

#include <string_view>

namespace {

// Tag of the skin resources: the skin is used only when setting 1300 holds it.
constexpr std::string_view SkinTag = "6299";

int IntSetting(int id) {
    return quenlo::StrToInt(LoadStr(id));
}

std::unique_ptr<TBitmap> LoadBitmap(const char* name) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromResourceName(name);
    return bitmap;
}

TKwSkin& ModuleSkin() {
    static TKwSkin skin;
    return skin;
}

void ReleaseModuleSkin() {
    ReleaseSkinSettings(ModuleSkin());
}

} // namespace

void LoadSkinSettings(TKwSkin& skin) {
    skin.SkinEnabled = quenlo::SameUpperCased(LoadStr(1300), SkinTag);
    if (!skin.SkinEnabled)
        return;
    skin.CaptionBarBitmap = LoadBitmap("SKINCAPBAR");
    skin.CaptionLeftWidth = IntSetting(1303);
    skin.CaptionRightWidth = IntSetting(1304);
    skin.CaptionMiddleWidth =
        skin.CaptionBarBitmap->Width() - skin.CaptionLeftWidth - skin.CaptionRightWidth;
    skin.CaptionHeight = skin.CaptionBarBitmap->Height();
    skin.CaptionButtonsBitmap = LoadBitmap("SKINCAPBTN");
    skin.CaptionButtonWidth = skin.CaptionButtonsBitmap->Width() / 4;
    skin.CaptionButtonHeight = skin.CaptionButtonsBitmap->Height();
    skin.CaptionTextTop = IntSetting(1305);
    skin.CaptionTextColor = IntSetting(1306);
    skin.BorderBitmap = LoadBitmap("SKINBORDER");
    skin.BorderPieceWidth = skin.BorderBitmap->Width() / 5;
    skin.BorderPieceHeight = skin.BorderBitmap->Height();
    skin.SkinFormColor = IntSetting(1301);
    skin.SkinFontColor = IntSetting(1302);
}

void ReleaseSkinSettings(TKwSkin& skin) {
    skin.CaptionBarBitmap.reset();
    skin.CaptionButtonsBitmap.reset();
    skin.BorderBitmap.reset();
}

const TKwSkin& KwSkin() {
    static bool loaded = false;
    if (!loaded) {
        LoadSkinSettings(ModuleSkin());
        loaded = true;
        qAddPostRoutine(ReleaseModuleSkin);
    }
    return ModuleSkin();
}
