#include "platform/Application.h"

#include "platform/Accessibility.h"
#include "platform/ApplicationEvents.h"
#include "platform/PlatformClasses.h"
#include "platform/core/Gbk.h"
#include "platform/graphics/Font.h"
#include "platform/system/WindowSystem.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

TApplication* Application = nullptr;

namespace {

// Message boxes and anything else Qt draws by itself use the framework's font.
void InstallFonts() {
    QApplication::setFont(TFont().ToQFont());
}

// Qt's own texts (the edit box's menu, the buttons of message boxes) in the language of the
// program's windows, whatever the system's locale. Without the translation file they stay
// English.
void InstallQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr) {
    if (!QApplication::instance())
        qtApplication_ = std::make_unique<QApplication>(argc, argv);
    Application = this;
    TFormHost::Install(this);
    InstallFonts();
    InstallAccessibility();
    RegisterPlatformClasses();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     this, &TApplication::DoIdle);
}

TApplication::~TApplication() {
    QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
    while (ComponentCount() > 0)
        Components(ComponentCount() - 1)->Free();
    TFormHost::Install(nullptr);
    Application = nullptr;
    qtApplication_.reset();
}

void TApplication::Initialize() {
    InstallQtTranslations();
}

void TApplication::SetTitle(const AnsiString& title) {
    if (title == title_)
        return;
    title_ = title;
}

void TApplication::Run() {
    if (terminated_)
        return;
    if (mainForm_)
        mainForm_->Show();
    running_ = true;
    QApplication::exec();
    running_ = false;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (running_)
        QApplication::exit(0);
}

void TApplication::Minimize() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<TForm*>(TControl::FromWidget(widget));
        if (form && form->Visible())
            widget->showMinimized();
    }
}

void TApplication::SetHint(const AnsiString& hint) {
    if (hint == hint_)
        return;
    hint_ = hint;
    if (OnHint)
        OnHint(this);
    TApplicationEvents::HintChanged();
}

void TApplication::DoIdle() {
    if (inIdle_)
        return;
    inIdle_ = true;
    const TPoint pointer = WindowSystem().CursorPos();
    TControl* control = TControl::FromWidget(QApplication::widgetAt(pointer.X, pointer.Y));
    UpdateMouseControl(control);
    control = mouseControl_;
    AnsiString hint;
    for (; control; control = control->Parent()) {
        if (!control->Hint().empty()) {
            hint = control->Hint();
            break;
        }
    }
    SetHint(GetLongHint(hint));
    inIdle_ = false;
}

void TApplication::UpdateMouseControl(TControl* control) {
    if (control == mouseControl_)
        return;
    QPointer<TControl> left = mouseControl_;
    QPointer<TControl> entered = control;
    mouseControl_ = control;
    if (left)
        left->MouseLeave();
    if (entered)
        entered->MouseEnter();
}

void TApplication::HandleException(const std::exception& error) {
    if (OnException)
        OnException(this, error);
    else
        ShowException(error);
}

void TApplication::ShowException(const std::exception& error) {
    QString message = quenlo::GbkToUnicode(error.what());
    if (!message.endsWith(QLatin1Char('.')))
        message += QLatin1Char('.');
    WindowSystem().ShowErrorBox(quenlo::GbkToUnicode(title_), message);
}

AnsiString TApplication::ExeName() const {
    return quenlo::ToGbkLossy(QCoreApplication::applicationFilePath());
}

void TApplication::FormClosed(TForm* form) {
    if (form == mainForm_)
        Terminate();
}

void TApplication::FormGone(TForm* form) {
    if (form == mainForm_)
        mainForm_ = nullptr;
}
