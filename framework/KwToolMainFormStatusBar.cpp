#include "framework/KwToolMainFormStatusBar.h"

void TKwToolMainFormA::SetStatusText(AnsiString Text) {
    pnlStatusBar->SetCaption(Text);
}
