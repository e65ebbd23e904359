#include "app/Main.h"
#include "platform/Application.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    // Ties the window to the installed desktop entry (its icon and name in the desktop's lists).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvane.Quenlo"));
    Application->Initialize();
    Application->SetTitle("Quenlo");
    Application->CreateForm(&frmMain);
    Application->Run();
    return 0;
}
