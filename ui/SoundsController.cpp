#include "ui/SoundsController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"

namespace vantrel {

namespace {

// A damaged record could hold anything; a volume outside 0 to 1 would amplify or invert the sound.
float Volume(float value) { return std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void SoundsController::SetSounds(float musicV, float soundsV) {
    musicVolume = Volume(musicV);
    soundsVolume = Volume(soundsV);
    if (musicAudioSource != nullptr) musicAudioSource->volume = musicVolume;
    if (soundsAudioSource != nullptr) soundsAudioSource->volume = soundsVolume;
    UpdateUI();
}

void SoundsController::SoundSliderHandle(float value) {
    soundsVolume = Volume(value);
    if (soundsAudioSource != nullptr) soundsAudioSource->volume = soundsVolume;
}

void SoundsController::MusicSliderHandle(float value) {
    musicVolume = Volume(value);
    if (musicAudioSource != nullptr) musicAudioSource->volume = musicVolume;
}

void SoundsController::UpdateUI() {
    if (soundsSlider != nullptr) soundsSlider->SetValue(soundsVolume, false);
    if (musicSlider != nullptr) musicSlider->SetValue(musicVolume, false);
}

}  // namespace vantrel
