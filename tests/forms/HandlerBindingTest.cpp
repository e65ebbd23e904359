#include "platform/forms/EventTable.h"
#include "platform/forms/FormError.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quenlo {
namespace {

using TNotify = std::function<void(QObject*)>;
using TKeyPress = std::function<void(QObject*, char&)>;

// A control with two event members, and a handler class chain like the framework's.
class TButtonProbe : public QObject {
    Q_OBJECT
public:
    TNotify OnClick;
    TKeyPress OnKeyPress;
};

class TBaseWindow : public QObject {
    Q_OBJECT
public:
    std::string Calls;
    Q_INVOKABLE void FormCreate(QObject*) { Calls += "base "; }
    Q_INVOKABLE void KeyHandler(QObject*, char& key) { key = 'x'; }
    Q_INVOKABLE void NoSender() {}
};

class TDerivedWindow : public TBaseWindow {
    Q_OBJECT
public:
    Q_INVOKABLE void FormCreate(QObject* sender) {
        Calls += "derived ";
        TBaseWindow::FormCreate(sender);
    }
};

FormValue Handler(const char* name) {
    FormValue value;
    value.ValueKind = FormValue::Kind::Identifier;
    value.Text = name;
    value.Place = {4, 14};
    return value;
}

constexpr EventEntry ProbeEvents[] = {
    EventOf<&TButtonProbe::OnClick>("OnClick"),
    EventOf<&TButtonProbe::OnKeyPress>("OnKeyPress"),
};

TEST(HandlerBinding, BindsTheMostDerivedHandlerOnce) {
    TDerivedWindow window;
    TButtonProbe button;
    ASSERT_TRUE(ProbeEvents[0].Bind(&button, &window, Handler("FormCreate"), "OnClick", "T"));
    button.OnClick(&button);
    EXPECT_EQ(window.Calls, "derived base ");
}

TEST(HandlerBinding, PassesReferenceParametersThrough) {
    TDerivedWindow window;
    TButtonProbe button;
    ASSERT_TRUE(ProbeEvents[1].Bind(&button, &window, Handler("KeyHandler"), "OnKeyPress", "T"));
    char key = 'a';
    button.OnKeyPress(&button, key);
    EXPECT_EQ(key, 'x');
}

TEST(HandlerBinding, RefusesATargetWithoutTheEvent) {
    TDerivedWindow window;
    QObject other;
    EXPECT_FALSE(ProbeEvents[0].Bind(&other, &window, Handler("FormCreate"), "OnClick", "T"));
}

TEST(HandlerBinding, DoesNothingOnceTheHandlerOwnerIsGone) {
    auto window = std::make_unique<TDerivedWindow>();
    TButtonProbe button;
    ProbeEvents[0].Bind(&button, window.get(), Handler("FormCreate"), "OnClick", "T");
    window.reset();
    button.OnClick(&button); // must not reach the destroyed window
}

struct HandlerErrorCase {
    const char* name;
    size_t event;
    const char* handler;
    const char* message;
};

class HandlerBindingError : public testing::TestWithParam<HandlerErrorCase> {};

TEST_P(HandlerBindingError, NamesTheHandler) {
    const HandlerErrorCase& c = GetParam();
    TDerivedWindow window;
    TButtonProbe button;
    const EventEntry& entry = ProbeEvents[c.event];
    try {
        entry.Bind(&button, &window, Handler(c.handler), entry.Name, "TfrmMain");
        FAIL();
    } catch (const EFormDescriptionError& error) {
        EXPECT_EQ(error.what(),
                  "Form description TfrmMain, line 4, column 14: " + std::string(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, HandlerBindingError,
    testing::Values(
        HandlerErrorCase{"Missing", 0, "FormClick",
                         "handler \"FormClick\" for \"OnClick\" not found in TDerivedWindow"},
        HandlerErrorCase{"WrongParameters", 0, "NoSender",
                         "handler \"NoSender\" of TBaseWindow does not take the parameters of "
                         "\"OnClick\""},
        HandlerErrorCase{"ValueInsteadOfReference", 1, "FormCreate",
                         "handler \"FormCreate\" of TDerivedWindow does not take the parameters "
                         "of \"OnKeyPress\""}),
    [](const testing::TestParamInfo<HandlerErrorCase>& info) { return info.param.name; });

} // namespace
} // namespace quenlo

#include "HandlerBindingTest.moc"
