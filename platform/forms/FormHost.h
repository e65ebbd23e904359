#pragma once

#include <exception>

class TForm;

// What a form tells the application that holds it. The application object installs itself as
// the host while it lives; forms made without one report to nobody and let errors through.
class TFormHost {
public:
    // The host while one is installed, else nullptr.
    static TFormHost* Current() { return current_; }

    // The user or Close() closed the form's window.
    virtual void FormClosed(TForm* form) = 0;
    // The form is being destroyed.
    virtual void FormGone(TForm* form) = 0;
    // An error that the form's OnCreate or OnDestroy raised.
    virtual void HandleException(const std::exception& error) = 0;

protected:
    ~TFormHost() = default;
    static void Install(TFormHost* host) { current_ = host; }

private:
    inline static TFormHost* current_ = nullptr;
};
