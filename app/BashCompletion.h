// The bash completion script, written from the same option table that `vantrel --help` prints, so
// that the two never disagree.
#pragma once

#include <string>

namespace CLI {
class App;
}

namespace app {

// A script for bash-completion: every subcommand and option of `cli`, with the values an option
// names (directories for a DIR, files for a FILE, the words of a choice such as {a,b} or a|b).
std::string BashCompletion(const CLI::App& cli);

}  // namespace app
