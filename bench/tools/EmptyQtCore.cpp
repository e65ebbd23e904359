// The floor for quenlo-find's start-up: a program that loads QtCore and does nothing else.
#include <QtGlobal>

int main() {
    return qVersion() == nullptr;
}
