// Log lines go straight to stderr unbuffered so that a crash never swallows the last one.
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Line(std::string_view text) {
    if (CurrentSink()) {
        CurrentSink()(text);
        return;
    }
    std::string line(text);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace engine
