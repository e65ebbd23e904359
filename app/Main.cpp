#include "app/Main.h"

#include "lookup/ResultListing.h"
#include "platform/Vcl.h"
#include "platform/core/Resources.h"
#include "platform/system/Clipboard.h"

TfrmMain* frmMain = nullptr;

namespace {

// 复制 and 复制全部 ("copy", "copy all").
const AnsiString CopyCaption = "\xB8\xB4\xD6\xC6";
const AnsiString CopyAllCaption = "\xB8\xB4\xD6\xC6\xC8\xAB\xB2\xBF";

// A result line as it is copied: without the space that sets it off from the list's edge.
AnsiString CopiedLine(const AnsiString& line) {
    return line.starts_with(' ') ? line.substr(1) : line;
}

} // namespace

TfrmMain::TfrmMain(TComponent* AOwner)
    : TKwToolMainFormB(AOwner), ReferenceTables(quenlo::OpenInfoResource) {}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate(TObject* Sender) {
    TKwToolMainForm::FormCreate(Sender);
    CreateResultMenu();
    using Table = quenlo::TableSet::Table;
    for (const Table table :
         {Table::Country, Table::City, Table::Mobile, Table::PostCode, Table::IDCard})
        ReferenceTables.Load(table);
}

void TfrmMain::FormDestroy(TObject* Sender) {
    ReferenceTables.Clear();
    TKwToolMainFormB::FormDestroy(Sender);
}

void TfrmMain::txtNumKeyPress(TObject* /*Sender*/, char& Key) {
    if (Key == '\r')
        btnFind->Click();
}

void TfrmMain::btnFindClick(TObject* /*Sender*/) {
    AnsiString text;
    const quenlo::FindState state =
        txtNum->GbkText(text) ? quenlo::Find(text, SelectedMode(), ReferenceTables.Tables())
                              : quenlo::UnsupportedTextState();
    quenlo::ListResults(state, *lstResult->Items());
    // A list box keeps its selection and scroll position through a change of its lines, but a
    // new result starts at the top with no line selected. Both repaint with the new lines, once.
    lstResult->SetItemIndex(-1);
    lstResult->SetTopIndex(0);
}

void TfrmMain::CreateResultMenu() {
    pmResult = new TPopupMenu(this);
    pmResult->SetName("pmResult");
    pmResult->Add(
        CopyCaption, [this](TObject* sender) { miCopyClick(sender); }, QKeySequence::Copy);
    pmResult->Add(CopyAllCaption, [this](TObject* sender) { miCopyAllClick(sender); });
    lstResult->PopupMenu = pmResult;
}

void TfrmMain::miCopyClick(TObject* /*Sender*/) {
    const int index = lstResult->ItemIndex();
    if (index >= 0)
        SetClipboardText(CopiedLine(lstResult->Items()->Strings(index)));
}

void TfrmMain::miCopyAllClick(TObject* /*Sender*/) {
    AnsiString text;
    for (const AnsiString& line : lstResult->Items()->Lines())
        text += CopiedLine(line) + "\n";
    SetClipboardText(text);
}

std::optional<quenlo::LookupMode> TfrmMain::SelectedMode() const {
    using quenlo::LookupMode;
    if (rbMobile->Checked())
        return LookupMode::Mobile;
    if (rbCity->Checked())
        return LookupMode::City;
    if (rbCountry->Checked())
        return LookupMode::Country;
    if (rbPostCode->Checked())
        return LookupMode::PostCode;
    if (rbIDCard->Checked())
        return LookupMode::IDCard;
    return std::nullopt;
}
