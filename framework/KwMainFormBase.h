#pragma once

#include "framework/FileVerInfo.h"
#include "framework/KwFormBase.h"
#include "platform/ApplicationEvents.h"

// Base of a program's main window: the application title with the program's version, the
// caption left at its design default replaced by that title, and the long hint under the
// pointer routed to SetStatusText.
class TKwMainForm : public TKwForm {
    Q_OBJECT
    Q_PROPERTY(TApplicationEvents* AppEvents MEMBER AppEvents)

public:
    // Adds the program's version to the application title before the descriptions are read.
    explicit TKwMainForm(TComponent* AOwner);

    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void FormDestroy(TObject* Sender);
    // The application's hint changed: its long part, or "就绪." when there is none.
    Q_INVOKABLE void AppEventsHint(TObject* Sender);

    // Shows a status text; the main-window base shows it nowhere.
    virtual void SetStatusText(AnsiString Text);

    TApplicationEvents* AppEvents = nullptr;
};

// The application title with the version of `info`: an empty title first becomes the file
// description; a major version other than 0 then appends " v<major>.<minor>.<release>".
AnsiString VersionedTitle(AnsiString title, const TFileVerInfo& info);
