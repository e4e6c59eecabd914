// `vantrel balance`: the designer's balance sheet. Prints the cost and yield curves of every item
// through the game's own classes, as tab-separated rows.
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace app {

// Which specialists the sheet counts as hired for every part.
enum class HireChoice { None, First, Both };

struct BalanceOptions {
    int firstLevel = 0;
    int lastLevel = 100;
    std::optional<double> yearMultiplier;  // set: the second year (2017) with this price factor
    double resetBonus = 1.0;
    int windTunnelLevel = 0;
    int dynoLevel = 0;
    int paintGarageLevel = 0;
    HireChoice hire = HireChoice::None;
};

// Writes the header line and one row per item and level. Returns the exit code (0).
int WriteBalanceSheet(const BalanceOptions& options, std::ostream& out);

// Registers the "balance" subcommand and its options on the command line, each checked as it is
// parsed, so that a bad value is one line and exit code 2 like every other bad argument.
class BalanceCommand {
public:
    explicit BalanceCommand(CLI::App& cli);
    bool chosen() const;
    int Run(std::ostream& out) const { return WriteBalanceSheet(options_, out); }

private:
    CLI::App* subcommand_;
    BalanceOptions options_;
    std::string levels_ = "0..100";
    std::string hire_ = "none";
};

}  // namespace app
