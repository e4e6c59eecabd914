// Runs the built vantrel program for command-line tests and collects what it printed.
#pragma once

#include <string>

namespace testsupport {

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Runs `vantrel <arguments>` through the shell, in `workingDirectory` when one is given.
// Arguments are the test's own fixed strings and temporary paths, quoted by the caller.
ProcessResult RunVantrel(const std::string& arguments, const std::string& workingDirectory = "");
// Runs a whole shell command line (an `env` prefix, a pipe) and collects both outputs.
ProcessResult RunShell(const std::string& commandLine);

}  // namespace testsupport
