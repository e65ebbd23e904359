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

void PaintFrame(benchmark::State& state) {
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

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
