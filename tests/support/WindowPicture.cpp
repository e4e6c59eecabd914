/*
 * Runs the real window until it has saved a screenshot, reads the picture back, and supplies the
 * helpers for checking it: where an object should lie in it and which pixels match a colour.
 * Layout rectangles count from the bottom of the screen and picture rows from the top, so
 * LaidOutBox flips them.
 */
#include "tests/support/WindowPicture.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LibraryLeaks.h"

namespace testsupport {

PixelBox LaidOutBox(engine::World& world, const std::string& path) {
    const engine::GameObject* object = world.scene().Find(path);
    const auto* rect = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return {0, 0, 0, 0};
    const engine::Rect r = rect->screenRect();
    const int height = engine::Screen::Of(world).height();
    // On a screen 960 high, a rectangle from y 100 up to 148 becomes rows 812 to 860.
    return {static_cast<int>(r.xMin()), height - static_cast<int>(r.yMax()), static_cast<int>(r.xMax()),
            height - static_cast<int>(r.yMin())};
}

// The casts to int keep the differences signed; 0xFFC800 splits into 255, 200 and 0.
bool Near(const std::uint8_t* p, unsigned rgb, int tolerance) {
    return std::abs(p[0] - static_cast<int>(rgb >> 16 & 0xFF)) <= tolerance &&
           std::abs(p[1] - static_cast<int>(rgb >> 8 & 0xFF)) <= tolerance &&
           std::abs(p[2] - static_cast<int>(rgb & 0xFF)) <= tolerance;
}
bool Light(const std::uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
bool Yellow(const std::uint8_t* p) { return p[0] > 200 && p[1] > 170 && p[2] < 90; }

std::filesystem::path PicturePath(const std::filesystem::path& folder, const std::string& name, int width,
                                  int height) {
    // A variable that is set but empty counts as unset.
    const char* keep = std::getenv("VANTREL_SCREENSHOT_DIR");
    const std::filesystem::path dir =
        keep != nullptr && keep[0] != '\0' ? std::filesystem::path(keep) : folder;
    return dir / (name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
}

WindowPicture RunToPicture(const engine::sdl::WindowOptions& window,
                           const std::function<void(engine::World&)>& build) {
    WindowPicture picture;
    {
        // The braces end this guard before the picture is read, so the leak exemption covers the
        // window's run alone.
        [[maybe_unused]] const IgnoreLibraryLeaks libraryLeaks;
        // The player has accepted the privacy consent already, so that the picture shows the game
        // rather than the consent panel over it.
        picture.exitCode = engine::sdl::RunWindowed(window, [&build](engine::World& world) {
            GiveConsent(world.prefs());
            build(world);
        });
    }
    // Read even after a failed run, so callers check exitCode as well as readError.
    picture.readError = engine::sdl::PngFile::Read(window.screenshot.value_or(""), picture.image);
    return picture;
}

}  // namespace testsupport
