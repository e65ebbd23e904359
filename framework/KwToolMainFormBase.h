#pragma once

#include "framework/KwMainFormBase.h"

// A main window that opens centred on the desktop work area.
class TKwToolMainForm : public TKwMainForm {
    Q_OBJECT

public:
    using TKwMainForm::TKwMainForm;

    // The main-window base's creation, then centring with the size the window has by then.
    Q_INVOKABLE void FormCreate(TObject* Sender);
};
