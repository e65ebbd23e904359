// The floor for start-up: a bare Qt window of the query window's size, built like the program.
// Built a second time with BARE_WINDOW_TEXT, it also shows one line of Chinese text in the
// program's font, which adds what loading the system's fonts costs.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstPaintExit exitOnPaint;
    app.installEventFilter(&exitOnPaint);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quenlo v1.1.7"));
    window.resize(512, 360);
#ifdef BARE_WINDOW_TEXT
    QLabel text(QStringLiteral(" 内容:"), &window);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    text.setFont(font);
#endif
    window.show();
    return app.exec();
}
