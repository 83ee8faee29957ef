#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

// Why a bundle is refused.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Contents by path.
using ArchivedFiles = std::map<std::string, std::string, std::less<>>;

// The same files give the same bytes.
std::string Zip(const ArchivedFiles& files);
// Throws BundleError for a damaged archive, one that holds more than `maxBytes`, and a path that leads
// outside.
ArchivedFiles Unzip(std::string_view archive, std::size_t maxBytes);
