// A whole-table listing in the query window: Enter in the edit box with IDCard selected and an
// empty text lists every IDCard row (some 4,300). Timed from the key press to the repainted list.
#include "app/Main.h"
#include "platform/Vcl.h"
#include "tests/doubles/PaintCounter.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

void WholeIdCardTableFromEnterToPaint(benchmark::State& state) {
    Application->SetTitle("Quenlo");
    TfrmMain* form = TComponent::Create<TfrmMain>(Application);
    form->Show();
    if (!QTest::qWaitForWindowExposed(form->Widget())) {
        state.SkipWithError("the window was not shown");
        FreeAndNil(form);
        return;
    }
    form->rbIDCard->SetChecked(true);
    form->txtNum->Widget()->setFocus();
    QWidget* edit = QApplication::focusWidget();
    QApplication::processEvents();

    const PaintCounter paints(form->lstResult->Widget());
    for (auto _ : state) {
        QTest::keyClick(edit, Qt::Key_Return);
        // The list repaints when the event loop next flushes the window.
        QApplication::processEvents();
    }
    const int lines = form->lstResult->Items()->Count();
    state.counters["lines"] = lines;
    state.counters["paints_per_find"] =
        benchmark::Counter(double(paints.Count()) / double(state.iterations()));
    if (lines < 3 + 4000)
        state.SkipWithError("the listing is not the whole IDCard table");
    FreeAndNil(form);
}

} // namespace

BENCHMARK(WholeIdCardTableFromEnterToPaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
