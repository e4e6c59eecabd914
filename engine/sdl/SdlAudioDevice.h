// The sound card through SDL: each frame tops up SDL's queue from the mixer, so mixing stays on
// the main thread. Without a device it plays silently and the sources still move on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class AudioMixer;
}

namespace engine::sdl {

class SdlAudioDevice {
public:
    // Opens the default device; on failure says so in one line and stays silent. The player is
    // told once a run: a restart's device that fails again says it in the log only.
    SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice();

    bool open() const { return device_ != 0; }
    // Keeps about 60 ms of sound queued; `seconds` is the frame's real time, used when silent.
    void Pump(AudioMixer& mixer, double seconds);

private:
    // Opens and starts the device; SDL's reason when there is none.
    std::string Open();

    static inline bool toldSilent_ = false;  // the run has warned that it plays silently
    std::uint32_t device_ = 0;
    int sampleRate_ = 48000;
    int channels_ = 2;
    std::vector<float> buffer_;
};

}  // namespace engine::sdl
