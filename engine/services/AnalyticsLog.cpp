#include "engine/services/AnalyticsLog.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AnalyticsLog& AnalyticsLog::Of(World& world) { return world.System<AnalyticsLog>(); }

void AnalyticsLog::Write(std::string_view event, std::string_view detail) {
    std::string line = world_.clock().Now().ToIso8601().substr(0, 19) + " " + std::string(event);
    if (!detail.empty()) line += " " + std::string(detail);
    lines_.push_back(line);
    if (file_.empty()) return;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.close();
    // A full disk or a folder made read-only loses the events, never the game: said once.
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Line("ANALYTICS - cannot write " + file_.string());
    }
}

}  // namespace engine
