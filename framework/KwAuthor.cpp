#include "framework/KwAuthor.h"

#include "framework/KwLinkUrl.h"
#include "platform/Application.h"
#include "platform/system/ClassRegistry.h"
#include "platform/system/Shell.h"

namespace {

// "?subject=关于[" in GBK; the title and "]" follow.
const AnsiString SubjectStart = "?subject=\xB9\xD8\xD3\xDA[";

void SetFontColor(TObject* sender, TColor color) {
    if (auto* label = qobject_cast<TLabel*>(sender))
        label->Font()->SetColor(color);
}

// Windows' descriptions name the frame by class.
[[maybe_unused]] const bool registered = (RegisterClass<TKwAuthorFrame>(), true);

} // namespace

TKwAuthorFrame::TKwAuthorFrame(TComponent* AOwner) : TFrame(AOwner) {}

void TKwAuthorFrame::AfterConstruction() {
    TFrame::AfterConstruction();
    lblSendMail->SetHint(lblSendMail->Hint() + SubjectStart + Application->Title() + "]");
    ColorLinks();
    lblOpenSite->SetAccessibleRole(QAccessible::Link);
    lblSendMail->SetAccessibleRole(QAccessible::Link);
}

void TKwAuthorFrame::LabelURLColor(TObject* Sender) {
    SetFontColor(Sender, clBlue);
}

void TKwAuthorFrame::LabelURLHoverColor(TObject* Sender) {
    SetFontColor(Sender, clRed);
}

void TKwAuthorFrame::LabelShellOpen(TObject* Sender) {
    if (auto* label = qobject_cast<TLabel*>(Sender))
        ShellOpen(LinkUrl(label->Hint()));
}

void TKwAuthorFrame::FontChanged() {
    TFrame::FontChanged();
    if (!lblOpenSite || !lblSendMail)
        return; // the description has not made the links yet
    lblOpenSite->Font()->Assign(*Font());
    lblSendMail->Font()->Assign(*Font());
    ColorLinks();
}

void TKwAuthorFrame::ColorLinks() {
    LabelURLColor(lblOpenSite);
    LabelURLColor(lblSendMail);
}
