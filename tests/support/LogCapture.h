// Collects the log lines written while it lives, instead of printing them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::Log::SetSink({}); }

    std::vector<std::string> lines;
};

}  // namespace testsupport
