#include "tests/doubles/WindowSystemRecorder.h"

#include "platform/forms/Form.h"

#include <QRect>
#include <QWidget>

bool TWindowSystemRecorder::StartSystemMove(TForm* form) {
    commands.push_back({Command::Move, form, 0, {}, {}});
    return takesLoops;
}

bool TWindowSystemRecorder::StartSystemResize(TForm* form, int wmszEdge) {
    commands.push_back({Command::Resize, form, wmszEdge, {}, {}});
    return takesLoops;
}

void TWindowSystemRecorder::ReleaseCapture() {
    commands.push_back({Command::ReleaseCapture, nullptr, 0, {}, {}});
}

TRect TWindowSystemRecorder::WindowRect(TForm* form) const {
    if (hasWindowRect || !form)
        return windowRect;
    const QRect frame = form->Widget()->frameGeometry();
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
