// `vantrel save export` and `vantrel save import`: backing a game up and moving it to another
// machine.
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace app {

// Registers the "save" subcommand with its two actions. Both hold the data folder's lock, so they
// refuse to run beside a running game.
class SaveCommand {
public:
    SaveCommand(CLI::App& cli, const std::optional<std::string>& dataDir);
    bool chosen() const;
    // Returns the exit code: 0 done, 1 nothing to export or the import could not be made.
    int Run(std::ostream& out) const;

private:
    int Export(std::ostream& out) const;
    int Import() const;

    const std::optional<std::string>* dataDir_;
    CLI::App* save_ = nullptr;
    CLI::App* export_ = nullptr;
    CLI::App* import_ = nullptr;
    std::string key_ = "newest";
    std::string file_;
};

}  // namespace app
