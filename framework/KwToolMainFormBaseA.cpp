#include "framework/KwToolMainFormBaseA.h"

void TKwToolMainFormA::SetStatusText(AnsiString Text) {
    pnlStatusBar->SetCaption(Text);
}
