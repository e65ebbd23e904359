// Time from process start to the first paint of the window: the query window with its five
// tables loaded, side by side with a bare Qt window of the same size (the floor on this machine)
// and with that window showing one line of text (the floor for any window that shows text).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

std::filesystem::path ProgramDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void RunToFirstPaint(benchmark::State& state, const char* program) {
    std::string path = (ProgramDir() / program).string();
    char* argv[] = {path.data(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end at its first paint");
            break;
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(RunToFirstPaint, bare_window, "startup_bare")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(RunToFirstPaint, bare_window_with_text, "startup_bare_text")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(RunToFirstPaint, quenlo, "startup_quenlo")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

int main(int argc, char** argv) {
    // Without a display both programs paint on Qt's offscreen platform.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
