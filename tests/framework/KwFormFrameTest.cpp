#include "SkinnedFormFixture.h"

#include "framework/KwFormSkin.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Panel.h"

#include <string>

namespace {

using FrameConstruction = SkinnedFormTest;

TRect BoundsOf(const TControl* control) {
    return control->BoundsRect();
}

TPanel* ContentPanel(TKwForm* form) {
    return qobject_cast<TPanel*>(form->Controls(form->ControlCount() - 1));
}

// The label with that hint among the form's own controls.
TLabel* CaptionButton(TKwForm* form, const AnsiString& hint) {
    for (int i = 0; i < form->ControlCount(); ++i)
        if (auto* label = qobject_cast<TLabel*>(form->Controls(i)); label && label->Hint() == hint)
            return label;
    return nullptr;
}

TLabel* MinimizeButton(TKwForm* form) {
    return CaptionButton(form, Gbk("最小化|将窗口最小化成图标"));
}

TLabel* CloseButton(TKwForm* form) {
    return CaptionButton(form, Gbk("关闭|关闭窗口"));
}

TEST_F(FrameConstruction, QueryWindowGeometry) {
    TKwForm* f = CreateForm();
    ASSERT_TRUE(f->SkinActive);
    EXPECT_FALSE(f->FixedSize);
    EXPECT_EQ(f->BorderStyle(), bsNone);
    EXPECT_EQ(f->ClientWidth(), 524);
    EXPECT_EQ(f->ClientHeight(), 396);

    // Caption label, then the three buttons (graphic controls first), then the content panel.
    ASSERT_EQ(f->ControlCount(), 5);
    TPanel* content = ContentPanel(f);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(BoundsOf(content), Bounds(6, 30, 512, 360));
    EXPECT_EQ(content->BevelOuter(), bvNone);
    EXPECT_TRUE(content->ParentColor());
    EXPECT_EQ(content->Anchors(), TAnchors(akLeft) | akTop | akRight | akBottom);

    ASSERT_EQ(f->Controls(0), f->CaptionLabel);
    EXPECT_EQ(BoundsOf(f->CaptionLabel), Bounds(100, 4, 324, 16));
    EXPECT_EQ(f->CaptionLabel->Hint(), Gbk("|标题栏"));
    EXPECT_EQ(f->CaptionLabel->Alignment(), taCenter);
    EXPECT_EQ(f->CaptionLabel->Layout(), tlCenter);
    EXPECT_TRUE(f->CaptionLabel->Transparent());
    EXPECT_EQ(f->CaptionLabel->Caption(), "");
    EXPECT_EQ(f->CaptionLabel->Font()->Color(), KwSkin().CaptionTextColor);

    ASSERT_NE(MinimizeButton(f), nullptr);
    ASSERT_NE(CloseButton(f), nullptr);
    EXPECT_EQ(BoundsOf(MinimizeButton(f)), Bounds(464, 4, 19, 20));
    EXPECT_EQ(BoundsOf(f->MaxRestoreButton), Bounds(483, 4, 19, 20));
    EXPECT_EQ(BoundsOf(CloseButton(f)), Bounds(502, 4, 19, 20));
    EXPECT_EQ(f->MaxRestoreButton->Hint(), "") << "set at the first paint";
    for (TLabel* button : {MinimizeButton(f), f->MaxRestoreButton, CloseButton(f)}) {
        EXPECT_TRUE(button->Visible());
        EXPECT_TRUE(button->Transparent());
        EXPECT_TRUE(button->ShowHint());
        EXPECT_EQ(button->Caption(), "");
        EXPECT_EQ(button->Owner(), f);
    }

    EXPECT_EQ(f->Constraints()->MinWidth(), 240);
    EXPECT_EQ(f->Constraints()->MinHeight(), 36);
    EXPECT_EQ(f->Color(), KwSkin().SkinFormColor);
    EXPECT_EQ(f->Font()->Color(), KwSkin().SkinFontColor);
}

TEST_F(FrameConstruction, PanelAndButtonsFollowResize) {
    TKwForm* f = CreateForm();
    f->SetClientWidth(624);
    f->SetClientHeight(496);
    EXPECT_EQ(BoundsOf(ContentPanel(f)), Bounds(6, 30, 612, 460));
    EXPECT_EQ(BoundsOf(f->CaptionLabel), Bounds(100, 4, 424, 16));
    EXPECT_EQ(BoundsOf(CloseButton(f)), Bounds(602, 4, 19, 20));
    EXPECT_EQ(BoundsOf(MinimizeButton(f)), Bounds(564, 4, 19, 20));
}

struct BorderCase {
    friend void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.Name; }
    std::string Name;
    TFormBorderStyle Style;
    bool FixedSize;
};

