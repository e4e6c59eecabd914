// The vantrel program: everything it does starts from the command line.
#include <malloc.h>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
    // Blocks of 128 KiB and more get mappings of their own and go back to the system when freed.
    // Left to itself, glibc raises that bar to the largest block freed so far (a world's merged
    // meshes, a sound being synthesised), and later blocks below it stay in the heap once freed.
    // Set before the first thread starts: the start-up's threads allocate the big ones.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    return app::RunCommandLine(argc, argv);
}

#ifdef VANTREL_LSAN_OPTIONS
// The sanitized build run by hand: the leak checker skips what the system's desktop libraries keep
// until exit (and keeps its tracer off dynamic TLS, see CMakeLists.txt). LSAN_OPTIONS, when set,
// still has the last word.
extern "C" const char* __lsan_default_options() { return VANTREL_LSAN_OPTIONS; }
#endif
