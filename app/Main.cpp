#include "app/Main.h"

#include "lookup/ResultListing.h"
#include "lookup/TableLoading.h"
#include "lookup/UnsupportedText.h"
#include "platform/Vcl.h"

TfrmMain* frmMain = nullptr;

const char* const TfrmMain::UnsupportedTextMessage = quenlo::kUnsupportedTextMessage;

namespace {

// Creates the table in its field, then fills it: a load that fails leaves it there, empty.
void LoadTextTable(std::unique_ptr<quenlo::KeyedTextTable>& field, std::string_view name) {
    field = std::make_unique<quenlo::KeyedTextTable>();
    quenlo::LoadInfoTable(*field, name);
}

} // namespace

TfrmMain::TfrmMain(TComponent* AOwner) : TKwToolMainFormB(AOwner) {}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate(TObject* Sender) {
    TKwToolMainForm::FormCreate(Sender);
    LoadTextTable(CountryTable, "Country");
    LoadTextTable(CityTable, "City");
    // Filled aside and kept only when whole: a failed load leaves the table without entries.
    quenlo::MobileSegmentTable mobile;
    quenlo::LoadInfoTable(mobile, "Mobile");
    MobileTable = std::move(mobile);
    LoadTextTable(PostCodeTable, "PostCode");
    LoadTextTable(IDCardTable, "IDCard");
}

void TfrmMain::FormDestroy(TObject* Sender) {
    IDCardTable.reset();
    PostCodeTable.reset();
    MobileTable.Clear();
    CityTable.reset();
    CountryTable.reset();
    TKwToolMainFormB::FormDestroy(Sender);
}

void TfrmMain::txtNumKeyPress(TObject* /*Sender*/, char& Key) {
    if (Key == '\r')
        btnFind->Click();
}

void TfrmMain::btnFindClick(TObject* /*Sender*/) {
    quenlo::FindState state;
    if (txtNum->TextIsGbk())
        state = quenlo::Find(txtNum->Text(), SelectedMode(), Tables());
    else
        state.Message = UnsupportedTextMessage;
    quenlo::ListResults(state, *lstResult->Items());
    // A list box keeps its selection and scroll position through a change of its lines, but a
    // new result starts at the top with no line selected. Both repaint with the new lines, once.
    lstResult->SetItemIndex(-1);
    lstResult->SetTopIndex(0);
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

quenlo::LookupTables TfrmMain::Tables() const {
    return {CountryTable.get(), CityTable.get(), PostCodeTable.get(), IDCardTable.get(),
            &MobileTable};
}
