#include "app/BotAdverts.h"

#include "engine/core/World.h"
#include "services/SponsorClip.h"

namespace app {

namespace {

constexpr double GLANCE = 1.0;  // seconds an interstitial is looked at before it is closed

}  // namespace

bool BotAdverts::Watching(engine::World& world, double time) {
    vantrel::SponsorClip* clip = world.FindInstance<vantrel::SponsorClip>();
    const auto kind = clip != nullptr ? clip->playing() : vantrel::SponsorClip::Kind::None;
    if (kind == vantrel::SponsorClip::Kind::None) {
        startedAt_ = -1.0;
        return false;
    }
    if (startedAt_ < 0.0) {
        startedAt_ = time;
        ++clipsSeen_;
    }
    if (kind == vantrel::SponsorClip::Kind::Interstitial && time - startedAt_ >= GLANCE) {
        // Closed the way its cross closes it, but without a touch: the rest of a touch that began
        // on the cross would land on the scene once the clip is gone and be counted as a tap.
        clip->Close();
    }
    return true;
}

}  // namespace app
