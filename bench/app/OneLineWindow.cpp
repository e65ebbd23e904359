// The floor for any window that shows text: a bare Qt window of the query window's size showing
// one line of Chinese text in the program's font, asked for by its real family name.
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
    QLabel text(QStringLiteral(" 内容:"), &window);
    QFont font(QStringLiteral("WenQuanYi Zen Hei Mono"));
    font.setPixelSize(12);
    text.setFont(font);
    window.show();
    return app.exec();
}
