#pragma once

#include <optional>
#include <string>
#include <vector>

// What one run of a program cost, as the kernel counts it for the child.
struct RunCost {
    double WallMs = 0;
    double CpuMs = 0; // user + system
    double PeakRssMiB = 0;
};

// Starts `program` with no arguments and the environment `environment` ("NAME=value" each),
// its error output discarded, waits for it and returns its cost; nothing when it could not start or
// did not exit with 0.
std::optional<RunCost> RunProgram(const std::string& program,
                                  const std::vector<std::string>& environment);

// This process's environment with `name` set to `value`.
std::vector<std::string> EnvironmentWith(std::vector<std::string> environment,
                                         const std::string& name, const std::string& value);
std::vector<std::string> CurrentEnvironment();
