// The vantrel program: everything it does starts from the command line.
#include "app/CommandLine.h"

int main(int argc, char** argv) { return app::RunCommandLine(argc, argv); }
