// The privacy consent a new game opens with: what the game keeps, a link to the privacy page and
// the accept button that closes it.
#pragma once

namespace engine {
class World;
}

namespace vantrel {
class SaveController;
}

namespace scene {

inline constexpr const char* kConsentPanel = "ConsentCanvas/ConsentPanel";
// The sheet with the texts and the buttons.
inline constexpr const char* kConsentBox = "ConsentCanvas/ConsentPanel/Room/Box";

// Hidden until the save controller shows it; wired to its ShowPrivacyPolicy and AcceptGDPR.
void BuildConsentPanel(engine::World& world, vantrel::SaveController& save);

}  // namespace scene
