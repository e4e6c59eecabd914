// An RGBA image in memory (rows from the top), drawn by a backend that uploads it on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/GpuData.h"

namespace engine {

class Texture {
public:
    Texture(int width, int height, Color fill = colors::kWhite);

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }  // 4 bytes a pixel
    void SetPixel(int x, int y, Color color);
    // Replaces the whole image (width * height * 4 bytes); a buffer of another size is ignored.
    void SetPixels(std::vector<std::uint8_t> rgba);
    Color GetPixel(int x, int y) const;
    bool smooth = true;  // linear filtering; false keeps pixel art crisp
    // The pixels may go once a backend holds them on the graphics card: set for pictures made in
    // code that nothing reads back. Released, pixels() is empty, GetPixel gives clear and
    // SetPixel does nothing; SetPixels of a whole image brings them back (and uploads again).
    bool releaseAfterUpload = false;
    void ReleasePixels();

    std::uint64_t version() const { return version_; }
    mutable std::unique_ptr<GpuData> gpu;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
