#pragma once

#include "platform/controls/WinControl.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Icon.h"

#include <functional>

// Size limits of a form's outer size; 0 means no limit.
class TSizeConstraints : public QObject {
    Q_OBJECT
    Q_PROPERTY(int MinWidth READ MinWidth WRITE SetMinWidth)
    Q_PROPERTY(int MinHeight READ MinHeight WRITE SetMinHeight)
    Q_PROPERTY(int MaxWidth READ MaxWidth WRITE SetMaxWidth)
    Q_PROPERTY(int MaxHeight READ MaxHeight WRITE SetMaxHeight)

public:
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int value) { Set(minWidth_, value); }
    int MinHeight() const { return minHeight_; }
    void SetMinHeight(int value) { Set(minHeight_, value); }
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int value) { Set(maxWidth_, value); }
    int MaxHeight() const { return maxHeight_; }
    void SetMaxHeight(int value) { Set(maxHeight_, value); }

    std::function<void()> OnChange;

private:
    void Set(int& field, int value);

    int minWidth_ = 0;
    int minHeight_ = 0;
    int maxWidth_ = 0;
    int maxHeight_ = 0;
};

// A top-level window. Its client area is the widget; with BorderStyle bsNone it has no platform
// frame, otherwise it is an ordinary window whose frame the window system draws (Width and
// Height are the outer size, ClientWidth and ClientHeight the widget's).
//
// Two-phase creation: the C++ constructor, then AfterConstruction reads the descriptions of the
// class chain (base first) and fires OnCreate; an error in OnCreate goes to the application's
// error report and the form lives on. Free() fires OnDestroy first, while every control exists.
class TForm : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(Vcl::TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(Vcl::TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
    Q_PROPERTY(Vcl::TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(TSizeConstraints* Constraints READ Constraints)
    Q_PROPERTY(TIcon* Icon READ Icon)
    Q_PROPERTY(bool OldCreateOrder READ OldCreateOrder WRITE SetOldCreateOrder)
    Q_PROPERTY(bool AutoScroll READ AutoScroll WRITE SetAutoScroll)
    Q_PROPERTY(bool Scaled READ Scaled WRITE SetScaled)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE SetKeyPreview)
    Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE SetPixelsPerInch)
    Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER OnCreate)
    Q_PROPERTY(TNotifyEvent OnDestroy MEMBER OnDestroy)
    Q_PROPERTY(TNotifyEvent OnPaint MEMBER OnPaint)
    Q_PROPERTY(TNotifyEvent OnShow MEMBER OnShow)
    Q_PROPERTY(TNotifyEvent OnHide MEMBER OnHide)

public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    TRect ClientRect() const override;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetBounds(int left, int top, int width, int height) override;

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TSizeConstraints* Constraints() { return &constraints_; }
    // The window's icon; an empty one leaves the desktop's default.
    TIcon* Icon() { return &icon_; }
    bool OldCreateOrder() const { return oldCreateOrder_; }
    void SetOldCreateOrder(bool value) { oldCreateOrder_ = value; }
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool value) { autoScroll_ = value; }
    bool Scaled() const { return scaled_; }
    void SetScaled(bool value) { scaled_ = value; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool value) { keyPreview_ = value; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int value) { pixelsPerInch_ = value; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int value) { textHeight_ = value; }

    // Valid during OnPaint; its brush follows the form's Color.
    TCanvas* Canvas() { return &canvas_; }
    void Show();
    void Hide();
    // Closes the window; closing the application's main form ends the message loop.
    void Close();
    // Invalidates the whole form and paints it at once.
    void Repaint() override;
    bool Active() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnPaint;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    friend class TFormWidget;
    void PaintWidget(QPainter& painter) override;
    void ApplyGeometry() override;
    void ColorChanged() override;
    void FontChanged() override;
    void TextChanged() override;
    bool ShowsAsWindow() const override { return true; }
    QAccessible::Role ClassAccessibleRole() const override { return QAccessible::Window; }
    virtual void DoCreate();
    virtual void DoDestroy();
    // The window system moved or resized the window, or changed its state.
    void WindowGeometryChanged();
    void WindowStateChanged();
    void CloseRequested();

private:
    // Runs OnCreate or OnDestroy; an error goes to the host's error report (with no host, on).
    void RunReportingErrors(const TNotifyEvent& handler);
    void ApplyWindowFlags();
    void ApplyConstraints();
    // Outer size less client size: the platform frame.
    QSize FrameExtent() const;

    TCanvas canvas_;
    TSizeConstraints constraints_;
    TIcon icon_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    bool oldCreateOrder_ = false;
    bool autoScroll_ = true;
    bool scaled_ = true;
    bool keyPreview_ = false;
    int pixelsPerInch_ = 96;
    int textHeight_ = 12;
    bool created_ = false;
    bool destroyed_ = false;
    bool closing_ = false;
};
