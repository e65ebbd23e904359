#include "tests/doubles/WindowSystemRecorder.h"

#include <QRect>
#include <QWidget>

bool TWindowSystemRecorder::StartSystemMove(QWidget* window) {
    commands.push_back({Command::Move, window, 0, {}, {}});
    return takesLoops;
}

bool TWindowSystemRecorder::StartSystemResize(QWidget* window, int wmszEdge) {
    commands.push_back({Command::Resize, window, wmszEdge, {}, {}});
    return takesLoops;
}

void TWindowSystemRecorder::ReleaseCapture() {
    commands.push_back({Command::ReleaseCapture, nullptr, 0, {}, {}});
}

TRect TWindowSystemRecorder::WindowRect(QWidget* window) const {
    if (hasWindowRect || !window)
        return windowRect;
    const QRect frame = window->frameGeometry();
    return Rect(frame.left(), frame.top(), frame.left() + frame.width(),
                frame.top() + frame.height());
}

void TWindowSystemRecorder::ShowErrorBox(const QString& caption, const QString& text) {
    commands.push_back({Command::ErrorBox, nullptr, 0, caption, text});
}

bool TWindowSystemRecorder::OpenUrl(const QString& url) {
    commands.push_back({Command::OpenUrl, nullptr, 0, {}, url});
    return openUrlResult;
}
