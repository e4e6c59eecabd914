// The game's sound reaching a real output: SDL's disk audio driver writes what the device plays
// to a file, which this reads back. A tap's click and the music are there; with the effects volume
// at 0 and the music off, nothing is.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "interaction/CameraMoveController.h"
#include "scene/SceneNames.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LibraryLeaks.h"
#include "tests/support/TempFolder.h"
#include "ui/SoundsController.h"

namespace {

using testsupport::GameWorld;

// The game in the garage with the camera down at the car, ready to be tapped.
struct Garage {
    Garage() : fingers(game.world, game.clock) {
        game.StartUp();
        fingers.Tap(*game.world.scene().Find(std::string(scene::names::kGarage) + " Roof"));
        auto& camera = *vantrel::CameraMoveController::Instance();
        for (int frame = 0; frame < 300 && !camera.IsCameraDown; ++frame) fingers.Frame();
        EXPECT_TRUE(camera.IsCameraDown);
        sounds().soundsAudioSource->Stop();
    }
    vantrel::SoundsController& sounds() { return *vantrel::SoundsController::Instance(); }

    // Opens the device on the disk driver, taps the car if asked, and plays `seconds` of real time
    // a frame at a time; returns the samples the driver wrote.
    std::vector<float> Play(const std::filesystem::path& file, bool tap, double seconds) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        {
            [[maybe_unused]] const testsupport::IgnoreLibraryLeaks libraryLeaks;
            engine::sdl::SdlAudioDevice device;
            EXPECT_TRUE(device.open());
            if (tap) fingers.Tap(*game.world.scene().Find(scene::names::kCarTap));
            const auto frame = std::chrono::milliseconds(10);
            for (double t = 0.0; t < seconds; t += 0.01) {
                game.world.Frame(0.01f);
                device.Pump(engine::AudioMixer::Of(game.world), 0.01);
                std::this_thread::sleep_for(frame);
            }
        }
        // The rest of the process keeps its own audio driver.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::ifstream in(file, std::ios::binary);
        std::vector<float> samples;
        float sample = 0.0f;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
        return samples;
    }

    GameWorld game;
    testsupport::Fingers fingers;
};

double Energy(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) sum += std::abs(s);
    return sum;
}

TEST(DiskAudio, ATapsClickAndTheMusicReachTheOutputAndNoEffectsAtVolumeZero) {
    testsupport::TempFolder folder;
    Garage garage;
    const struct {
        const char* name;
        float music, effects;
        bool heard;
    } cases[] = {{"the music alone", 1.0f, 0.0f, true},
                 {"a tap's click alone", 0.0f, 1.0f, true},
                 {"the effects at 0 and the music off", 0.0f, 0.0f, false}};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        garage.sounds().SetSounds(c.music, c.effects);
        const std::vector<float> out =
            garage.Play(folder.path() / ("out" + std::to_string(i++) + ".raw"), c.music == 0.0f, 0.4);
        ASSERT_GT(out.size(), 4800u) << "the driver wrote a tenth of a second or more";
        for (float s : out) ASSERT_TRUE(std::isfinite(s) && std::abs(s) <= 1.0f);
        if (c.heard)
            EXPECT_GT(Energy(out) / static_cast<double>(out.size()), 1e-3);
        else
            EXPECT_EQ(Energy(out), 0.0);
    }
}

}  // namespace
