#include "base/Exceptions.h"
#include "platform/Vcl.h"
#include "tests/doubles/WindowSystemRecorder.h"
#include "tests/platform/TestApplication.h"

#include <QMetaEnum>
#include <QWidget>

#include <string>

namespace {

class BorderStyles : public ::testing::TestWithParam<TFormBorderStyle> {};

TEST_P(BorderStyles, ClientSizeIsTheWidgetSizeAndSurvivesAStyleChange) {
    TOwnedPtr<TForm> form(new TForm(nullptr));
    form->SetBorderStyle(GetParam());
    form->SetClientWidth(512);
    form->SetClientHeight(360);
    form->Show();
    EXPECT_EQ(form->Widget()->size(), QSize(512, 360));
    EXPECT_EQ(form->ClientWidth(), 512);
    EXPECT_EQ(form->ClientHeight(), 360);
    form->SetBorderStyle(GetParam() == bsNone ? bsSizeable : bsNone);
    EXPECT_EQ(form->Widget()->size(), QSize(512, 360));
}

INSTANTIATE_TEST_SUITE_P(All, BorderStyles,
                         ::testing::Values(bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow,
                                           bsSizeToolWin),
                         [](const auto& info) {
                             return std::string(
                                 QMetaEnum::fromType<TFormBorderStyle>().valueToKey(info.param));
                         });

// Records the order of construction, creation and destruction.
class TRecordingForm : public TForm {
public:
    explicit TRecordingForm(TComponent* owner) : TForm(owner) {
        log.push_back("constructor");
        label = new TLabel(this);
        label->SetParent(this);
        OnCreate = [this](TObject*) { log.push_back("create"); };
        OnDestroy = [this](TObject*) {
            log.push_back(label->Parent() == this ? "destroy with controls" : "destroy too late");
        };
    }
    static inline std::vector<std::string> log;
    TLabel* label;
};

TEST(Form, CreatesInTwoPhasesAndFiresDestroyWhileControlsExist) {
    TRecordingForm::log.clear();
    TForm* form = TComponent::Create<TRecordingForm>(nullptr);
    form->Free();
    EXPECT_EQ(TRecordingForm::log,
              (std::vector<std::string>{"constructor", "create", "destroy with controls"}));
}

TEST(Form, ErrorInCreationGoesToTheErrorReportAndTheFormLivesOn) {
    TWindowSystemRecorder recorder;
    TWindowSystemOverride installed(recorder);
    Application->SetTitle("Quenlo");
    TForm* form = new TForm(Application);
    form->OnCreate = [](TObject*) { throw quenlo::EResNotFound("Mobile"); };
    form->AfterConstruction();
    ASSERT_EQ(recorder.commands.size(), 1u);
    EXPECT_EQ(recorder.commands[0].What, TWindowSystemRecorder::Command::ErrorBox);
    EXPECT_EQ(recorder.commands[0].Caption, "Quenlo");
    EXPECT_EQ(recorder.commands[0].Text, "Resource Mobile not found.");
    form->Free();
}

TEST(Form, ConstraintsLimitTheSize) {
    TOwnedPtr<TForm> form(new TForm(nullptr));
    form->SetBorderStyle(bsNone);
    form->Constraints()->SetMinWidth(240);
    form->Constraints()->SetMinHeight(36);
    form->SetBounds(0, 0, 100, 20);
    EXPECT_EQ(form->Width(), 240);
    EXPECT_EQ(form->Height(), 36);
}

} // namespace

namespace {

TEST(Form, WindowStateFollowsTheWindowAndMinimizeTakesEveryWindow) {
    TOwnedPtr<TForm> form(new TForm(nullptr));
    form->Show();
    EXPECT_EQ(form->WindowState(), wsNormal);
    form->SetWindowState(wsMaximized);
    EXPECT_EQ(form->WindowState(), wsMaximized);
    form->SetWindowState(wsNormal);
    Application->Minimize();
    EXPECT_EQ(form->WindowState(), wsMinimized);
}

TEST(Form, ClosingTheMainFormEndsTheMessageLoop) {
    TForm* form = nullptr;
    Application->CreateForm(&form);
    ASSERT_EQ(Application->MainForm(), form);
    QTimer::singleShot(0, [form] { form->Close(); });
    Application->Run(); // returns once the form is closed
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(Application->Terminated());
    form->Free();
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(Screen, WorkAreaComesFromTheWindowSystem) {
    TWindowSystemRecorder recorder;
    TWindowSystemOverride installed(recorder);
    recorder.workArea = Rect(10, 20, 1034, 758);
    EXPECT_EQ(Screen->WorkAreaLeft(), 10);
    EXPECT_EQ(Screen->WorkAreaTop(), 20);
    EXPECT_EQ(Screen->WorkAreaWidth(), 1024);
    EXPECT_EQ(Screen->WorkAreaHeight(), 738);
}

} // namespace
