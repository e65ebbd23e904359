// TKwForm: building the skinned frame around a form's content when it is created.

#include "framework/KwFormBase.h"

#include "framework/KwFormSkin.h"
#include "framework/KwFormTexts.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/Panel.h"

#include <QVariant>

namespace {

constexpr TColor SkinWindowColor = clWhite;
constexpr TColor SkinWindowFontColor = clBlack;
// The caption buttons sit this far below the top and, for the close button, left of the right
// edge; the caption label is this high.
constexpr int CaptionButtonTop = 4;
constexpr int CaptionButtonRightGap = 3;
constexpr int CaptionLabelHeight = 16;

bool Publishes(const QObject& object, const char* property) {
    return object.metaObject()->indexOfProperty(property) >= 0;
}

TColor ColorOf(const QObject& object, const char* property) {
    return object.property(property).value<TColor>();
}

QObject* ObjectOf(const QObject& object, const char* property) {
    return object.property(property).value<QObject*>();
}

// Replaces a colour property that holds `from` (a symbolic system colour, compared as such).
bool Replace(QObject& object, const char* property, TColor from, TColor to) {
    if (!Publishes(object, property) || ColorOf(object, property) != from)
        return false;
    object.setProperty(property, QVariant::fromValue(to));
    return true;
}

TMouseEvent HandlerOf(TKwForm* form,
                      void (TKwForm::*method)(TObject*, TMouseButton, TShiftState, int, int)) {
    return [form, method](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        (form->*method)(sender, button, shift, x, y);
    };
}

TMouseMoveEvent HandlerOf(TKwForm* form, void (TKwForm::*method)(TObject*, TShiftState, int, int)) {
    return [form, method](TObject* sender, TShiftState shift, int x, int y) {
        (form->*method)(sender, shift, x, y);
    };
}

TNotifyEvent HandlerOf(TKwForm* form, void (TKwForm::*method)(TObject*)) {
    return [form, method](TObject* sender) { (form->*method)(sender); };
}

} // namespace

void TKwForm::BuildSkinFrame() {
    const TKwSkin& skin = KwSkin();
    FixedSize = BorderStyle() != bsSizeable && BorderStyle() != bsSizeToolWin;
    RemoveBorderKeepingClientSize();
    RaiseConstraintsToSkinMinimum();
    SetColor(skin.SkinFormColor);
    Font()->SetColor(skin.SkinFontColor);

    TPanel* content = CreateContentPanel();
    SetClientWidth(ClientWidth() + 2 * skin.BorderPieceWidth);
    SetClientHeight(ClientHeight() + skin.CaptionHeight + skin.BorderPieceHeight);
    // Anchored only now, so that the growth above does not stretch it.
    content->SetAnchors(TAnchors(akLeft) | akTop | akRight | akBottom);

    CreateCaptionLabel();
    TLabel* minimize = CreateCaptionButton(KwFormTexts().MinimizeHint, 3,
                                           HandlerOf(this, &TKwForm::MinimizeClick));
    minimize->SetVisible(!FixedSize);
    MaxRestoreButton = CreateCaptionButton("", 2, HandlerOf(this, &TKwForm::MaxRestoreClick));
    MaxRestoreButton->SetVisible(!FixedSize);
    CreateCaptionButton(KwFormTexts().CloseHint, 1, HandlerOf(this, &TKwForm::CloseClick));

    RecolorControls(this, skin.SkinFormColor, SkinWindowColor, SkinWindowFontColor);
}

void TKwForm::RemoveBorderKeepingClientSize() {
    if (BorderStyle() == bsNone)
        return;
    const int clientWidth = ClientWidth();
    const int clientHeight = ClientHeight();
    SetBorderStyle(bsNone);
    SetClientWidth(clientWidth);
    SetClientHeight(clientHeight);
}

void TKwForm::RaiseConstraintsToSkinMinimum() {
    const TKwSkin& skin = KwSkin();
    const int minWidth = skin.CaptionBarBitmap->Width();
    const int minHeight = skin.CaptionHeight + skin.BorderPieceHeight;
    if (minWidth > Constraints()->MinWidth())
        Constraints()->SetMinWidth(minWidth);
    if (minHeight > Constraints()->MinHeight())
        Constraints()->SetMinHeight(minHeight);
}

