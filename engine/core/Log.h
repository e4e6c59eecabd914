// Plain diagnostic lines to standard error. The game writes few, fixed lines; there are no levels.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

class Log {
public:
    // Writes one line (a newline is appended) to standard error, or to the sink tests install.
    static void Line(std::string_view text);

    // Tests capture the lines a behaviour writes; an empty sink restores standard error.
    using Sink = std::function<void(std::string_view)>;
    static void SetSink(Sink sink);
};

}  // namespace engine
