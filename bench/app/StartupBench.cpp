// Start-up to the first picture: the query window against two floors, a bare Qt window drawing
// the same picture and one drawing one line of Chinese text. The programs take turns, round by
// round, in an order shuffled anew each round (from a fixed seed), so a noisy machine slows all
// of them alike; the kernel's count of each child's CPU time (wait4) is the figure to trust.
//
//   bench_startup [--rounds=N] [--platform=offscreen|xvfb|both]
#include "ProgramRun.h"
#include "XvfbServer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

struct Program {
    const char* Label;
    const char* File;
};

const Program Programs[] = {
    {"quenlo", "startup_quenlo"},
    {"same picture", "startup_same_picture"},
    {"one line", "startup_one_line"},
};
constexpr std::size_t ProgramCount = std::size(Programs);
constexpr std::size_t Quenlo = 0;

using Samples = std::vector<RunCost>;

struct Spread {
    double Median, Low, High; // the median and the quartiles around it
};

Spread SpreadOf(std::vector<double> values) {
    std::ranges::sort(values);
    const auto at = [&](double q) { return values[std::size_t(q * double(values.size() - 1))]; };
    return {at(0.5), at(0.25), at(0.75)};
}

template <class Field> Spread SpreadOf(const Samples& samples, Field field) {
    std::vector<double> values;
    for (const RunCost& cost : samples)
        values.push_back(cost.*field);
    return SpreadOf(values);
}

// Per round, program a's figure over program b's: pairs runs made moments apart.
template <class Field> Spread RatioOf(const Samples& a, const Samples& b, Field field) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < a.size(); ++round)
        ratios.push_back(a[round].*field / b[round].*field);
    return SpreadOf(ratios);
}

std::string Shown(const Spread& spread, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, spread.Median, spread.Low, spread.High);
    return text;
}

// One set of samples per program, rounds in the same order for all; empty if a run failed.
std::vector<Samples> Measure(const std::vector<std::string>& environment, int rounds) {
    const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::vector<Samples> samples(ProgramCount);
    std::vector<std::size_t> order(ProgramCount);
    for (std::size_t i = 0; i < ProgramCount; ++i)
        order[i] = i;
    std::mt19937 random(20261213);
    for (int round = -1; round < rounds; ++round) { // round -1 warms the caches, uncounted
        std::ranges::shuffle(order, random);
        for (std::size_t program : order) {
            const auto cost = RunProgram((dir / Programs[program].File).string(), environment);
            if (!cost) {
                std::fprintf(stderr, "%s did not end at its first paint\n", Programs[program].File);
                return {};
            }
            if (round >= 0)
                samples[program].push_back(*cost);
        }
    }
    return samples;
}

void Report(const char* platform, int rounds, const std::vector<Samples>& samples) {
    std::printf("\n%s, %d rounds, median [quartiles]\n", platform, rounds);
    std::printf("  %-14s %-22s %-22s %s\n", "program", "CPU ms (user+sys)", "wall ms",
                "peak RSS MiB");
    for (std::size_t p = 0; p < ProgramCount; ++p)
        std::printf("  %-14s %-22s %-22s %s\n", Programs[p].Label,
                    Shown(SpreadOf(samples[p], &RunCost::CpuMs), "%.1f [%.1f-%.1f]").c_str(),
                    Shown(SpreadOf(samples[p], &RunCost::WallMs), "%.1f [%.1f-%.1f]").c_str(),
                    Shown(SpreadOf(samples[p], &RunCost::PeakRssMiB), "%.1f").c_str());
    std::printf("  per-round ratio %-15s %-22s %s\n", "", "CPU", "wall");
    for (std::size_t p = 0; p < ProgramCount; ++p) {
        if (p == Quenlo)
            continue;
        const std::string label = std::string("quenlo / ") + Programs[p].Label;
        std::printf(
            "  %-31s %-22s %s\n", label.c_str(),
            Shown(RatioOf(samples[Quenlo], samples[p], &RunCost::CpuMs), "%.3f [%.3f-%.3f]")
                .c_str(),
            Shown(RatioOf(samples[Quenlo], samples[p], &RunCost::WallMs), "%.3f [%.3f-%.3f]")
                .c_str());
    }
}

bool Run(const char* platform, const std::vector<std::string>& environment, int rounds) {
    const std::vector<Samples> samples = Measure(environment, rounds);
    if (samples.empty())
        return false;
    Report(platform, rounds, samples);
    return true;
}

const char* OptionValue(const char* argument, const char* name) {
    const std::size_t length = std::strlen(name);
    return std::strncmp(argument, name, length) == 0 ? argument + length : nullptr;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 60;
    std::string platform = "both";
    for (int i = 1; i < argc; ++i) {
        if (const char* value = OptionValue(argv[i], "--rounds="))
            rounds = std::max(1, std::atoi(value));
        else if (const char* value = OptionValue(argv[i], "--platform="))
            platform = value;
        else {
            std::fprintf(stderr, "usage: %s [--rounds=N] [--platform=offscreen|xvfb|both]\n",
                         argv[0]);
            return 2;
        }
    }
    std::printf("Start-up to the first picture; programs alternate in shuffled order.\n");
    const auto environment = CurrentEnvironment();
    if (platform != "xvfb" &&
        !Run("offscreen", EnvironmentWith(environment, "QT_QPA_PLATFORM", "offscreen"), rounds))
        return 1;
    if (platform == "offscreen")
        return 0;
    const XvfbServer server;
    if (server.Display().empty()) {
        std::printf("\nxvfb: skipped, Xvfb could not be started\n");
        return platform == "xvfb" ? 1 : 0;
    }
    const auto xcb = EnvironmentWith(EnvironmentWith(environment, "QT_QPA_PLATFORM", "xcb"),
                                     "DISPLAY", server.Display());
    return Run(("xvfb " + server.Display()).c_str(), xcb, rounds) ? 0 : 1;
}
