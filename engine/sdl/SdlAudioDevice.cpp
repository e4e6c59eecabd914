/*
 * Plays the mixer's output through SDL's audio queue rather than a callback. The constructor opens
 * and starts the default device, and Pump then refills the queue up to a fixed depth. If opening
 * fails, device_ stays 0 and Pump only advances the mixer by the time passed.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/sdl/StandardErrorCapture.h"

namespace engine::sdl {

SdlAudioDevice::SdlAudioDevice() {
    // Without a sound card alsa-lib prints a screenful of its own errors on standard error while
    // SDL tries the devices: those go to the log file, and the player sees the one line below.
    StandardErrorCapture capture;
    const std::string problem = Open();
    capture.FinishIntoLog("vantrel: audio: ");
    if (problem.empty()) return;
    const std::string line = fmt::format("vantrel: no audio device ({}); playing silently", problem);
    if (toldSilent_) {
        Log::Line(line);
        return;
    }
    toldSilent_ = true;
    Log::Warning(line);
}

std::string SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    SDL_AudioSpec want{};
    want.freq = sampleRate_;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels_);
    want.samples = 1024;
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert to the hardware's format itself, so Pump can count on
    // the wanted rate, channels and float samples.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        // Copied before the subsystem is shut down, which could replace SDL's error text.
        std::string problem = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return problem;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

SdlAudioDevice::~SdlAudioDevice() {
    // A failed Open leaves no audio subsystem running, so there is nothing to undo.
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Pump(AudioMixer& mixer, double seconds) {
    if (device_ == 0) {
        mixer.Advance(seconds);
        return;
    }
    // At 48000 Hz the target is 2880 frames of 8 bytes. With 7680 bytes queued, 960 frames remain
    // and 1920 are mixed.
    const int bytesPerFrame = channels_ * static_cast<int>(sizeof(float));
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / bytesPerFrame;
    const int wanted = sampleRate_ * 60 / 1000;
    if (queued >= wanted) return;
    const int frames = wanted - queued;
    buffer_.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels_));
    mixer.Mix(buffer_.data(), frames, channels_, sampleRate_);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace engine::sdl
