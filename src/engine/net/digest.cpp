#include "engine/net/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <span>
#include <stdexcept>

namespace {

std::string Digest(const EVP_MD* method, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, method, nullptr)) {
        throw std::runtime_error("The system's cryptography library refused to compute a digest.");
    }
    std::string text;
    for (const unsigned char byte : std::span(digest, size)) text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace

std::string Md5Digest(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha256Digest(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }
