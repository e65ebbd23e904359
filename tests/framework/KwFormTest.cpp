#include "framework/KwFormBase.h"
#include "tests/framework/WindowTesting.h"

namespace {

// A form whose creation keeps the SkinActive it was given.
class TPresetForm : public TKwForm {
    Q_OBJECT

public:
    explicit TPresetForm(TComponent* AOwner) : TKwForm(AOwner) { SkinPreset = true; }
};

TEST(FrameSuits, NotForMdiFormsNorBelowSixteenBitsPerPixel) {
    const struct {
        TFormStyle style;
        int depth;
        bool suits;
    } cases[] = {
        {fsNormal, 32, true},   {fsNormal, 16, true},    {fsNormal, 15, false},
        {fsNormal, 8, false},   {fsStayOnTop, 24, true}, {fsMDIChild, 32, false},
        {fsMDIForm, 32, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameSuits(c.style, c.depth), c.suits) << c.style << " at " << c.depth;
}

class KwFormTest : public WindowTest {};

TEST_F(KwFormTest, DescriptionGivesTheDesignDefaults) {
    const auto form = Make<TPresetForm>(); // without the frame, which grows the window
    EXPECT_EQ(form->Name(), "KwForm");
    EXPECT_EQ(form->Caption(), "KwForm");
    EXPECT_EQ(form->Widget()->size(), QSize(512, 360));
    EXPECT_EQ(Grab(*form).pixel(256, 180), ToQColor(ColorToRGB(clBtnFace)).rgb());
    EXPECT_EQ(form->Font()->PixelHeight(), 12);
    EXPECT_EQ(form->Font()->Name(), Gbk("宋体"));
}

TEST_F(KwFormTest, CreationTakesTheSkinSettingUnlessPreset) {
    EXPECT_TRUE(Make<TKwForm>()->SkinActive); // the shipped skin is on
    EXPECT_FALSE(Make<TPresetForm>()->SkinActive);
}

TEST_F(KwFormTest, DisplayBelowSixteenBitsPerPixelGetsNoFrame) {
    recorder.colorDepth = 8;
    const auto form = Make<TKwForm>();
    EXPECT_EQ(form->ColorDepth(), 8);
    EXPECT_FALSE(form->SkinActive);
    recorder.colorDepth = 16;
    EXPECT_TRUE(Make<TKwForm>()->SkinActive);
}

TEST_F(KwFormTest, CenterOnWorkAreaKeepsTheSize) {
    const struct {
        TRect workArea;
        int width, height;
        QPoint expected;
    } cases[] = {
        {Bounds(0, 0, 1024, 738), 525, 300, {249, 219}},
        {Bounds(0, 0, 1024, 738), 1125, 800, {-50, -31}},
        {Bounds(100, 40, 1024, 738), 524, 396, {350, 211}},
    };
    const auto form = Make<TKwForm>();
    form->SetBorderStyle(bsNone);
    for (const auto& c : cases) {
        recorder.workArea = c.workArea;
        form->SetBounds(5, 5, c.width, c.height);
        form->CenterOnWorkArea();
        EXPECT_EQ(form->Widget()->geometry(), QRect(c.expected, QSize(c.width, c.height)));
    }
}

TEST_F(KwFormTest, FillWorkAreaOnlyChangesANormalWindow) {
    const auto form = Make<TKwForm>();
    form->SetBorderStyle(bsNone);
    form->SetBounds(20, 30, 400, 300);
    for (TWindowState state : {wsMaximized, wsMinimized}) {
        form->SetWindowState(state);
        form->FillWorkArea(8);
        EXPECT_EQ(form->BoundsRect(), Bounds(20, 30, 400, 300)) << state;
    }
    form->SetWindowState(wsNormal);
    form->FillWorkArea(8);
    EXPECT_EQ(form->Widget()->geometry(), QRect(8, 8, 1008, 722));
    EXPECT_EQ(form->WindowState(), wsNormal);
}

} // namespace

#include "KwFormTest.moc"
