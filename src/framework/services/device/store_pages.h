#pragma once

#include "framework/services/device/application_info.h"

// Reads what the stores answer. Any bytes will do: what is not as expected gives nothing.
namespace ZEB::StorePages {

// The part of an Android page that the listing is in.
std::string_view ListingPart(std::string_view page);
// Fills in the fields that it finds; false for a page without an icon.
bool ReadAndroidPage(std::string_view page, ApplicationInfo& info);
// The first listing of a lookup. Throws JsonError for a malformed one.
std::optional<ApplicationInfo> ReadLookup(std::string_view answer);

// The id of the first app on a developer's page.
std::optional<std::string> FirstAndroidApp(std::string_view page);
std::optional<std::string> FirstIosApp(std::string_view page, std::string_view storeHost);

} // namespace ZEB::StorePages
