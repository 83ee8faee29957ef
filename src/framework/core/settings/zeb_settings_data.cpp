/*
 * Reads the project settings from JSON into their structure and works out the version used in
 * asset paths. The FromJson() overloads for nested types serve the fields of those types. Most
 * values are taken as they come; the assets version is checked for its range, and an audio group
 * reports names it does not know.
 */
#include "framework/core/settings/zeb_settings_data.h"

#include "engine/core/log.h"
#include "framework/core/settings/const_settings.h"

namespace ZEB {

// Three cases: the marker without_version_folder gives 1, 0 gives the number of the application's
// version, and another value is used itself. With application version 1.0.9, a setting of 0 gives
// 109 and a setting of 7 gives 7.
std::uint32_t ZEBSettingsData::global_assets_version() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
    return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber()
                                             : custom_global_assets_version;
}

std::string ZEBSettingsData::global_assets_version_folder() const {
    // The marker has to be tested here again, because global_assets_version() turns it into 1,
    // which would look like a real folder "1".
    return custom_global_assets_version == PathInfo::without_version_folder
               ? ""
               : std::to_string(global_assets_version());
}

void FromJson(const Json& json, TransitionMethod& method) {
    // AsChoice() gets names without values, so their order must match that of the enumerators.
    method = json.AsChoice<TransitionMethod>({"Default", "Tween", "None"});
}

namespace Audio {

// A name that is not one of these is most likely misspelt or older, and its group keeps that default.
void FromJson(const Json& json, AudioGroupSettings& group) {
    // Must list the same names as the reads below; a field read but not listed here would be
    // reported as unknown. An unknown name is only logged, and the rest of the group is still
    // read.
    static constexpr std::string_view kNames[] = {"isMusicLike", "isSoloGroup", "volume_multiplier"};
    for (const Json::Field& field : json.Fields()) {
        if (std::ranges::find(kNames, field.name) == std::end(kNames))
            Log::Warning("An audio group of the project settings has an unknown field \"{}\".", field.name);
    }
    json.Read("isMusicLike", group.isMusicLike);
    json.Read("isSoloGroup", group.isSoloGroup);
    json.Read("volume_multiplier", group.volume_multiplier);
}

} // namespace Audio

// Each key must match the text in the settings asset. A field renamed in the structure can keep
// its old key, but a key changed here alone no longer finds its value.
void FromJson(const Json& json, ZEBSettingsData& settings) {
    json.Read("android_policy_url", settings.android_policy_url);
    json.Read("ios_policy_url", settings.ios_policy_url);
    json.Read("android_terms_url", settings.android_terms_url);
    json.Read("ios_terms_url", settings.ios_terms_url);
    json.Read("chat_url", settings.chat_url);
    json.Read("site_url", settings.site_url);
    json.Read("app_store_page_prefix", settings.app_store_page_prefix);
    json.Read("android_store_host", settings.android_store_host);
    json.Read("ios_store_host", settings.ios_store_host);
    json.Read("ios_lookup_host", settings.ios_lookup_host);
    json.Read("hidden_menu_access_code", settings.hidden_menu_access_code);
    json.Read("click_btn_sound", settings.click_btn_sound);
    json.Read("audio_controller_debug", settings.audio_controller_debug);
    json.Read("audio_standard_lang", settings.audio_standard_lang);
    json.Read("audio_groups", settings.audio_groups);
    json.Read("scene_loader_debug", settings.scene_loader_debug);
    json.Read("transition_duration", settings.transition_duration);
    json.Read("first_scene_name", settings.first_scene_name);
    json.Read("video_player_scene_name", settings.video_player_scene_name);
    json.Read("splash_video_path", settings.splash_video_path);
    json.Read("transition_method", settings.transition_method);
    json.Read("available_languages", settings.available_languages);
    json.Read("localized_local_storage", settings.localized_local_storage);
    json.Read("locale_text_format", settings.locale_text_format);
    json.Read("localized_text_path", settings.localized_text_path);
    json.Read("asset_bundle_storage_enabled", settings.asset_bundle_storage_enabled);
    json.Read("global_bundle_storage_path", settings.global_bundle_storage_path);
    json.Read("asset_bundle_request_timeout", settings.asset_bundle_request_timeout);
    // The odd spelling belongs to the key in the asset, so correcting it means changing both
    // together.
    json.Read("asssetbundle_pathes", settings.asssetbundle_pathes);
    json.Read("interstitial_ad_startup_delay", settings.interstitial_ad_startup_delay);
    json.Read("experimental_logic", settings.experimental_logic);
    json.Read("portrait_orientation_only", settings.portrait_orientation_only);
    json.Read("static_awake_initialization", settings.static_awake_initialization);

    // Read into a wider signed type so that a value out of range can be seen before the cast.
    // Otherwise -1 would become 4294967295, which is the marker without_version_folder. Starting
    // from the present value keeps it when the asset does not name the field.
    std::int64_t version = settings.custom_global_assets_version;
    json.Read("custom_global_assets_version", version);
    // Both ends are allowed: 0 selects the application's version and 4294967295 leaves the version
    // folder out. When this throws, the fields above have already been written to settings.
    if (!std::in_range<std::uint32_t>(version))
        throw JsonError("custom_global_assets_version: expected 0 to 4294967295");
    settings.custom_global_assets_version = static_cast<std::uint32_t>(version);
}

} // namespace ZEB