class FrameBorderStyles : public SkinnedFormTest, public testing::WithParamInterface<BorderCase> {};

TEST_P(FrameBorderStyles, RemoveBorderKeepClientSize) {
    const BorderCase& c = GetParam();
    TKwForm* f = CreateForm([&](TKwForm& form) { form.SetBorderStyle(c.Style); });
    ASSERT_TRUE(f->SkinActive);
    EXPECT_EQ(f->FixedSize, c.FixedSize);
    EXPECT_EQ(f->BorderStyle(), bsNone);
    EXPECT_EQ(f->ClientWidth(), 524);
    EXPECT_EQ(f->ClientHeight(), 396);
    EXPECT_EQ(MinimizeButton(f)->Visible(), !c.FixedSize);
    EXPECT_EQ(f->MaxRestoreButton->Visible(), !c.FixedSize);
    EXPECT_TRUE(CloseButton(f)->Visible());
}

INSTANTIATE_TEST_SUITE_P(Styles, FrameBorderStyles,
                         testing::Values(BorderCase{"Sizeable", bsSizeable, false},
                                         BorderCase{"SizeToolWin", bsSizeToolWin, false},
                                         BorderCase{"None", bsNone, true},
                                         BorderCase{"Single", bsSingle, true},
                                         BorderCase{"Dialog", bsDialog, true},
                                         BorderCase{"ToolWindow", bsToolWindow, true}),
                         [](const testing::TestParamInfo<BorderCase>& info) {
                             return info.param.Name;
                         });

// The controls the description would have made, built in the constructor before FormCreate.
struct DesignedControls {
    TLabel* Note = nullptr;
    TEdit* Input = nullptr;
    TPanel* Outer = nullptr;
    TPanel* Inner = nullptr;
    TListBox* List = nullptr;
    TPanel* Filler = nullptr;
    TEdit* Custom = nullptr;

    void Build(TKwForm& form) {
        Note = Place(new TLabel(&form), &form, Bounds(8, 8, 60, 12));
        Input = Place(new TEdit(&form), &form, Bounds(8, 24, 100, 20));
        Outer = Place(new TPanel(&form), &form, Bounds(8, 50, 200, 200));
        Outer->SetColor(clBtnFace);
        Inner = Place(new TPanel(&form), Outer, Bounds(4, 4, 150, 150));
        Inner->SetColor(clBtnFace);
        List = Place(new TListBox(&form), Inner, Bounds(4, 4, 100, 100));
        List->SetColor(clWindow);
        Input->SetColor(clWindow);
        Custom = Place(new TEdit(&form), &form, Bounds(220, 24, 100, 20));
        Custom->SetColor(clBlue);
        Custom->Font()->SetColor(clRed);
        Filler = Place(new TPanel(&form), &form, Bounds(0, 0, 10, 10));
        Filler->SetAlign(alBottom);
    }

    template <class T> static T* Place(T* control, TWinControl* parent, const TRect& bounds) {
        control->SetParent(parent);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        return control;
    }
};

struct SkinOffCase {
    friend void PrintTo(const SkinOffCase& c, std::ostream* os) { *os << c.Name; }
    std::string Name;
    std::function<void(TKwForm&)> Setup;
    int ColorDepth;
};

class FrameSkinOff : public SkinnedFormTest, public testing::WithParamInterface<SkinOffCase> {};

TEST_P(FrameSkinOff, LeavesAnOrdinaryWindow) {
    recorder.colorDepth = GetParam().ColorDepth;
    TEdit* input = nullptr;
    TKwForm* f = CreateForm([&](TKwForm& form) {
        input = DesignedControls::Place(new TEdit(&form), &form, Bounds(8, 8, 100, 20));
        input->SetColor(clWindow);
        GetParam().Setup(form);
    });
    EXPECT_FALSE(f->SkinActive);
    EXPECT_EQ(f->BorderStyle(), bsSizeable);
    EXPECT_EQ(f->ClientWidth(), 512);
    EXPECT_EQ(f->ClientHeight(), 360);
    EXPECT_EQ(f->Color(), clBtnFace);
    ASSERT_EQ(f->ControlCount(), 1);
    EXPECT_EQ(f->Controls(0), input);
    EXPECT_EQ(input->Color(), clWindow);
    EXPECT_EQ(f->CaptionLabel, nullptr);
    EXPECT_EQ(f->MaxRestoreButton, nullptr);
    EXPECT_EQ(f->Constraints()->MinWidth(), 0);
    EXPECT_EQ(Grab(f).pixelColor(0, 0), ToQColor(clBtnFace)) << "no frame painted";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameSkinOff,
    testing::Values(SkinOffCase{"MdiChild", [](TKwForm& f) { f.SetFormStyle(fsMDIChild); }, 32},
                    SkinOffCase{"MdiForm", [](TKwForm& f) { f.SetFormStyle(fsMDIForm); }, 32},
                    SkinOffCase{"ColorDepth8", [](TKwForm&) {}, 8},
                    SkinOffCase{"ColorDepth15", [](TKwForm&) {}, 15},
                    SkinOffCase{"PresetOff",
                                [](TKwForm& f) {
                                    f.SkinPreset = true;
                                    f.SkinActive = false;
                                },
                                32}),
    [](const testing::TestParamInfo<SkinOffCase>& info) { return info.param.Name; });

