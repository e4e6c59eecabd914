// The game's sound effects and music: the clips, the two sources that play them and the two
// volumes, effects and music, with the option sliders that set them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Slider;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. The load
// hands it the saved volumes and the save takes them back. Effects share one source, so a new
// effect cuts off the one playing; the music loops on a source of its own from start-up on.
class SoundsController final : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static SoundsController* Instance() { return engine::Instance<SoundsController>(); }

    float musicVolume = 1.0f;   // 0 to 1
    float soundsVolume = 1.0f;  // 0 to 1

    // Scene values; any of them may be absent, and a missing clip plays nothing.
    Clip paintSound, partChangeSound, buildingChangeSound, tapOnGroundSound, UIButtonSound, music;
    std::vector<Clip> clickSounds;
    engine::AudioSource* soundsAudioSource = nullptr;
    engine::AudioSource* musicAudioSource = nullptr;
    engine::Slider* soundsSlider = nullptr;
    engine::Slider* musicSlider = nullptr;

    // Both volumes at once, on the sources and the sliders (the load; 1 and 1 in a new game).
    void SetSounds(float musicV, float soundsV);
    // Silences both sources around a full-screen advert; false brings the remembered volumes back.
    void Mute(bool mute);
    // The sliders' actions: the volume of one source and the one remembered for the save.
    void SoundSliderHandle(float value);
    void MusicSliderHandle(float value);
    // Puts the remembered volumes on the sliders, without running their actions.
    void UpdateUI();

    void PlayPaintSound();
    void PlayBuildingChangeSound();
    void PlayPartChangeSound();
    // A tap on the car: one of the click set, a little low.
    void PlayClickSound();
    void PlayTapOnGroundSound();
    void PlayUIButtonSound();

protected:
    void Start() override;

private:
    // Nothing while the effects volume is 0; otherwise cuts off the effect playing and starts this one.
    void PlaySound(const Clip& clip, float pitch, const char* what);

    bool muted_ = false;
    std::vector<const char*> reportedMissing_;  // each missing sound is logged once
};

}  // namespace vantrel
