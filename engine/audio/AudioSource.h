// Plays a clip at a volume and a pitch (pitch 2 plays twice as fast, an octave up).
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Registered with its world's mixer while playing; the mixer reads it from the device's pull.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const;

private:
    friend class AudioMixer;
    bool playing_ = false;
    double cursor_ = 0.0;  // in clip samples
};

}  // namespace engine
