#include "QueryWindow.h"

#include "platform/Vcl.h"
#include "platform/core/Gbk.h"
#include "tests/lookup/ShippedTables.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

// One application object for the whole test program, as the program has.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        application_ = std::make_unique<TApplication>(argc_, argv_);
        application_->Initialize();
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[9] = "test_app";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<TApplication> application_;
};

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

QPoint Middle(const QWidget& widget) {
    return widget.rect().center();
}

} // namespace

QueryWindow::QueryWindow() {
    Application->SetTitle("Quenlo");
    form_ = TComponent::Create<TfrmMain>(Application);
    form_->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form_->Widget()));
    form_->Widget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_->Widget()));
}

QueryWindow::~QueryWindow() {
    FreeAndNil(form_);
}

QStringList QueryWindow::Lines() const {
    QStringList lines;
    for (const AnsiString& line : form_->lstResult->Items()->Lines())
        lines << quenlo::GbkToUnicode(line);
    return lines;
}

void QueryWindow::Click(TControl& control) {
    QTest::mouseClick(control.Widget(), Qt::LeftButton, {}, Middle(*control.Widget()));
}

void QueryWindow::TypeIntoEditBox(const QString& text) {
    Click(*form_->txtNum);
    QWidget* edit = QApplication::focusWidget();
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(edit, text);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
}

void QueryWindow::PressEnter() {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Return);
}

void QueryWindow::PointAt(TControl& control) {
    QWidget* widget = control.Widget();
    const QPoint global = widget->mapToGlobal(Middle(*widget));
    system_.cursorPos = {global.x(), global.y()};
    QTest::mouseMove(widget, Middle(*widget));
    // Runs the event loop until it is about to wait, where the idle processing runs.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

QStringList QueryWindow::Query(TRadioButton& mode, const QString& text) {
    Click(mode);
    TypeIntoEditBox(text);
    PressEnter();
    return Lines();
}

namespace {

int DistinctNames(const quenlo::KeyedTextTable& table) {
    std::set<std::string_view> names;
    for (std::int32_t i = 0; i < table.Count(); ++i)
        names.insert(table.Names(i));
    return int(names.size());
}

int SegmentsWithAreaCode(const quenlo::MobileSegmentTable& table) {
    int count = 0;
    for (std::int32_t i = 0; i < table.Count(); ++i)
        count += table.Entry(i) != 0 ? 1 : 0;
    return count;
}

// " ◇ 城市区号   336": the label, then the figure right-aligned in five places.
QString FigureLine(const char* label, int figure) {
    return QString(" ◇ %1 %2").arg(QString::fromUtf8(label)).arg(figure, 5);
}

} // namespace

QStringList UsageText() {
    const quenlo::ShippedTables& shipped = quenlo::Shipped();
    return {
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
        FigureLine("手机号段", SegmentsWithAreaCode(shipped.Mobile)),
        FigureLine("城市区号", DistinctNames(shipped.City)),
        FigureLine("国家代号", DistinctNames(shipped.Country)),
        FigureLine("邮政编码", DistinctNames(shipped.PostCode)),
        FigureLine("身份证段", DistinctNames(shipped.IDCard)),
    };
}
