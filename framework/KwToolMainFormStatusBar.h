#pragma once

#include "framework/KwToolMainFormBase.h"
#include "platform/stdctrls/Panel.h"

// A tool main window with a status bar panel at the bottom that shows the status text.
class TKwToolMainFormA : public TKwToolMainForm {
    Q_OBJECT
    Q_PROPERTY(TPanel* pnlStatusBar MEMBER pnlStatusBar)

public:
    using TKwToolMainForm::TKwToolMainForm;

    void SetStatusText(AnsiString Text) override;

    TPanel* pnlStatusBar = nullptr;
};
