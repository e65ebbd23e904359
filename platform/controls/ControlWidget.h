#pragma once

#include <QPoint>
#include <QWidget>

class QPainter;

// What a control widget passes on to its control: paint events and context menus.
class TWidgetClient {
public:
    virtual void PaintWidget(QPainter& painter) = 0;
    // Shows the context menu at a point of the screen; false when there is none.
    virtual bool PopupContextMenu(QPoint screenPos) = 0;

protected:
    ~TWidgetClient() = default;
};

// The plain widget of a control that paints itself: paint events go to the control, mouse
// events stop here (a parent never sees its child's clicks), and no background is filled
// unless the control paints one.
class TControlWidget : public QWidget {
    // Its own class name, so that accessibility finds the control's interface.
    Q_OBJECT

public:
    explicit TControlWidget(TWidgetClient* control);
    // The control is going away: no more calls into it.
    virtual void Detach() { control_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    TWidgetClient* control_;
};
