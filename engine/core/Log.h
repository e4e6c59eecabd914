// Diagnostic lines: a log file for everything, standard error only for what a player must act on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// The game writes few, fixed lines. Line() goes to the log file only (and to standard error with
// --verbose); Warning() is for what the player must know or act on, and goes to both. Lines written
// before a file is opened are kept in memory (a bounded number) and written out when it opens, so
// the start-up lines are not lost. Every line is written at once, unbuffered, so a crash never
// swallows the last one. Lines may come from any thread, each written whole.
class Log {
public:
    // Where the log goes when nothing else is said: $XDG_STATE_HOME/vantrel/vantrel.log, or
    // ~/.local/state/vantrel/vantrel.log; empty when there is neither.
    static std::filesystem::path DefaultFile();
    // A log file larger than this is moved to "<file>.1" (replacing the older one) and begun anew.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    // An ordinary line: the log file only.
    static void Line(std::string_view text);
    // A warning or an error the player should see: standard error and the log file.
    static void Warning(std::string_view text);

    // From now on lines go to `file`, its folder made when needed. False (lines then go to no file)
    // when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& file, std::uintmax_t maxBytes = kMaxFileBytes);
    static void CloseFile();
    // The file lines go to; empty while none is open.
    static std::filesystem::path File();
    // Echo every line to standard error, not only the warnings.
    static void SetVerbose(bool verbose);
    // While standard error is caught for a library's chatter, the lines meant for the player go to
    // this descriptor, the terminal's own, instead; -1 is standard error again. Another thread may
    // warn during the catch (the game's objects are made while the window opens).
    static void SetTerminal(int fd);

    // Tests capture the lines a behaviour writes (both kinds, as written); an empty sink restores
    // the file and standard error.
    using Sink = std::function<void(std::string_view)>;
    static void SetSink(Sink sink);
};

}  // namespace engine
