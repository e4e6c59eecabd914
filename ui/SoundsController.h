// The game's two volumes, effects and music, with the option sliders that set them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
class AudioSource;
class Slider;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. The load
// hands it the saved volumes and the save takes them back. The effects and the music it plays
// join later; until then it keeps the volumes and puts them on whatever sources the scene gives.
class SoundsController final : public engine::Behaviour {
public:
    static SoundsController* Instance() { return engine::Instance<SoundsController>(); }

    float musicVolume = 1.0f;   // 0 to 1
    float soundsVolume = 1.0f;  // 0 to 1

    // Scene objects; any of them may be absent.
    engine::AudioSource* soundsAudioSource = nullptr;
    engine::AudioSource* musicAudioSource = nullptr;
    engine::Slider* soundsSlider = nullptr;
    engine::Slider* musicSlider = nullptr;

    // Both volumes at once, on the sources and the sliders (the load; 1 and 1 in a new game).
    void SetSounds(float musicV, float soundsV);
    // The sliders' actions: the volume of one source and the one remembered for the save.
    void SoundSliderHandle(float value);
    void MusicSliderHandle(float value);
    // Puts the remembered volumes on the sliders, without running their actions.
    void UpdateUI();
};

}  // namespace vantrel
