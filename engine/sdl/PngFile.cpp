/*
 * Writes and reads PNG files as tightly packed 8-bit RGBA, handing failures back as text. Write
 * drives libpng's row-by-row encoder, whose errors jump back to a setjmp point, while Read uses
 * the simplified png_image interface, which reports them by return value.
 */
#include "engine/sdl/PngFile.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace engine::sdl {

namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

std::string PngFile::Write(const std::string& path, const PngImage& image) {
    // The exact size check keeps every row pointer below inside the buffer: a 2 x 3 picture must
    // hold 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return "no picture to write";
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return "cannot write " + path + ": " + std::strerror(errno);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        return "cannot start the PNG encoder";
    }
    // libpng's errors in the calls below land here, so this must precede them. The file was opened
    // earlier and is closed by its owner on return.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "cannot write " + path;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>(image.At(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return {};
}

std::string PngFile::Read(const std::string& path, PngImage& image) {
    png_image reader;
    std::memset(&reader, 0, sizeof reader);
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, path.c_str())) return "cannot read " + path;
    reader.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(reader.width);
    image.height = static_cast<int>(reader.height);
    // PNG_IMAGE_SIZE depends on the format, which therefore has to be set first. If decoding then
    // fails, the image already has its new dimensions and its former pixels are gone.
    image.rgba.assign(PNG_IMAGE_SIZE(reader), 0);
    if (!png_image_finish_read(&reader, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&reader);
        return "cannot decode " + path;
    }
    return {};
}

}  // namespace engine::sdl
