// The floor for start-up: a bare Qt window of the query window's size, built like the program.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstPaintExit exitOnPaint;
    app.installEventFilter(&exitOnPaint);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quenlo v1.1.7"));
    window.resize(512, 360);
    window.show();
    return app.exec();
}
