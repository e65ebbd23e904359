#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormHost.h"
#include "platform/system/Component.h"

#include <QPointer>

#include <exception>
#include <memory>

class QApplication;

using TExceptionEvent = TEvent<void(TObject* Sender, const std::exception& E)>;

// The application object (global `Application`): title, forms, message loop, the current hint
// and the idle processing that keeps it, and the standard error report. It owns the forms it
// creates and frees them before Qt's application object goes.
//
// Idle processing runs each time the event loop is about to wait for events: it finds the
// control under the pointer (disabled ones too), sends mouse-leave and mouse-enter when that
// control changed, and makes the long part of its hint (or its nearest ancestor's) the current
// hint, firing OnHint only when that text changed.
class TApplication : public TComponent, public TFormHost {
    Q_OBJECT

public:
    // Creates Qt's application object unless one exists, and sets the global `Application`.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Puts Qt's own texts into Chinese, the language of the program's windows.
    void Initialize();
    const AnsiString& Title() const { return title_; }
    void SetTitle(const AnsiString& title);

    // Two-phase creation of a form owned by the application; `*reference` is set before the
    // descriptions are read. The first form created becomes the main form.
    template <class T> void CreateForm(T** reference) {
        T* form = new T(this);
        *reference = form;
        try {
            form->AfterConstruction();
        } catch (...) {
            *reference = nullptr;
            form->Free();
            throw;
        }
        if (!mainForm_)
            mainForm_ = form;
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs the message loop until the main form closes.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Minimises every window of the application.
    void Minimize();

    // The long part of the hint under the pointer; starts empty.
    const AnsiString& Hint() const { return hint_; }
    // Sets the current hint, firing OnHint when it changed.
    void SetHint(const AnsiString& hint);
    // The control the idle processing last found under the pointer.
    TControl* MouseControl() const { return mouseControl_; }

    // OnException when assigned, else ShowException.
    void HandleException(const std::exception& error) override;
    // Message box with the error icon, Title as caption, the message with a full stop.
    void ShowException(const std::exception& error);

    // Full path of the running executable, in GBK (characters without a GBK form become "?").
    AnsiString ExeName() const;

    TNotifyEvent OnHint;
    TExceptionEvent OnException;

private:
    void DoIdle();
    void UpdateMouseControl(TControl* control);
    void FormClosed(TForm* form) override;
    void FormGone(TForm* form) override;

    std::unique_ptr<QApplication> qtApplication_;
    AnsiString title_;
    AnsiString hint_;
    QPointer<TControl> mouseControl_;
    TForm* mainForm_ = nullptr;
    bool running_ = false;
    bool terminated_ = false;
    bool inIdle_ = false;
};

extern TApplication* Application;
