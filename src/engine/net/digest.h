#pragma once

#include <string>
#include <string_view>

// Digests as lower-case hexadecimal digits.
std::string Md5Digest(std::string_view bytes);
std::string Sha256Digest(std::string_view bytes);
