// The vantrel program: everything it does starts from the command line.
#include "app/CommandLine.h"

int main(int argc, char** argv) { return app::RunCommandLine(argc, argv); }

#ifdef VANTREL_LSAN_OPTIONS
// The sanitized build run by hand: the leak checker skips what the system's desktop libraries keep
// until exit (and keeps its tracer off dynamic TLS, see CMakeLists.txt). LSAN_OPTIONS, when set,
// still has the last word.
extern "C" const char* __lsan_default_options() { return VANTREL_LSAN_OPTIONS; }
#endif
