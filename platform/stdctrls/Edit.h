#pragma once

#include "platform/controls/WinControl.h"

class TEditWidget;

// A one-line edit box (a QLineEdit). Text is GBK: characters that GBK cannot hold come out as
// "?" each (GbkText tells whether that happened), so the text never silently matches
// anything. OnKeyPress gets each typed character of one byte (ASCII, Enter as 13); setting Key
// to 0 swallows it.
class TEdit : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(AnsiString Text READ Text WRITE SetText)
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(Vcl::TBevelKind BevelKind READ BevelKind WRITE SetBevelKind)
    Q_PROPERTY(Vcl::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(Vcl::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)

public:
    explicit TEdit(TComponent* AOwner);
    ~TEdit() override;

    AnsiString Text() const;
    void SetText(const AnsiString& text);
    // Sets `gbk` to the text and returns true; false, leaving `gbk` alone, when the box holds a
    // character without a GBK form.
    bool GbkText(AnsiString& gbk) const;

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBevelKind BevelKind() const { return bevelKind_; }
    void SetBevelKind(TBevelKind kind);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    int MaxLength() const;
    void SetMaxLength(int length);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    void SelectAll();

    TNotifyEvent OnChange;

    // Qt's interface of the line edit speaks for the box, with its text editing.
    bool DescribedByWidget() const override { return true; }

protected:
    friend class TEditWidget;
    QAccessible::Role ClassAccessibleRole() const override { return QAccessible::EditableText; }
    void FontChanged() override;
    void ColorChanged() override;
    // Width of the border and bevels on each side.
    int EdgeWidth() const;
    void PaintEdges(QPainter& painter);

private:
    void UpdateFrame();
    TEditWidget* EditWidget() const;

    TFormBorderStyle borderStyle_ = bsSingle;
    TBevelKind bevelKind_ = bkNone;
    TBevelCut bevelInner_ = bvRaised;
    TBevelCut bevelOuter_ = bvLowered;
};
