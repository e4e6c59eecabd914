/*
 * Builds a shell command line, runs it through popen and drains its output before taking the exit
 * status.
 */
#include "tests/support/Process.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace testsupport {

ProcessResult RunVantrel(const std::string& arguments, const std::string& workingDirectory) {
    std::string command;
    if (!workingDirectory.empty()) command = "cd '" + workingDirectory + "' && ";
    command += std::string("'") + VANTREL_BINARY + "' " + arguments;
    return RunShell(command);
}

ProcessResult RunShell(const std::string& commandLine) {
    ProcessResult result;
    // The braces put the whole line under one redirection; a bare `a | b 2>&1` would catch only
    // the errors of b.
    FILE* pipe = popen(("{ " + commandLine + "; } 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), read);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace testsupport
