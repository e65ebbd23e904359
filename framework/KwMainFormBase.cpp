#include "framework/KwMainFormBase.h"

#include "platform/Application.h"

#include <string>

namespace {

// "就绪." in GBK: the status text when the pointer rests on nothing with a hint.
const AnsiString ReadyText = "\xBE\xCD\xD0\xF7.";

} // namespace

AnsiString VersionedTitle(AnsiString title, const TFileVerInfo& info) {
    if (title.empty())
        title = info.FileDescription;
    if (info.Major != 0)
        title += " v" + std::to_string(info.Major) + "." + std::to_string(info.Minor) + "." +
                 std::to_string(info.Release);
    return title;
}

TKwMainForm::TKwMainForm(TComponent* AOwner) : TKwForm(AOwner) {
    const TFileVerInfo info(Application->ExeName());
    Application->SetTitle(VersionedTitle(Application->Title(), info));
}

void TKwMainForm::FormCreate(TObject* Sender) {
    if (Caption() == Name())
        SetCaption(Application->Title());
    TKwForm::FormCreate(Sender);
}

void TKwMainForm::FormDestroy(TObject*) {}

void TKwMainForm::AppEventsHint(TObject*) {
    const AnsiString& hint = Application->Hint();
    SetStatusText(hint.empty() ? ReadyText : hint);
}

void TKwMainForm::SetStatusText(AnsiString) {}
