#include "framework/KwToolMainFormBase.h"

void TKwToolMainForm::FormCreate(TObject* Sender) {
    TKwMainForm::FormCreate(Sender);
    CenterOnWorkArea();
}