// The panel takes every control the form had, in the form's control order, each keeping its
// bounds (now relative to the panel), so alignment carries on inside it.
TPanel* TKwForm::CreateContentPanel() {
    const TKwSkin& skin = KwSkin();
    auto* content = new TPanel(this);
    content->SetParent(this);
    content->SetBevelOuter(bvNone);
    content->SetParentColor(true);
    // A child window with no cursor of its own shows its parent's: without this, the form's
    // sizing cursor would stay on over the content when the pointer leaves a band quickly.
    content->SetCursor(crArrow);
    content->SetBounds(skin.BorderPieceWidth, skin.CaptionHeight, ClientWidth(), ClientHeight());
    // The panel came last: windowed controls follow graphic ones, and it was added last.
    for (int moves = ControlCount() - 1; moves > 0; --moves)
        Controls(0)->SetParent(content);
    return content;
}

void TKwForm::CreateCaptionLabel() {
    const TKwSkin& skin = KwSkin();
    CaptionLabel = new TLabel(this);
    CaptionLabel->SetParent(this);
    CaptionLabel->SetAlignment(taCenter);
    CaptionLabel->SetAnchors(TAnchors(akLeft) | akTop | akRight);
    CaptionLabel->SetAutoSize(false);
    CaptionLabel->SetHint(KwFormTexts().CaptionHint);
    CaptionLabel->SetLayout(tlCenter);
    CaptionLabel->SetTransparent(true);
    CaptionLabel->OnDblClick = HandlerOf(this, &TKwForm::CaptionDblClick);
    CaptionLabel->OnMouseDown = HandlerOf(this, &TKwForm::CaptionMouseDown);
    CaptionLabel->OnMouseMove = HandlerOf(this, &TKwForm::CaptionMouseMove);
    CaptionLabel->OnMouseUp = HandlerOf(this, &TKwForm::CaptionMouseUp);
    CaptionLabel->OnMouseEnter = HandlerOf(this, &TKwForm::ResetResizeCursor);
    CaptionLabel->SetBounds(skin.CaptionLeftWidth, skin.CaptionTextTop,
                            ClientWidth() - skin.CaptionLeftWidth - skin.CaptionRightWidth,
                            CaptionLabelHeight);
    CaptionLabel->Font()->SetColor(skin.CaptionTextColor);
    CaptionLabel->SetAccessibleRole(QAccessible::TitleBar);
}

// A transparent label over the glyph that FormPaint draws; `index` counts from the right.
TLabel* TKwForm::CreateCaptionButton(const AnsiString& hint, int index, TNotifyEvent onClick) {
    const TKwSkin& skin = KwSkin();
    auto* button = new TLabel(this);
    button->SetParent(this);
    button->SetAnchors(TAnchors(akTop) | akRight);
    button->SetAutoSize(false);
    button->SetHint(hint);
    if (!button->ShowHint())
        button->SetShowHint(true);
    button->SetTransparent(true);
    button->OnClick = std::move(onClick);
    button->OnMouseEnter = HandlerOf(this, &TKwForm::ResetResizeCursor);
    button->SetAccessibleRole(QAccessible::Button);
    button->SetBounds(ClientWidth() - index * skin.CaptionButtonWidth - CaptionButtonRightGap,
                      CaptionButtonTop, skin.CaptionButtonWidth, skin.CaptionButtonHeight);
    return button;
}

// Gives the skin's colours to every control that kept the system colours, looking the
// properties up by name so that any control class publishing them takes part.
void TKwForm::RecolorControls(TControl* control, TColor faceColor, TColor windowColor,
                              TColor windowFontColor) {
    if (!Replace(*control, "Color", clBtnFace, faceColor) &&
        Replace(*control, "Color", clWindow, windowColor)) {
        if (QObject* font = Publishes(*control, "Font") ? ObjectOf(*control, "Font") : nullptr)
            font->setProperty("Color", QVariant::fromValue(windowFontColor));
    }
    Replace(*control, "FixedColor", clBtnFace, faceColor);
    if (QObject* colorMap =
            Publishes(*control, "ColorMap") ? ObjectOf(*control, "ColorMap") : nullptr)
        Replace(*colorMap, "Color", clBtnFace, faceColor);
    if (auto* windowed = qobject_cast<TWinControl*>(control))
        for (int i = 0; i < windowed->ControlCount(); ++i)
            RecolorControls(windowed->Controls(i), faceColor, windowColor, windowFontColor);
}
