// Catches what the libraries under SDL print on standard error while a call of theirs runs, so
// that it can go to the log file instead of the player's terminal.
#pragma once

#include <string>
#include <string_view>

namespace engine::sdl {

// Standard error (descriptor 2, so C and C++ streams and raw writes alike) goes to an anonymous
// in-memory file from construction until Finish() or destruction, which put the terminal back.
// Meant for short calls on the main thread at start-up: any thread writing meanwhile is caught
// too. When the file cannot be made, nothing is caught and standard error stays as it was.
class StandardErrorCapture {
public:
    StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    ~StandardErrorCapture();

    // Restores standard error and returns what was written to it meanwhile; empty the second time.
    std::string Finish();
    // Finish, with each line caught written to the log file after `prefix`.
    void FinishIntoLog(std::string_view prefix);

private:
    int saved_ = -1;
    int file_ = -1;
};

}  // namespace engine::sdl