TEST_F(FrameConstruction, ColorDepth16IsEnough) {
    recorder.colorDepth = 16;
    EXPECT_TRUE(CreateForm()->SkinActive);
}

TEST_F(FrameConstruction, ConstraintsAreOnlyRaised) {
    TKwForm* f = CreateForm([](TKwForm& form) {
        form.Constraints()->SetMinWidth(300);
        form.Constraints()->SetMinHeight(20);
    });
    EXPECT_EQ(f->Constraints()->MinWidth(), 300);
    EXPECT_EQ(f->Constraints()->MinHeight(), 36);
    form.reset();

    f = CreateForm([](TKwForm& form) { form.Constraints()->SetMinHeight(50); });
    EXPECT_EQ(f->Constraints()->MinWidth(), 240);
    EXPECT_EQ(f->Constraints()->MinHeight(), 50);
}

TEST_F(FrameConstruction, ContentMovesIntoThePanelInOrder) {
    DesignedControls designed;
    TKwForm* f = CreateForm([&](TKwForm& form) { designed.Build(form); });
    TPanel* content = ContentPanel(f);
    ASSERT_EQ(content->ControlCount(), 5);
    EXPECT_EQ(content->Controls(0), designed.Note);
    EXPECT_EQ(content->Controls(1), designed.Input);
    EXPECT_EQ(content->Controls(2), designed.Outer);
    EXPECT_EQ(content->Controls(3), designed.Custom);
    EXPECT_EQ(content->Controls(4), designed.Filler);
    EXPECT_EQ(BoundsOf(designed.Input), Bounds(8, 24, 100, 20));
    EXPECT_EQ(designed.Inner->Parent(), designed.Outer);
    EXPECT_EQ(designed.Input->Owner(), f);
    EXPECT_EQ(BoundsOf(designed.Filler), Bounds(0, 350, 512, 10));

    f->SetClientHeight(496);
    EXPECT_EQ(BoundsOf(designed.Filler), Bounds(0, 450, 512, 10)) << "aligned inside the panel";
}

TEST_F(FrameConstruction, RecolorsSystemColoursAllTheWayDown) {
    DesignedControls designed;
    const TColor face = CreateForm([&](TKwForm& form) { designed.Build(form); })->Color();
    EXPECT_EQ(designed.Input->Color(), clWhite);
    EXPECT_EQ(designed.Input->Font()->Color(), clBlack);
    EXPECT_EQ(designed.Outer->Color(), face);
    EXPECT_EQ(designed.Inner->Color(), face);
    EXPECT_EQ(designed.List->Color(), clWhite) << "three panels deep";
    EXPECT_EQ(designed.List->Font()->Color(), clBlack);
    EXPECT_EQ(designed.Custom->Color(), clBlue) << "explicit colours stay";
    EXPECT_EQ(designed.Custom->Font()->Color(), clRed);
}

// A control publishing FixedColor and ColorMap, like a grid and a toolbar do.
class TColorMapProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Color MEMBER Color)
public:
    TColor Color = clBtnFace;
};

class TGridProbe : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(int FixedColor MEMBER FixedColor)
    Q_PROPERTY(TColorMapProbe* ColorMap MEMBER ColorMap)
public:
    using TCustomControl::TCustomControl;
    TColor FixedColor = clBtnFace;
    TColorMapProbe* ColorMap = nullptr;
};

TEST_F(FrameConstruction, RecolorsFixedColorAndColorMap) {
    TColorMapProbe map;
    TGridProbe* grid = nullptr;
    TGridProbe* bare = nullptr;
    const TColor face = CreateForm([&](TKwForm& form) {
                            grid = new TGridProbe(&form);
                            grid->SetParent(&form);
                            grid->ColorMap = &map;
                            bare = new TGridProbe(&form); // ColorMap holds no object
                            bare->SetParent(&form);
                        })->Color();
    EXPECT_EQ(grid->FixedColor, face);
    EXPECT_EQ(map.Color, face);
    EXPECT_EQ(bare->FixedColor, face);
}

} // namespace

#include "KwFormFrameTest.moc"
