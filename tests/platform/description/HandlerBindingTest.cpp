#include "platform/description/EventTypes.h"
#include "platform/description/FormError.h"
#include "platform/description/FormParser.h"
#include "platform/description/PropertyWriter.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace quenlo {
namespace {

// Event values as the platform declares them: a std::function that Qt can store in a property.
template <class Signature> struct TProbeEvent : std::function<Signature> {
    using std::function<Signature>::function;
    friend bool operator==(const TProbeEvent&, const TProbeEvent&) { return false; }
};
using TNotify = TProbeEvent<void(QObject*)>;
using TKeyPress = TProbeEvent<void(QObject*, char&)>;

class TButtonProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(TNotify OnClick MEMBER OnClick)
    Q_PROPERTY(TKeyPress OnKeyPress MEMBER OnKeyPress)
public:
    TNotify OnClick;
    TKeyPress OnKeyPress;
};

// A handler class chain like the framework's.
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

void Bind(TButtonProbe& button, QObject* window, const std::string& line) {
    const FormDescription description =
        ParseFormDescription("object B: TButtonProbe\n  " + line + "\nend\n", "TfrmMain");
    const EventType events[] = {EventTypeOf<TNotify>(), EventTypeOf<TKeyPress>()};
    const FormWriteContext context{"TfrmMain", window, {}, events};
    WriteFormProperty(&button, description.Root.Properties.at(0), context);
}

TEST(HandlerBinding, BindsTheMostDerivedHandlerOnce) {
    TDerivedWindow window;
    TButtonProbe button;
    Bind(button, &window, "OnClick = FormCreate");
    button.OnClick(&button);
    EXPECT_EQ(window.Calls, "derived base ");
}

TEST(HandlerBinding, PassesReferenceParametersThrough) {
    TDerivedWindow window;
    TButtonProbe button;
    Bind(button, &window, "OnKeyPress = KeyHandler");
    char key = 'a';
    button.OnKeyPress(&button, key);
    EXPECT_EQ(key, 'x');
}

TEST(HandlerBinding, DoesNothingOnceTheHandlerOwnerIsGone) {
    auto window = std::make_unique<TDerivedWindow>();
    TButtonProbe button;
    Bind(button, window.get(), "OnClick = FormCreate");
    window.reset();
    button.OnClick(&button); // must not reach the destroyed window
}

struct HandlerErrorCase {
    friend void PrintTo(const HandlerErrorCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* line;
    const char* message;
};

class HandlerBindingError : public testing::TestWithParam<HandlerErrorCase> {};

TEST_P(HandlerBindingError, NamesTheHandler) {
    TDerivedWindow window;
    TButtonProbe button;
    try {
        Bind(button, &window, GetParam().line);
        FAIL();
    } catch (const EFormDescriptionError& error) {
        EXPECT_EQ(error.what(),
                  "Form description TfrmMain, line 2, " + std::string(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, HandlerBindingError,
    testing::Values(
        HandlerErrorCase{"Missing", "OnClick = FormClick",
                         "column 13: handler \"FormClick\" for \"OnClick\" not found in "
                         "TDerivedWindow"},
        HandlerErrorCase{"WrongParameters", "OnClick = NoSender",
                         "column 13: handler \"NoSender\" of TBaseWindow does not take the "
                         "parameters of \"OnClick\""},
        HandlerErrorCase{"ValueInsteadOfReference", "OnKeyPress = FormCreate",
                         "column 16: handler \"FormCreate\" of TDerivedWindow does not take the "
                         "parameters of \"OnKeyPress\""},
        HandlerErrorCase{"NotAName", "OnClick = 'FormCreate'",
                         "column 13: \"OnClick\" takes the name of a handler method"}),
    [](const testing::TestParamInfo<HandlerErrorCase>& info) { return info.param.name; });

} // namespace
} // namespace quenlo

#include "HandlerBindingTest.moc"
