#pragma once

// The application object for widget tests: created once before the first test and freed after
// the last, on Qt's offscreen platform.

#include "platform/Application.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

class TTestApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "quenlo-test";
        static char* argv[] = {name, nullptr};
        application_ = new TApplication(argc, argv);
    }
    void TearDown() override { delete application_; }

private:
    TApplication* application_ = nullptr;
};

inline const bool testApplicationRegistered =
    (::testing::AddGlobalTestEnvironment(new TTestApplicationEnvironment), true);

// Runs the event loop until it has nothing left to do and is about to wait: the point where the
// application's idle processing runs.
inline void RunUntilIdle() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}
