// Feeds made-up bytes to the readers of everything that comes from the network. A reader may refuse them with
// its own kind of error; anything else that goes wrong is a finding. FUZZ_TARGET names the reader.

#include <map>

#include "ads/waterfall/config/remote_params.h"
#include "engine/audio/wave_file.h"
#include "engine/bundles/bundle_manifest.h"
#include "framework/services/device/store_pages.h"
#include "framework/services/localization/localization_text.h"
#include "outside/remote_config/local_remote_settings.h"

namespace {

// Refusal comes first so that a caller names it alone and Read is deduced. A Refusal or a type
// derived from it ends the read quietly, skipping what was left of it; any other exception passes
// through, leaves the fuzz entry point uncaught and ends the process, which is how a finding
// shows.
template <class Refusal, class Read>
void Tolerate(Read read) try {
    read();
} catch (const Refusal&) { // NOLINT(bugprone-empty-catch): a refusal is the sound answer to bad input
}

void Bundle(std::string_view bytes) {
    Tolerate<BundleError>([&] {
        const AssetBundlePtr bundle = AssetBundle::Unpack("fuzzed", bytes);
        bundle->LoadAllSounds();
        BundleManifest::In(*bundle);
    });
}

void Wave(std::string_view bytes) {
    // No Tolerate here: bad bytes are to be refused with a null clip, so an exception is a
    // finding. The test is written as not greater than zero so that a NaN length would abort too.
    if (const AudioClipPtr clip = DecodeWave("fuzzed", bytes); clip && !(clip->Length() > 0)) std::abort();
}

void Table(std::string_view bytes) {
    for (const ZEB::TextFormat format :
         {ZEB::TextFormat::JsonSingleRoot, ZEB::TextFormat::XmlSingleRoot, ZEB::TextFormat::Obsolete}) {
        std::optional<ZEB::Localization::LocalizationText> table;
        // Tolerate sits inside the loop, so a refusal in one format still lets the same bytes be
        // tried in the next, with an empty table.
        Tolerate<std::runtime_error>(
            [&] { ZEB::Localization::LocalizationText::TryParse(bytes, format, table, "English"); });
    }
}

void StorePage(std::string_view bytes) {
    ZEB::ApplicationInfo info;
    ZEB::StorePages::ReadAndroidPage(bytes, info);
    ZEB::StorePages::FirstAndroidApp(bytes);
    ZEB::StorePages::FirstIosApp(bytes, "host");
    // The three page readers above run outside Tolerate and may not throw at all; the lookup alone
    // may refuse.
    Tolerate<JsonError>([&] { ZEB::StorePages::ReadLookup(bytes); });
}

void AdConfig(std::string_view bytes) {
    Tolerate<JsonError>([&] { JEP::Waterfall::RemoteParams::Parse(bytes); });
}

void RemoteValues(std::string_view bytes) {
    Tolerate<JsonError>([&] { LocalRemoteSettings::ParseValues(bytes); });
}

auto ChosenTarget() {
    const std::map<std::string_view, void (*)(std::string_view)> targets = {
        {"bundle", Bundle},        {"wave", Wave},          {"table", Table},
        {"store_page", StorePage}, {"ad_config", AdConfig}, {"remote_values", RemoteValues}};
    const char* name = std::getenv("FUZZ_TARGET");
    // The null check must come first, as a string_view cannot be made from a null pointer. The
    // function pointer is returned by value and so outlives the map.
    if (name && targets.contains(name)) return targets.at(name);
    for (const auto& target : targets) fmt::print(stderr, "FUZZ_TARGET may be {}\n", target.first);
    std::exit(1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the environment is read at the first input and the choice holds for the whole
    // run.
    static const auto target = ChosenTarget();
    const Globals globals;
    Log::SetEcho(false);
    target({reinterpret_cast<const char*>(data), size});
    return 0;
}
