#pragma once

#include "platform/forms/Frame.h"
#include "platform/stdctrls/Label.h"

// A strip that names who made the program, with a link to the maker's site and a mail link to
// the author whose subject names the program.
class TKwAuthorFrame : public TFrame {
    Q_OBJECT
    Q_PROPERTY(TLabel* lblAuthor MEMBER lblAuthor)
    Q_PROPERTY(TLabel* lblOpenSite MEMBER lblOpenSite)
    Q_PROPERTY(TLabel* lblSendMail MEMBER lblSendMail)

public:
    explicit TKwAuthorFrame(TComponent* AOwner);

    // Reads the description, then puts the application title into the mail link's subject and
    // colours both links.
    void AfterConstruction() override;

    // Link colours: blue, and red while the pointer is on the link.
    Q_INVOKABLE void LabelURLColor(TObject* Sender);
    Q_INVOKABLE void LabelURLHoverColor(TObject* Sender);
    // Hands the link label's hint to the desktop's URL opener.
    Q_INVOKABLE void LabelShellOpen(TObject* Sender);

    TLabel* lblAuthor = nullptr;
    TLabel* lblOpenSite = nullptr;
    TLabel* lblSendMail = nullptr;

protected:
    // The links take every attribute of the frame's new font, and are blue again.
    void FontChanged() override;

private:
    void ColorLinks();
};
