/*
 * Plays the music on one audio source and the game's effects on another, and keeps their volumes.
 * The slider handlers and SetSounds store a cleaned volume and then call Mute with the current
 * state, the one place that writes volumes to the sources. The effect methods choose a clip and
 * pitch and go through PlaySound, where a new effect cuts off the one before it.
 */
#include "ui/SoundsController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace vantrel {

namespace {

constexpr float PAINT_PITCH_LOW = 0.7f, PAINT_PITCH_HIGH = 1.2f;
constexpr float CLICK_PITCH = 0.8f;

// A damaged record could hold anything; a volume outside 0 to 1 would amplify or invert the sound.
float Volume(float value) { return std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void SoundsController::Start() {
    // Every press of an on-screen button or switch clicks; sliders are dragged, not pressed.
    if (auto* events = engine::Instance<engine::EventSystem>())
        Listen(events->OnSelectableClicked, [this](engine::Selectable& pressed) {
            // A press on a disabled control stays silent.
            if (pressed.IsInteractable() && dynamic_cast<engine::Slider*>(&pressed) == nullptr)
                PlayUIButtonSound();
        });
    if (musicAudioSource != nullptr && music != nullptr) {
        musicAudioSource->clip = music;
        musicAudioSource->loop = true;
        musicAudioSource->Play();
    }
}

void SoundsController::SetSounds(float musicV, float soundsV) {
    musicVolume = Volume(musicV);
    soundsVolume = Volume(soundsV);
    // Reapplies the current mute state, so new volumes reach the sources without ending a mute.
    Mute(muted_);
    UpdateUI();
}

void SoundsController::Mute(bool mute) {
    muted_ = mute;
    // Only the source is silenced; musicVolume keeps the player's setting for when the mute ends.
    if (musicAudioSource != nullptr) musicAudioSource->volume = mute ? 0.0f : musicVolume;
    if (soundsAudioSource != nullptr) soundsAudioSource->volume = mute ? 0.0f : soundsVolume;
}

void SoundsController::SoundSliderHandle(float value) {
    soundsVolume = Volume(value);
    Mute(muted_);
}

void SoundsController::MusicSliderHandle(float value) {
    musicVolume = Volume(value);
    Mute(muted_);
}

void SoundsController::UpdateUI() {
    if (soundsSlider != nullptr) soundsSlider->SetValue(soundsVolume, false);
    if (musicSlider != nullptr) musicSlider->SetValue(musicVolume, false);
}

void SoundsController::PlayPaintSound() {
    PlaySound(paintSound, world().random().Range(PAINT_PITCH_LOW, PAINT_PITCH_HIGH), "paint");
}

void SoundsController::PlayBuildingChangeSound() { PlaySound(buildingChangeSound, 1.0f, "building change"); }

void SoundsController::PlayPartChangeSound() { PlaySound(partChangeSound, 1.0f, "part change"); }

void SoundsController::PlayClickSound() {
    // Stands in when the list is empty, so no index is drawn from 0 to -1 and PlaySound reports
    // the missing clip.
    const Clip none;
    const int count = static_cast<int>(clickSounds.size());
    const Clip& clip =
        count > 0 ? clickSounds[static_cast<size_t>(world().random().Range(0, count - 1))] : none;
    PlaySound(clip, CLICK_PITCH, "click");
}

void SoundsController::PlayTapOnGroundSound() { PlaySound(tapOnGroundSound, 1.0f, "tap on the ground"); }

void SoundsController::PlayUIButtonSound() { PlaySound(UIButtonSound, 1.0f, "button"); }

void SoundsController::PlaySound(const Clip& clip, float pitch, const char* what) {
    // Exact comparison works because Volume clamps to 0. Muting does not change soundsVolume, so a
    // muted effect still plays, at zero source volume.
    if (soundsVolume == 0.0f) return;
    if (clip == nullptr || clip->samples.empty() || soundsAudioSource == nullptr) {
        // Each kind of sound is logged as missing once, otherwise every tap could add a line.
        if (std::find(reportedMissing_.begin(), reportedMissing_.end(), what) == reportedMissing_.end()) {
            reportedMissing_.push_back(what);
            engine::Log::Line(std::string("SOUNDS CONTROLLER - no ") + what + " sound to play");
        }
        return;
    }
    soundsAudioSource->Stop();
    // The pitch is set for every effect because the source is shared and would keep the last one,
    // such as the random pitch of a paint sound.
    soundsAudioSource->pitch = pitch;
    soundsAudioSource->clip = clip;
    soundsAudioSource->Play();
}

}  // namespace vantrel
