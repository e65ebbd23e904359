#include "platform/Vcl.h"
#include "platform/controls/AlignLayout.h"
#include "tests/platform/TestApplication.h"

namespace {

TEST(AlignLayout, SlicesTopBottomLeftRightThenClient) {
    std::vector<TLayoutItem> items(6);
    items[0].Align = alClient;
    items[1].Align = alRight;
    items[1].Bounds = Bounds(0, 0, 40, 10);
    items[2].Align = alLeft;
    items[2].Bounds = Bounds(0, 0, 50, 10);
    items[3].Align = alBottom;
    items[3].Bounds = Bounds(0, 0, 10, 23);
    items[4].Align = alTop;
    items[4].Bounds = Bounds(0, 5, 10, 30);
    items[5].Align = alTop; // above the other top one: it goes first
    items[5].Bounds = Bounds(0, 0, 10, 10);
    ArrangeControls(items, Rect(0, 0, 512, 360), 512, 360);
    EXPECT_EQ(items[5].Bounds, Bounds(0, 0, 512, 10));
    EXPECT_EQ(items[4].Bounds, Bounds(0, 10, 512, 30));
    EXPECT_EQ(items[3].Bounds, Bounds(0, 337, 512, 23));
    EXPECT_EQ(items[2].Bounds, Bounds(0, 40, 50, 297));
    EXPECT_EQ(items[1].Bounds, Bounds(472, 40, 40, 297));
    EXPECT_EQ(items[0].Bounds, Bounds(50, 40, 422, 297));
}

struct AnchorCase {
    friend void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    TAnchors anchors;
    TRect expected;
};

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

// A 100 x 20 control at (10, 10) in a 400 x 300 parent that grows to 500 x 340.
TEST_P(Anchors, KeepTheDistanceOfEachAnchoredEdge) {
    std::vector<TLayoutItem> items(1);
    items[0].Anchors = GetParam().anchors;
    items[0].Bounds = Bounds(10, 10, 100, 20);
    items[0].HasOrigin = true;
    items[0].Origin = items[0].Bounds;
    items[0].OriginParentWidth = 400;
    items[0].OriginParentHeight = 300;
    ArrangeControls(items, Rect(0, 0, 500, 340), 500, 340);
    EXPECT_EQ(items[0].Bounds, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Anchors,
    ::testing::Values(
        AnchorCase{"LeftTop", TAnchors(akLeft) | akTop, Bounds(10, 10, 100, 20)},
        AnchorCase{"LeftRightStretches", akLeft | akTop | akRight, Bounds(10, 10, 200, 20)},
        AnchorCase{"RightMoves", TAnchors(akTop) | akRight, Bounds(110, 10, 100, 20)},
        AnchorCase{"TopBottomStretches", akLeft | akTop | akBottom, Bounds(10, 10, 100, 60)},
        AnchorCase{"NoneKeepsCentre", TAnchors(), Bounds(60, 30, 100, 20)}),
    [](const auto& info) { return info.param.name; });

TEST(Layout, PanelPlacesAlignedChildrenInsideBevelAndBorder) {
    TOwnedPtr<TPanel> panel(new TPanel(nullptr));
    panel->SetBounds(0, 337, 512, 23);
    panel->SetBevelOuter(bvLowered);
    panel->SetBorderWidth(3);
    auto* frame = new TPanel(panel.get());
    frame->SetParent(panel.get());
    frame->SetBounds(280, 4, 228, 15);
    frame->SetAlign(alRight);
    EXPECT_EQ(frame->BoundsRect(), Bounds(280, 4, 228, 15));
    panel->SetWidth(600);
    EXPECT_EQ(frame->BoundsRect(), Bounds(368, 4, 228, 15));
}

TEST(Layout, ResizingTheFormStretchesAndMovesAnchoredChildren) {
    TOwnedPtr<TForm> form(new TForm(nullptr));
    form->SetBorderStyle(bsNone);
    form->SetClientWidth(512);
    form->SetClientHeight(360);
    auto* toolBar = new TPanel(form.get());
    toolBar->SetParent(form.get());
    toolBar->SetBounds(0, 0, 512, 30);
    toolBar->SetAlign(alTop);
    auto* edit = new TEdit(form.get());
    edit->SetParent(toolBar);
    edit->SetBounds(40, 5, 81, 20);
    edit->SetAnchors(akLeft | akTop | akRight);
    auto* button = new TSpeedButton(form.get());
    button->SetParent(toolBar);
    button->SetBounds(451, 4, 56, 22);
    button->SetAnchors(TAnchors(akTop) | akRight);
    auto* list = new TListBox(form.get());
    list->SetParent(form.get());
    list->SetAlign(alClient);

    form->SetClientWidth(612);
    EXPECT_EQ(toolBar->Width(), 612);
    EXPECT_EQ(edit->BoundsRect(), Bounds(40, 5, 181, 20));
    EXPECT_EQ(button->BoundsRect(), Bounds(551, 4, 56, 22));
    EXPECT_EQ(list->BoundsRect(), Bounds(0, 30, 612, 330));
}

TEST(Layout, AlignGuardDefersLayoutToTheEndOfTheBatch) {
    TOwnedPtr<TPanel> panel(new TPanel(nullptr));
    panel->SetBounds(0, 0, 200, 100);
    panel->SetBevelOuter(bvNone);
    auto* child = new TPanel(panel.get());
    child->SetParent(panel.get());
    {
        TAlignGuard guard;
        child->SetAlign(alClient);
        EXPECT_EQ(child->Width(), 185);
    }
    EXPECT_EQ(child->BoundsRect(), Bounds(0, 0, 200, 100));
}

} // namespace
