// One full paint of a skinned form (the form's own surface: background and every frame piece,
// without the child controls), as FormResize asks for after each size change.
#include "framework/KwFormBase.h"
#include "platform/Application.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Forms paint on Qt's offscreen platform unless a display was chosen.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_frame_paint";
    static char* argv[] = {name, nullptr};
    if (Application)
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new TApplication(argc, argv); // lives for the whole run
}

void PaintFrame(benchmark::State& state) {
    EnsureApplication();
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    auto* form = TKwForm::Create<TKwForm>(Application);
    form->SetBounds(0, 0, width, height);
    if (form->ClientWidth() != width || form->ClientHeight() != height || !form->SkinActive) {
        state.SkipWithError("the skinned form did not take the size");
        return;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        form->Widget()->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        benchmark::ClobberMemory();
    }
    form->Free();
}

} // namespace

BENCHMARK(PaintFrame)->Args({524, 396})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
