#include "tools/FindTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return quenlo::RunQuenloFind({argv + 1, argv + argc}, std::cout, std::cerr);
}
