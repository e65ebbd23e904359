#pragma once

#include "platform/system/WindowSystem.h"

#include <QString>

#include <vector>

// Stands for the window system in tests: records every command, and answers with the pointer
// position, work area and colour depth it was given (the window rectangle from the window itself
// unless one was given).
class TWindowSystemRecorder : public TWindowSystem {
public:
    struct Command {
        enum Kind { Move, Resize, ReleaseCapture, ErrorBox, OpenUrl } What;
        QWidget* Window = nullptr;
        int Edge = 0;
        QString Caption; // ErrorBox
        QString Text;    // ErrorBox text, OpenUrl URL
    };

    // Recorded, and answered with takesLoops.
    bool StartSystemMove(QWidget* window) override;
    bool StartSystemResize(QWidget* window, int wmszEdge) override;
    void ReleaseCapture() override;
    TPoint CursorPos() const override { return cursorPos; }
    TRect WindowRect(QWidget* window) const override;
    TRect WorkArea() const override { return workArea; }
    int ColorDepth() const override { return colorDepth; }
    void ShowErrorBox(const QString& caption, const QString& text) override;
    bool OpenUrl(const QString& url) override;

    TPoint cursorPos;
    TRect workArea = Rect(0, 0, 1024, 738);
    int colorDepth = 32;
    bool hasWindowRect = false;
    TRect windowRect;
    bool openUrlResult = true;
    bool takesLoops = true;
    std::vector<Command> commands;
};
