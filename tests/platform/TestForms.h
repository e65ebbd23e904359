#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/Panel.h"

#include <string>

// A small class chain like the framework's: a base form with a panel, a derived form that adds a
// label and an inline frame, and the frame with a label of its own. Handlers record their calls.

class TTestFrame : public TFrame {
    Q_OBJECT
    Q_PROPERTY(TLabel* lblLink MEMBER lblLink)

public:
    using TFrame::TFrame;
    TLabel* lblLink = nullptr;
    std::string Calls;
    Q_INVOKABLE void LinkEnter(TObject*) { Calls += "frame-enter "; }
};

class TTestBaseForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TPanel* pnlToolBar MEMBER pnlToolBar)

public:
    using TForm::TForm;
    TPanel* pnlToolBar = nullptr;
    std::string Calls;
    Q_INVOKABLE void FormCreate(TObject*) { Calls += "base-create "; }
    Q_INVOKABLE void PanelClick(TObject*) { Calls += "panel-click "; }
};

class TTestForm : public TTestBaseForm {
    Q_OBJECT
    Q_PROPERTY(TLabel* lblTitle MEMBER lblTitle)
    Q_PROPERTY(TTestFrame* Strip MEMBER Strip)

public:
    using TTestBaseForm::TTestBaseForm;
    TLabel* lblTitle = nullptr;
    TTestFrame* Strip = nullptr;
    Q_INVOKABLE void FormCreate(TObject* sender) {
        Calls += "create ";
        TTestBaseForm::FormCreate(sender);
    }
    Q_INVOKABLE void StripLeave(TObject*) { Calls += "strip-leave "; }
};

// A form with no base description, for descriptions that go wrong.
class TBrokenForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TLabel* lblTitle MEMBER lblTitle)

public:
    using TForm::TForm;
    TLabel* lblTitle = nullptr;
    Q_INVOKABLE void FormCreate(TObject*) {}
};

// The descriptions of the chain above.
extern const char* const TestBaseFormText;
extern const char* const TestFormText;
extern const char* const TestFrameText;

// Registers the test classes with the platform's class registry (once).
void RegisterTestClasses();
