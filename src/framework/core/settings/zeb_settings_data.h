#pragma once

#include <string>
#include <vector>

#include "framework/core/settings/path_info.h"
#include "framework/services/audio/audio_group_settings.h"
#include "framework/services/localization/text_format.h"

namespace ZEB {

enum class TransitionMethod { Default, Tween, None };

using Audio::AudioGroupSettings;

// Every choice that a product makes about the framework: the contents of assets/ProjectSettings.json.
struct ZEBSettingsData {
    // Web addresses. A button whose address is empty is not shown.
    std::string android_policy_url, ios_policy_url, android_terms_url, ios_terms_url;
    std::string site_url, chat_url;
    std::string app_store_page_prefix;                               // ends in "id"
    std::string android_store_host, ios_store_host, ios_lookup_host; // "https://", and no slash at the end

    std::string hidden_menu_access_code; // digits; without one the developer menu stays shut

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;
    std::vector<AudioGroupSettings> audio_groups = {
        {false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

    bool scene_loader_debug = false;
    float transition_duration = 0.5f; // seconds
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    std::string splash_video_path;
    TransitionMethod transition_method = TransitionMethod::Tween;

    std::vector<Language> available_languages = {Language::English, Language::Russian};
    std::vector<Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};

    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    // 0 takes the digits of the application's version.
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
    int asset_bundle_request_timeout = 30; // seconds
    std::vector<PathInfo> asssetbundle_pathes;

    bool interstitial_ad_startup_delay = true;
    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_awake_initialization = true;

    std::uint32_t global_assets_version() const;
    // Empty when paths have no version folder.
    std::string global_assets_version_folder() const;
};

void FromJson(const Json& json, ZEBSettingsData& settings);

} // namespace ZEB
