#include "app/BashCompletion.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <set>
#include <vector>

namespace app {

namespace {

// Names on the disk, one a line (so spaces survive), quoted and marked as names by bash.
std::string NamesOnDisk(const char* kind) {
    return fmt::format("compopt -o filenames 2>/dev/null; mapfile -t COMPREPLY < <(compgen -{} -- \"$cur\")",
                       kind);
}

// The statement that completes the word after an option (or in a positional's place); empty for
// a value nobody can guess.
std::string ValueCompletion(const CLI::Option& option) {
    const std::string type = option.get_type_name();
    const std::string name = option.get_name();
    if (type.rfind("DIR", 0) == 0) return NamesOnDisk("d");
    if (type.rfind("FILE", 0) == 0 || (option.get_positional() && name == "FILE")) return NamesOnDisk("f");
    // A choice in the value's name: ":{a,b,c}" from a set check, or ":a|b|c" from our own.
    const size_t colon = type.rfind(':');
    if (colon == std::string::npos) return {};
    std::string words = type.substr(colon + 1);
    if (words.size() >= 2 && words.front() == '{' && words.back() == '}')
        words = words.substr(1, words.size() - 2);
    else if (words.find('|') == std::string::npos)
        return {};
    for (char& c : words)
        if (c == ',' || c == '|') c = ' ';
    return "COMPREPLY=($(compgen -W '" + words + "' -- \"$cur\"))";
}

// The subcommand's path as the script spells it: "" for the program, " save export" below it.
std::string PathOf(const CLI::App& app) {
    std::string path;
    for (const CLI::App* at = &app; at->get_parent() != nullptr; at = at->get_parent())
        path.insert(0, " " + at->get_name());
    return path;
}

// The options a command line at `app` accepts: its own, and its parents' while it falls through.
std::vector<const CLI::Option*> OptionsAt(const CLI::App& app) {
    std::vector<const CLI::Option*> options = app.get_options();
    for (const CLI::App* at = &app; at->get_fallthrough() && at->get_parent() != nullptr;) {
        at = at->get_parent();
        for (const CLI::Option* option : at->get_options()) options.push_back(option);
    }
    return options;
}

std::vector<const CLI::App*> CommandsBelow(const CLI::App& app) {
    std::vector<const CLI::App*> all{&app};
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        for (const CLI::App* below : CommandsBelow(*sub)) all.push_back(below);
    return all;
}

bool TakesValue(const CLI::Option& option) { return option.get_items_expected_min() > 0; }

}  // namespace

std::string BashCompletion(const CLI::App& cli) {
    const std::string program = cli.get_name();
    const std::vector<const CLI::App*> commands = CommandsBelow(cli);
    std::string skip, enter, cases;
    for (const CLI::App* command : commands) {
        const std::string path = PathOf(*command);
        std::string flags, subcommands, values, positional;
        std::set<std::string> seen;  // the help flag of every level is one word
        for (const CLI::Option* option : OptionsAt(*command)) {
            if (option->get_positional()) {
                if (positional.empty()) positional = ValueCompletion(*option);
                continue;
            }
            std::vector<std::string> names;
            for (const std::string& name : option->get_snames()) names.push_back("-" + name);
            for (const std::string& name : option->get_lnames()) {
                names.push_back("--" + name);
                if (seen.insert(name).second) flags += " --" + name;
            }
            if (!TakesValue(*option)) continue;
            std::vector<std::string> atPath;
            for (const std::string& name : names) atPath.push_back("\"" + path + "|" + name + "\"");
            skip += fmt::format("            {}) ((i++)) ;;\n", fmt::join(atPath, "|"));
            const std::string complete = ValueCompletion(*option);
            // A value nobody can guess (a number, a size) gets no completion rather than a file name.
            values += fmt::format("                {}) {}return ;;\n", fmt::join(names, "|"),
                                  complete.empty() ? "" : complete + "; ");
        }
        for (const CLI::App* sub : command->get_subcommands([](const CLI::App*) { return true; })) {
            subcommands += " " + sub->get_name();
            enter += fmt::format("            \"{}|{}\") path=\"$path {}\" ;;\n", path, sub->get_name(),
                                 sub->get_name());
        }
        cases += fmt::format("        \"{}\")\n", path);
        if (!values.empty()) cases += "            case $prev in\n" + values + "            esac\n";
        // Options once a dash is typed; before that, what comes in this place: a subcommand or a
        // positional's value.
        cases +=
            fmt::format("            if [[ $cur == -* ]]; then COMPREPLY=($(compgen -W '{}' -- \"$cur\"))\n",
                        flags.empty() ? flags : flags.substr(1));
        if (!positional.empty())
            cases += "            else " + positional + "\n";
        else
            cases += fmt::format("            else COMPREPLY=($(compgen -W '{}' -- \"$cur\"))\n",
                                 subcommands.empty() ? subcommands : subcommands.substr(1));
        cases += "            fi ;;\n";
    }
    return fmt::format(
        "# bash completion for {0}, written by `{0} --completion bash` from the options that\n"
        "# `{0} --help` lists.\n"
        "_{0}() {{\n"
        "    local cur=${{COMP_WORDS[COMP_CWORD]}} prev=${{COMP_WORDS[COMP_CWORD-1]}}\n"
        "    local path= word i\n"
        "    # The subcommands typed so far, stepping over the values of options.\n"
        "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
        "        word=${{COMP_WORDS[i]}}\n"
        "        case \"$path|$word\" in\n"
        "{1}{2}"
        "        esac\n"
        "    done\n"
        "    COMPREPLY=()\n"
        "    case \"$path\" in\n"
        "{3}"
        "    esac\n"
        "}}\n"
        "complete -F _{0} {0}\n",
        program, skip, enter, cases);
}

}  // namespace app
