#include "base/Exceptions.h"
#include "platform/Vcl.h"
#include "tests/platform/TestApplication.h"

#include <QPointer>

namespace {

TEST(Component, OwnerFreesWhatItOwnsAndFreedComponentsLeaveTheirOwner) {
    auto* owner = new TComponent(nullptr);
    auto* first = new TComponent(owner);
    auto* second = new TComponent(owner);
    first->SetName("First");
    second->SetName("Second");
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->FindComponent("FIRST"), first);

    QPointer<TComponent> watchSecond(second);
    first->Free();
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->Components(0), second);
    owner->Free();
    EXPECT_TRUE(watchSecond.isNull());
}

TEST(Component, DuplicateNameAmongOneOwnersComponentsIsRefused) {
    TOwnedPtr<TComponent> owner(new TComponent(nullptr));
    (new TComponent(owner.get()))->SetName("Same");
    auto* other = new TComponent(owner.get());
    EXPECT_THROW(other->SetName("same"), quenlo::Exception);
    EXPECT_TRUE(other->Name().empty());
}

// A control owned by one component and parented by a control of another keeps its owner when
// it moves; freeing parent or owner first is clean either way.
class ParentAndOwner : public ::testing::TestWithParam<bool> {};

TEST_P(ParentAndOwner, FreeingEitherFirstIsClean) {
    const bool parentFirst = GetParam();
    auto* owner = new TComponent(nullptr);
    auto* form = new TForm(nullptr);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    auto* label = new TLabel(owner);
    label->SetParent(form);
    label->SetParent(panel);
    EXPECT_EQ(label->Owner(), owner);
    EXPECT_EQ(label->Parent(), panel);
    EXPECT_EQ(form->ControlCount(), 1);

    QPointer<TLabel> watch(label);
    if (parentFirst) {
        form->Free();
        EXPECT_TRUE(watch.isNull());
        EXPECT_EQ(owner->ComponentCount(), 0);
        owner->Free();
    } else {
        owner->Free();
        EXPECT_TRUE(watch.isNull());
        EXPECT_EQ(panel->ControlCount(), 0);
        form->Free();
    }
}

INSTANTIATE_TEST_SUITE_P(Order, ParentAndOwner, ::testing::Values(true, false),
                         [](const auto& info) {
                             return info.param ? "ParentFirst" : "OwnerFirst";
                         });

TEST(Control, ControlListKeepsGraphicControlsFirstThenWindowedInInsertionOrder) {
    TOwnedPtr<TForm> form(new TForm(nullptr));
    auto* panel = new TPanel(form.get());
    auto* label1 = new TLabel(form.get());
    auto* edit = new TEdit(form.get());
    auto* label2 = new TLabel(form.get());
    for (TControl* control : std::initializer_list<TControl*>{panel, label1, edit, label2})
        control->SetParent(form.get());
    ASSERT_EQ(form->ControlCount(), 4);
    EXPECT_EQ(form->Controls(0), label1);
    EXPECT_EQ(form->Controls(1), label2);
    EXPECT_EQ(form->Controls(2), panel);
    EXPECT_EQ(form->Controls(3), edit);
}

TEST(Control, AControlCannotGoInsideItself) {
    TOwnedPtr<TPanel> outer(new TPanel(nullptr));
    auto* inner = new TPanel(outer.get());
    inner->SetParent(outer.get());
    EXPECT_THROW(outer->SetParent(inner), quenlo::Exception);
    EXPECT_THROW(outer->SetParent(outer.get()), quenlo::Exception);
    EXPECT_EQ(outer->Parent(), nullptr);
}

TEST(Control, FromWidgetFindsTheControlOfAnInnerWidget) {
    TOwnedPtr<TForm> form(new TForm(nullptr));
    auto* list = new TListBox(form.get());
    list->SetParent(form.get());
    const auto children = list->Widget()->findChildren<QWidget*>();
    ASSERT_FALSE(children.isEmpty());
    EXPECT_EQ(TControl::FromWidget(children.first()), list);
    EXPECT_EQ(TControl::FromWidget(form->Widget()), form.get());
}

TEST(ClassRegistry, CreatesPlatformClassesByName) {
    TOwnedPtr<TComponent> owner(new TComponent(nullptr));
    TComponent* panel = CreateComponent("tpanel", owner.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->metaObject()->className(), "TPanel");
    EXPECT_EQ(panel->Owner(), owner.get());
    EXPECT_EQ(CreateComponent("TNoSuchClass", owner.get()), nullptr);
}

TEST(Properties, PublishedPropertiesAreReachableByName) {
    TOwnedPtr<TPanel> panel(new TPanel(nullptr));
    EXPECT_TRUE(panel->setProperty("BevelOuter", QVariant::fromValue(bvLowered)));
    EXPECT_EQ(panel->BevelOuter(), bvLowered);
    EXPECT_TRUE(panel->setProperty("Caption", QVariant::fromValue(AnsiString("x"))));
    EXPECT_EQ(panel->Caption(), "x");
    auto* font = panel->property("Font").value<TFont*>();
    ASSERT_EQ(font, panel->Font());
    EXPECT_TRUE(font->setProperty("Height", -15));
    EXPECT_EQ(panel->Font()->Height(), -15);
    EXPECT_FALSE(panel->ParentFont());
    bool clicked = false;
    EXPECT_TRUE(panel->setProperty(
        "OnClick", QVariant::fromValue(TNotifyEvent([&](TObject*) { clicked = true; }))));
    panel->Click();
    EXPECT_TRUE(clicked);
}

} // namespace
