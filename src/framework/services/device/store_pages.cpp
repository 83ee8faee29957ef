#include "framework/services/device/store_pages.h"

#include "engine/core/strings.h"
#include "framework/core/utility/utils.h"

namespace ZEB::StorePages {
namespace {

// Goes through a page from front to back.
class Reader {
public:
    explicit Reader(std::string_view page) : page_(page) {}

    // Moves behind each of the markers in turn, or stays if one is missing. None counts at the very start.
    bool Pass(std::initializer_list<std::string_view> markers) {
        std::size_t at = at_;
        for (const std::string_view marker : markers) {
            at = page_.find(marker, at);
            if (at == page_.npos || at == 0) return false;
            at += marker.size();
        }
        at_ = at;
        return true;
    }

    std::string UpTo(std::string_view end) const {
        return std::string(page_.substr(at_, page_.find(end, at_) - at_));
    }

    void BackOverDigits() {
        for (--at_; at_ > 0 && page_[at_ - 1] >= '0' && page_[at_ - 1] <= '9';) --at_;
    }

private:
    std::string_view page_;
    std::size_t at_ = 0;
};

std::string Shortened(std::string description) {
    constexpr std::size_t kLongest = 100, kKept = 95;
    return CharacterCount(description) > kLongest ? std::string(FirstCharacters(description, kKept)) + "..."
                                                  : description;
}

bool ReadIcon(Reader& reader, ApplicationInfo& info) {
    while (reader.Pass({"<img src=\""})) {
        if (std::string address = reader.UpTo("\""); Contains(address, "=w240")) {
            info.artworkUrl100 = std::move(address);
            return true;
        }
    }
    return false;
}

// Leaves out the scripts and menus at both ends, in bytes.
std::string_view Middle(std::string_view page, std::size_t head, std::size_t tail) {
    return page.size() > head + tail ? page.substr(head, page.size() - head - tail) : "";
}

} // namespace

std::string_view ListingPart(std::string_view page) {
    constexpr std::size_t kLongPage = 400000, kHead = 350000;
    return page.size() > kLongPage ? page.substr(kHead) : page;
}

bool ReadAndroidPage(std::string_view page, ApplicationInfo& info) {
    Reader reader(ListingPart(page));
    if (!ReadIcon(reader, info)) return false;
    if (reader.Pass({"itemprop=\"name\">", ">"})) info.trackName = Utils::UnencodeHtml(reader.UpTo("<"));
    if (reader.Pass({"href=\"/store/apps/dev"}))
        info.artistId = std::string(ApplicationInfo::androidAccountIdPrefix) + reader.UpTo("\"");
    if (reader.Pass({"data-screenshot-item-index=", "srcset=\""}))
        info.SetImageURL(Split(reader.UpTo("\""), ' ').front());
    if (reader.Pass({"<meta itemprop=\"description\" ", "content=\""}))
        info.description = Shortened(reader.UpTo("\">"));
    if (reader.Pass({">Current Version<", "."})) {
        reader.BackOverDigits();
        info.version = reader.UpTo("<");
    }
    return true;
}

std::optional<ApplicationInfo> ReadLookup(std::string_view answer) {
    const Json json = Json::Parse(answer);
    const Json::List& results = json["results"].Items();
    return results.empty() ? std::nullopt : std::optional(results.front().As<ApplicationInfo>());
}

std::optional<std::string> FirstAndroidApp(std::string_view page) {
    Reader reader(Middle(page, 190000, 20000));
    return reader.Pass({"<a href=\"/store/apps/details?id="}) ? std::optional(reader.UpTo("\""))
                                                              : std::nullopt;
}

std::optional<std::string> FirstIosApp(std::string_view page, std::string_view storeHost) {
    Reader reader(Middle(page, 15000, 85000));
    const bool found = reader.Pass({std::string(storeHost) + "/us/app/", "&quot;targetId&quot;:&quot;"});
    return found ? std::optional(reader.UpTo("&quot;")) : std::nullopt;
}

} // namespace ZEB::StorePages
