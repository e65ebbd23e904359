// The program's start-up exactly as app/Entry.cpp runs it, ending at the window's first paint.
#include "FirstPaintExit.h"
#include "app/Main.h"
#include "platform/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    FirstPaintExit exitOnPaint;
    qApp->installEventFilter(&exitOnPaint);
    Application->Initialize();
    Application->SetTitle("Quenlo");
    Application->CreateForm(&frmMain);
    Application->Run();
    return 0;
}
