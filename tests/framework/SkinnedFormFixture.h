#pragma once

#include "framework/KwFormBase.h"
#include "platform/Application.h"
#include "tests/doubles/WindowSystemRecorder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

// A TKwForm whose constructor runs `Setup` first, as a form description would, so that
// FormCreate meets the border style, form style and controls the test wants.
class TSetupForm : public TKwForm {
public:
    explicit TSetupForm(TComponent* owner);
    static inline std::function<void(TKwForm&)> Setup;
};

// Forms on Qt's offscreen platform with a recorder standing for the window system.
class SkinnedFormTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    void TearDown() override;

    // Creates a form (descriptions and creation event) after `setup` ran in its constructor.
    TKwForm* CreateForm(std::function<void(TKwForm&)> setup = {});
    // The form painted as the screen would show it, with its controls.
    static QImage Grab(TKwForm* form);

    TWindowSystemRecorder recorder;
    TWindowSystemOverride windowSystem{recorder};
    TOwnedPtr<TKwForm> form;
};

// GBK of a UTF-8 text of the test.
AnsiString Gbk(const char* utf8);

// The pixels of a bitmap's full-height slice [sourceX, sourceX + width).
QImage SliceOf(const TBitmap& bitmap, int sourceX, int width);
