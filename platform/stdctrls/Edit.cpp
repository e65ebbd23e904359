#include "platform/stdctrls/Edit.h"

#include "platform/core/Gbk.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Painting.h"
#include "platform/stdctrls/SingleLineInput.h"

#include <QLineEdit>
#include <QPainter>
#include <QValidator>

namespace {

// Qt's line edit keeps line breaks of pasted text; the box keeps only the first line. A
// validator sees every change, however the text came in, and may shorten it.
class TFirstLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        TSingleLineInput kept = KeepFirstLine(input, pos);
        input = std::move(kept.Text);
        pos = kept.Cursor;
        return Acceptable;
    }
};

} // namespace

class TEditWidget : public QLineEdit {
public:
    explicit TEditWidget(TEdit* edit) : edit_(edit) {}
    void Detach() { edit_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (!edit_)
            return;
        QPainter painter(this);
        edit_->PaintEdges(painter);
    }

private:
    TEdit* edit_;
};

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
    auto* widget = new TEditWidget(this);
    widget->setFrame(false);
    widget->setValidator(new TFirstLineValidator(widget));
    widget->setFocusPolicy(Qt::StrongFocus);
    SetWidget(widget);
    QObject::connect(widget, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 121, 21);
    UpdateFrame();
    FontChanged();
    ColorChanged();
}

TEdit::~TEdit() {
    EditWidget()->Detach();
}

TEditWidget* TEdit::EditWidget() const {
    return static_cast<TEditWidget*>(Widget());
}

AnsiString TEdit::Text() const {
    return quenlo::ToGbkLossy(EditWidget()->text());
}

bool TEdit::GbkText(AnsiString& gbk) const {
    return quenlo::UnicodeToGbk(EditWidget()->text(), gbk);
}

void TEdit::SetText(const AnsiString& text) {
    const QString unicode = quenlo::GbkToUnicode(text);
    if (unicode != EditWidget()->text())
        EditWidget()->setText(unicode);
}

void TEdit::SetBorderStyle(TFormBorderStyle style) {
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    UpdateFrame();
}

void TEdit::SetBevelKind(TBevelKind kind) {
    if (kind == bevelKind_)
        return;
    bevelKind_ = kind;
    UpdateFrame();
}

void TEdit::SetBevelInner(TBevelCut cut) {
    if (cut == bevelInner_)
        return;
    bevelInner_ = cut;
    UpdateFrame();
}

void TEdit::SetBevelOuter(TBevelCut cut) {
    if (cut == bevelOuter_)
        return;
    bevelOuter_ = cut;
    UpdateFrame();
}

int TEdit::MaxLength() const {
    const int length = EditWidget()->maxLength();
    return length >= 32767 ? 0 : length;
}

void TEdit::SetMaxLength(int length) {
    EditWidget()->setMaxLength(length > 0 ? length : 32767);
}

bool TEdit::ReadOnly() const {
    return EditWidget()->isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly) {
    EditWidget()->setReadOnly(readOnly);
}

void TEdit::SelectAll() {
    EditWidget()->selectAll();
}

int TEdit::EdgeWidth() const {
    int width = borderStyle_ == bsSingle ? 2 : 0;
    if (bevelKind_ != bkNone) {
        width += bevelInner_ != bvNone ? 1 : 0;
        width += bevelOuter_ != bvNone ? 1 : 0;
    }
    return width;
}

void TEdit::UpdateFrame() {
    const int edge = EdgeWidth();
    EditWidget()->setContentsMargins(edge, edge, edge, edge);
    EditWidget()->setTextMargins(1, 0, 1, 0);
    Invalidate();
}

void TEdit::PaintEdges(QPainter& painter) {
    TCanvas canvas;
    canvas.BeginPaint(&painter);
    TRect rect = ClientRect();
    if (bevelKind_ != bkNone) {
        DrawBevel(canvas, rect, bevelOuter_, 1);
        DrawBevel(canvas, rect, bevelInner_, 1);
    }
    if (borderStyle_ == bsSingle)
        DrawSingleBorder(canvas, rect);
    canvas.EndPaint();
}

void TEdit::FontChanged() {
    TWinControl::FontChanged();
    QPalette palette = EditWidget()->palette();
    palette.setColor(QPalette::Text, ToQColor(Font()->Color()));
    EditWidget()->setPalette(palette);
}

void TEdit::ColorChanged() {
    TWinControl::ColorChanged();
    QPalette palette = EditWidget()->palette();
    palette.setColor(QPalette::Base, ToQColor(Color()));
    palette.setColor(QPalette::Highlight, ToQColor(clHighlight));
    palette.setColor(QPalette::HighlightedText, ToQColor(clHighlightText));
    EditWidget()->setPalette(palette);
}
