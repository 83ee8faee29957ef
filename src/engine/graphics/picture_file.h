#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"

std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);
// A PNG or a JPEG. Nothing for other bytes, or for a picture of more than 8192 pixels a side.
std::optional<Bitmap> DecodePicture(std::string_view bytes);
