#include "framework/KwFormBase.h"

#include "framework/KwFormGeometry.h"
#include "framework/KwFormSkin.h"
#include "platform/system/Screen.h"
#include "platform/system/WindowSystem.h"

bool FrameSuits(TFormStyle style, int colorDepth) {
    return style != fsMDIChild && style != fsMDIForm && colorDepth >= 16;
}

TKwForm::TKwForm(TComponent* AOwner) : TForm(AOwner) {
    KwSkin();
}

void TKwForm::FormCreate(TObject*) {
    if (!SkinPreset)
        SkinActive = KwSkin().SkinEnabled;
    SkinActive = SkinActive && FrameSuits(FormStyle(), ColorDepth());
    if (SkinActive)
        BuildSkinFrame();
}

std::uint8_t TKwForm::ColorDepth() const {
    return static_cast<std::uint8_t>(WindowSystem().ColorDepth());
}

void TKwForm::CenterOnWorkArea() {
    SetLeft(CenteredStart(Screen->WorkAreaLeft(), Screen->WorkAreaWidth(), Width()));
    SetTop(CenteredStart(Screen->WorkAreaTop(), Screen->WorkAreaHeight(), Height()));
}

void TKwForm::FillWorkArea(int Margin) {
    if (WindowState() != wsNormal)
        return;
    const TRect bounds = InsetRect(Screen->WorkAreaRect(), Margin);
    SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}
