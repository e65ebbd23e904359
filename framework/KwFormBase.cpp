#include "framework/KwFormBase.h"

#include "framework/KwFormGeometry.h"
#include "framework/KwFormSkin.h"
#include "platform/Screen.h"
#include "platform/WindowSystem.h"

TKwForm::TKwForm(TComponent* AOwner) : TForm(AOwner) {}

unsigned char TKwForm::ColorDepth() const {
    return static_cast<unsigned char>(WindowSystem().ColorDepth());
}

void TKwForm::CenterOnWorkArea() {
    SetLeft(CenteredStart(Screen->WorkAreaLeft(), Screen->WorkAreaWidth(), Width()));
    SetTop(CenteredStart(Screen->WorkAreaTop(), Screen->WorkAreaHeight(), Height()));
}

void TKwForm::FillWorkArea(int margin) {
    if (WindowState() != wsNormal)
        return;
    const TKwBounds area{Screen->WorkAreaLeft(), Screen->WorkAreaTop(), Screen->WorkAreaWidth(),
                         Screen->WorkAreaHeight()};
    const TKwBounds bounds = InsetBounds(area, margin);
    SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void TKwForm::FormCreate(TObject* /*Sender*/) {
    if (!SkinPreset)
        SkinActive = KwSkin().SkinEnabled;
    if (SkinActive && (FormStyle() == fsMDIChild || FormStyle() == fsMDIForm))
        SkinActive = false;
    if (SkinActive && ColorDepth() < 16)
        SkinActive = false;
    if (!SkinActive)
        return;
    BuildSkinFrame();
}
