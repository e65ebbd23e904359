#pragma once

#include "framework/KwAuthor.h"
#include "framework/KwToolMainFormToolBar.h"
#include "lookup/FindCommand.h"
#include "lookup/TableSet.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/SpeedButton.h"
#include "platform/system/PopupMenu.h"

#include <optional>

// The query window: an edit box, five radio buttons choosing the kind of lookup, a Find button
// and the result list, on a tool main window. It owns the five reference tables, loaded when
// the window is created, and runs the Find command on them.
class TfrmMain : public TKwToolMainFormB {
    Q_OBJECT
    // Components of the window's description, stored here by name as they are created.
    Q_PROPERTY(TEdit* txtNum MEMBER txtNum)
    Q_PROPERTY(TRadioButton* rbMobile MEMBER rbMobile)
    Q_PROPERTY(TRadioButton* rbCity MEMBER rbCity)
    Q_PROPERTY(TRadioButton* rbCountry MEMBER rbCountry)
    Q_PROPERTY(TSpeedButton* btnFind MEMBER btnFind)
    Q_PROPERTY(TListBox* lstResult MEMBER lstResult)
    Q_PROPERTY(TKwAuthorFrame* Author MEMBER Author)
    Q_PROPERTY(TRadioButton* rbIDCard MEMBER rbIDCard)
    Q_PROPERTY(TRadioButton* rbPostCode MEMBER rbPostCode)

public:
    explicit TfrmMain(TComponent* AOwner);
    ~TfrmMain() override;

    TEdit* txtNum = nullptr;
    TRadioButton* rbMobile = nullptr;
    TRadioButton* rbCity = nullptr;
    TRadioButton* rbCountry = nullptr;
    TSpeedButton* btnFind = nullptr;
    TListBox* lstResult = nullptr;
    TKwAuthorFrame* Author = nullptr;
    TRadioButton* rbIDCard = nullptr;
    TRadioButton* rbPostCode = nullptr;

    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void FormDestroy(TObject* Sender);
    Q_INVOKABLE void txtNumKeyPress(TObject* Sender, char& Key);
    Q_INVOKABLE void btnFindClick(TObject* Sender);
    // The result list's menu: the selected line, or all lines, to the clipboard.
    Q_INVOKABLE void miCopyClick(TObject* Sender);
    Q_INVOKABLE void miCopyAllClick(TObject* Sender);

    // The result list's menu, made by FormCreate.
    TPopupMenu* pmResult = nullptr;

private:
    void CreateResultMenu();
    std::optional<quenlo::LookupMode> SelectedMode() const;

    quenlo::TableSet ReferenceTables;
};

extern TfrmMain* frmMain;
