// The floor for the query window's first picture: plain Qt widgets showing the same texts in the
// same font and places (a caption band, the toolbar with the edit box, five radio buttons and
// the Find button, the 18 lines of usage text as plain labels, the status bar with the author
// line), without the program's framework, form descriptions, skin or tables.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

namespace {

const QString Family = QStringLiteral("WenQuanYi Zen Hei Mono");
constexpr int CaptionHeight = 30;
constexpr int Border = 6;

QFont FontOf(int pixels) {
    QFont font(Family);
    font.setPixelSize(pixels);
    return font;
}

// A frameless window that draws its own caption band and title, as the skinned frame does.
class CaptionedWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x3A, 0x6E, 0xA5));
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, width(), CaptionHeight), Qt::AlignCenter, windowTitle());
    }
};

template <class T> T* Placed(T* widget, QWidget* parent, QRect bounds) {
    widget->setParent(parent);
    widget->setGeometry(bounds);
    return widget;
}

void AddToolBar(QWidget* content) {
    auto* bar = Placed(new QFrame, content, {0, 0, 512, 30});
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Placed(new QLabel(QStringLiteral(" 内容:")), bar, {2, 2, 38, 26});
    auto* edit = Placed(new QLineEdit, bar, {40, 5, 81, 20});
    edit->setFont(FontOf(15));
    const std::pair<const char*, QRect> modes[] = {
        {"手机所属地", {128, 8, 81, 16}}, {"城市区号", {210, 8, 67, 16}},
        {"国家代号", {278, 8, 66, 16}},   {"邮编", {345, 8, 46, 16}},
        {"身份证", {392, 8, 55, 16}},
    };
    for (const auto& [caption, bounds] : modes)
        Placed(new QRadioButton(QString::fromUtf8(caption)), bar, bounds);
    bar->findChild<QRadioButton*>()->setChecked(true);
    auto* find = Placed(new QToolButton, bar, {451, 4, 56, 22});
    find->setText(QStringLiteral("查找"));
    find->setAutoRaise(true);
    edit->setFocus();
}

// The list's lines as plain labels, 16 pixels apart, on a white ground.
void AddUsageText(QWidget* content) {
    auto* list = Placed(new QFrame, content, {0, 30, 512, 307});
    list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    list->setAutoFillBackground(true);
    list->setBackgroundRole(QPalette::Base);
    const QStringList lines = {
        "",
        " 使用说明：",
        "",
        " ☆ 查手机号码段所属地请输入手机号前七位，不用加前导0",
        " ☆ 查询城市区号或国家代号，前导的0或00可以省略",
        "",
        " ☆ 查询邮政编码所属地请输入六位的邮政编码数字",
        "",
        " ☆ 查身份证号码所属地请输入身份证号码前六位",
        "",
        " 除了手机号码外，输入汉字可以反查编码信息",
        "",
        " 现有数据：",
        " ◇ 手机号段 95366",
        " ◇ 城市区号   336",
        " ◇ 国家代号   247",
        " ◇ 邮政编码  2166",
        " ◇ 身份证段  4319",
    };
    for (int i = 0; i < lines.size(); ++i) {
        auto* line = Placed(new QLabel(lines[i]), list, {2, 2 + 16 * i, 508, 16});
        line->setFont(FontOf(15));
    }
}

void AddStatusBar(QWidget* content) {
    auto* bar = Placed(new QFrame, content, {0, 337, 512, 23});
    bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Placed(new QLabel(QStringLiteral("本程序由　　　　　　　　　编写于2004年")), bar,
           {280, 4, 228, 15});
    Placed(new QLabel(QStringLiteral("Orvane")), bar, {336, 4, 48, 12});
    Placed(new QLabel(QStringLiteral("林知远")), bar, {392, 4, 36, 12});
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstPaintExit exitOnPaint;
    app.installEventFilter(&exitOnPaint);
    QApplication::setFont(FontOf(12));
    CaptionedWindow window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Quenlo v1.1.7"));
    window.resize(512 + 2 * Border, 360 + CaptionHeight + Border);
    auto* content = Placed(new QWidget, &window, {Border, CaptionHeight, 512, 360});
    content->setAutoFillBackground(true);
    AddToolBar(content);
    AddUsageText(content);
    AddStatusBar(content);
    window.show();
    return app.exec();
}
