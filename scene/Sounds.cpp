#include "scene/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "scene/MusicLoop.h"
#include "scene/SoundEffects.h"
#include "ui/SoundsController.h"

namespace scene {

void BuildSounds(engine::World& world, vantrel::SoundsController& sounds) {
    engine::Transform& parent = sounds.gameObject().transform();
    sounds.soundsAudioSource =
        &world.scene().CreateObject("Sounds", &parent).AddComponent<engine::AudioSource>();
    sounds.musicAudioSource =
        &world.scene().CreateObject("Music", &parent).AddComponent<engine::AudioSource>();
}

void GiveSoundClips(vantrel::SoundsController& sounds) {
    const SoundEffects& effects = GameSoundEffects();
    sounds.paintSound = effects.paint;
    sounds.partChangeSound = effects.partChange;
    sounds.buildingChangeSound = effects.buildingChange;
    sounds.tapOnGroundSound = effects.tapOnGround;
    sounds.UIButtonSound = effects.uiButton;
    sounds.clickSounds = effects.clicks;
    sounds.music = GameMusicLoop();
}

std::jthread SynthesiseSoundsAhead() {
    // Both are made once a run, under the guard of their function's static: whichever thread asks
    // second waits for the first to finish.
    return std::jthread([] {
        GameSoundEffects();
        GameMusicLoop();
    });
}

}  // namespace scene
