#include "platform/Vcl.h"
#include "tests/doubles/WindowSystemRecorder.h"
#include "tests/platform/TestApplication.h"

namespace {

// "眧" is B1 7C in GBK: its trail byte is the code of "|" but is no bar.
TEST(HintParts, SplitAtTheFirstBarThatIsACharacterOfItsOwn) {
    const struct {
        AnsiString hint, shortPart, longPart;
    } cases[] = {
        {"short|long", "short", "long"},
        {"|\xB1\xEA\xCC\xE2\xC0\xB8", "", "\xB1\xEA\xCC\xE2\xC0\xB8"},
        {"no bar", "no bar", "no bar"},
        {"\xB1\x7C", "\xB1\x7C", "\xB1\x7C"},
        {"\xB1\x7C|\xB1\x7C", "\xB1\x7C", "\xB1\x7C"},
        {"a|b|c", "a", "b|c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetShortHint(c.hint), c.shortPart) << c.hint;
        EXPECT_EQ(GetLongHint(c.hint), c.longPart) << c.hint;
    }
}

// A window with a status panel (hint of its own) holding a label without hint, a radio button
// with "short|long" and a disabled label with a hint; the pointer comes from a recorder.
class HintRouting : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(100, 100, 300, 200);
        panel = new TPanel(form);
        panel->SetParent(form);
        panel->SetBounds(0, 100, 300, 100);
        panel->SetHint("status");
        plain = new TLabel(panel);
        plain->SetParent(panel);
        plain->SetAutoSize(false);
        plain->SetBounds(10, 10, 50, 20);
        radio = new TRadioButton(panel);
        radio->SetParent(panel);
        radio->SetBounds(100, 10, 80, 20);
        radio->SetHint("short|long text");
        disabled = new TLabel(panel);
        disabled->SetParent(panel);
        disabled->SetAutoSize(false);
        disabled->SetBounds(200, 10, 50, 20);
        disabled->SetHint("disabled hint");
        disabled->SetEnabled(false);
        form->Show();
        Application->OnHint = [this](TObject*) { hints.push_back(Application->Hint()); };
        plain->OnMouseEnter = [this](TObject*) { events.push_back("enter"); };
        plain->OnMouseLeave = [this](TObject*) { events.push_back("leave"); };
    }
    void TearDown() override {
        Application->OnHint = nullptr;
        form->Free();
        PointAt(0, 0);
    }
    void PointAt(int x, int y) {
        recorder.cursorPos = {x, y};
        RunUntilIdle();
    }

    TWindowSystemRecorder recorder;
    TWindowSystemOverride installed{recorder};
    TForm* form;
    TPanel* panel;
    TLabel* plain;
    TRadioButton* radio;
    TLabel* disabled;
    std::vector<AnsiString> hints;
    std::vector<std::string> events;
};

TEST_F(HintRouting, LongPartOfTheNearestHintFiresOnlyOnChange) {
    PointAt(100 + 110, 100 + 100 + 15); // radio
    PointAt(100 + 120, 100 + 100 + 15); // radio again: no new event
    PointAt(100 + 20, 100 + 100 + 15);  // label without hint: the panel's
    PointAt(100 + 210, 100 + 100 + 15); // disabled label counts
    PointAt(100 + 10, 100 + 10);        // the form: no hint
    EXPECT_EQ(hints, (std::vector<AnsiString>{"long text", "status", "disabled hint", ""}));
}

TEST_F(HintRouting, EnterAndLeaveGoToTheControlUnderThePointer) {
    PointAt(100 + 20, 100 + 100 + 15);
    PointAt(100 + 25, 100 + 100 + 15);
    PointAt(100 + 110, 100 + 100 + 15);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave"}));
}

} // namespace

namespace {

TEST_F(HintRouting, HintOfOnlyABarHasAnEmptyLongPart) {
    PointAt(100 + 110, 100 + 100 + 15);
    radio->SetHint("|");
    PointAt(100 + 111, 100 + 100 + 15);
    EXPECT_EQ(hints, (std::vector<AnsiString>{"long text", ""}));
}

TEST_F(HintRouting, PointerOutsideEveryWindowGivesNoHint) {
    PointAt(100 + 20, 100 + 100 + 15);
    PointAt(5000, 5000);
    EXPECT_EQ(hints, (std::vector<AnsiString>{"status", ""}));
}

TEST_F(HintRouting, ApplicationEventsPassTheHintEventOn) {
    TOwnedPtr<TApplicationEvents> events(new TApplicationEvents(nullptr));
    int calls = 0;
    events->OnHint = [&](TObject*) { ++calls; };
    PointAt(100 + 20, 100 + 100 + 15);
    PointAt(100 + 110, 100 + 100 + 15);
    EXPECT_EQ(calls, 2);
}

} // namespace
