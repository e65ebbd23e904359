#pragma once

#include "framework/KwToolMainFormStatusBar.h"

// A tool main window with a toolbar panel at the top as well.
class TKwToolMainFormB : public TKwToolMainFormA {
    Q_OBJECT
    Q_PROPERTY(TPanel* pnlToolBar MEMBER pnlToolBar)

public:
    using TKwToolMainFormA::TKwToolMainFormA;

    TPanel* pnlToolBar = nullptr;
};
