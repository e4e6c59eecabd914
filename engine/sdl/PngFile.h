// PNG files of RGBA pixels, rows from the top: screenshots out, and reading them back in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top

    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
};

class PngFile {
public:
    // Returns an empty string on success, else what went wrong.
    static std::string Write(const std::string& path, const PngImage& image);
    static std::string Read(const std::string& path, PngImage& image);
};

}  // namespace engine::sdl
