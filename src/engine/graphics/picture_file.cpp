/*
 * Converts between bitmaps, whose row 0 is the lowest, and PNG or JPEG bytes, which begin with the
 * top row. Encoding and decoding both turn the rows over through UpsideDown, and stb does the
 * coding, handing its output to Append piece by piece.
 */
#include "engine/graphics/picture_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

constexpr int kLargestSide = 8192;

// Files go from the top row down.
Bitmap UpsideDown(const Pixel* pixels, Int2 size) {
    Bitmap turned(size);
    // With a height of 3, source row 0 lands in row 2, and row 1 stays.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(pixels + std::size_t(y) * size.x, size.x, &turned.At(0, size.y - 1 - y));
    return turned;
}

void Append(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<char*>(bytes), count);
}

} // namespace

std::string EncodePng(const Bitmap& bitmap) {
    const Int2 size = bitmap.Size();
    std::string bytes;
    // The flipped temporary lives until the call returns, so its pointer holds. A stride of 0
    // means tightly packed rows.
    stbi_write_png_to_func(Append, &bytes, size.x, size.y, 4,
                           UpsideDown(bitmap.Pixels().data(), size).Pixels().data(), 0);
    return bytes;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    const Int2 size = bitmap.Size();
    std::string bytes;
    stbi_write_jpg_to_func(Append, &bytes, size.x, size.y, 4,
                           UpsideDown(bitmap.Pixels().data(), size).Pixels().data(), quality);
    return bytes;
}

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
    // stb takes the length as an int, and would also accept other formats, hence both tests.
    if (bytes.size() > INT_MAX || !(bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8")))
        return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    Int2 size;
    // This reads the header only, so an oversized picture is refused before its pixels are
    // allocated.
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr) ||
        std::max(size.x, size.y) > kLargestSide)
        return std::nullopt;

    // The 4 asks for four channels whatever the picture holds, to match Pixel.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, 4), stbi_image_free);
    if (!pixels) return std::nullopt;
    return UpsideDown(reinterpret_cast<const Pixel*>(pixels.get()), size);
}
