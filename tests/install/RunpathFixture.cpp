// An executable linked with an empty and a relative RUNPATH entry, which the search-path check
// must reject.
int main() {
    return 0;
}
