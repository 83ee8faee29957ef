/*
 * Describes the game to the engine: which builder makes each scene, and which named steps belong
 * before and after the first one. The helper functions are such steps themselves, and each fills
 * one registry: outside services, scene offers, developer menu entries, and types by name.
 * Gearyard only gathers their addresses into a table, so nothing is installed or registered by
 * calling it.
 */
#include "app/gearyard.h"

#include "ads/placement/interstitial_ads_offer.h"
#include "content/player/player_rig.h"
#include "content/scenes/scenes.h"
#include "content/screens/house_ads.h"
#include "content/screens/service_screens.h"
#include "content/sounds/click_sound.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/scenes/sleepless_scene_offer.h"
#include "framework/core/scenes/splash_movie.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/localization_bundles.h"
#include "framework/services/device/in_app_update.h"
#include "framework/services/devmenu/hidden_menu_extension.h"
#include "framework/services/devmenu/used_assemblies.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/localization_storage.h"
#include "framework/services/remote/analytics_firebase.h"
#include "outside/analytics/local_analytics.h"
#include "outside/attribution/local_attribution.h"
#include "outside/billboards/local_billboards.h"
#include "outside/phone/local_phone.h"
#include "outside/remote_config/local_remote_settings.h"
#include "outside/service.h"

using namespace ZEB;
using namespace ZEB::SceneManagement;

namespace {

// To use a real service, put its adapter here.
void InstallServices() {
    // The first type is the interface under which a service is asked for, the second the adapter
    // that answers. Changing an adapter therefore touches this line and its entry in
    // RegisterTypes, not the callers. The unique_ptr hands the adapter's ownership over.
    InstallService<AnalyticsService>(std::make_unique<LocalAnalytics>());
    InstallService<RemoteSettings>(std::make_unique<LocalRemoteSettings>());
    // This is the one adapter that needs something passed in: the screen on which it is to show
    // its ads. The waterfall code reaches this object through Service<Mediation>().
    InstallService<Mediation>(std::make_unique<LocalMediation>(MakeHouseAdScreen()));
    InstallService<BillboardService>(std::make_unique<LocalBillboards>());
    InstallService<AttributionService>(std::make_unique<LocalAttribution>());
    InstallService<PhoneBridge>(std::make_unique<LocalPhone>());
}

void RegisterOffers() {
    // The entries are factories, not offers. Each call makes a new object, so no state carries
    // over from an offer made earlier by the same entry.
    SceneLoaderBase::RegisterOffers({
        [] { return std::make_shared<SleeplessSceneOffer>(); },
        [] { return std::make_shared<InterstitialAdsShopOffer>(); },
        [] { return std::make_shared<PremiumInterAdOffer>(); },
        [] { return std::make_shared<InterstitialAdsOffer>(); },
    });
}

void RegisterMenuEntries() {
    using Section = Utility::HiddenMenuExtension;
    using Utility::MenuEntry;
    // Assigns the whole list at once, which replaces what was there before: running this step
    // again does not double the entries, but an entry added elsewhere beforehand would be lost.
    // Each entry names its function as a template argument, so a renamed or removed function fails
    // to compile here.
    Utility::HiddenMenuExtensionAttribute::All() = {
        MenuEntry<&Utility::ZEBDebugExtensions::AddDebugToggleToHiddenMenu>(Section::Utility, 100),
        MenuEntry<&ZEBSettings::AddUnlockProgressToHiddenMenu>(Section::Utility),
        MenuEntry<&Audio::AudioControllerBase::AddMuteMusicToHiddenMenu>(Section::Utility),
        MenuEntry<&AssetBundles::BundlesManager::AddReloadBundlesToHiddenMenu>(Section::Utility),
    };
}

// What the lists above put together, for tools that look a type up by its name.
void RegisterTypes() {
    using Utility::UsedAssemblies;
    // Kept by hand: a type added to the lists above is not registered until it is named here as
    // well. The string is the group under which the types are filed, and for the adapters it is
    // "outside".
    UsedAssemblies::Register<LocalAnalytics, LocalRemoteSettings, LocalMediation, LocalBillboards,
                             LocalAttribution, LocalPhone>("outside");
    UsedAssemblies::Register<SleeplessSceneOffer, SceneLoaderBase, PauseManager, TweenEngineInit, ZEBSettings,
                             Utility::ZEBDebugExtensions, Audio::AudioControllerBase,
                             AssetBundles::BundlesManager, Localization::InitLocalization,
                             Localization::LocalizationBundlesStorage, Services::InAppUpdate,
                             FirebaseServices::AnalyticsFirebase>("framework");
    // The advertising offers are filed under "game", while SleeplessSceneOffer, which is
    // registered beside them as an offer, belongs to "framework".
    UsedAssemblies::Register<InterstitialAdsShopOffer, PremiumInterAdOffer, InterstitialAdsOffer>("game");
}

} // namespace

// Scenes are keyed by name, so a name used to load a scene has to match its key here exactly. The
// steps are plain function addresses paired with a label, and take no arguments. The services head
// the first list because later code asks for them by interface and needs an adapter to be there; a
// step that uses a service belongs below that entry. Whatever relies on the first scene being
// there goes in the second list.
GameDefinition Gearyard() {
    return {
        .scenes =
            {
                {"InitScene", &BuildInitScene},
                {"Scene_Day", &BuildDayScene},
                {"MainMenu", &BuildMainMenuScene},
            },
        .beforeFirstScene =
            {
                {"services", &InstallServices},
                {"types", &RegisterTypes},
                {"templates", &RegisterServiceScreens},
                {"click sound", &InstallClickSound},
                {"player controller", &StartPlayerController},
                {"offers", &RegisterOffers},
                {"developer menu", &RegisterMenuEntries},
                {"splash video", &SplashMovie::Play},
                {"update", &Services::InAppUpdate::Init},
            },
        .afterFirstScene =
            {
                {"scene loader", &SceneLoaderBase::StaticAwake},
                {"pause", &PauseManager::StaticAwake},
                {"tweens", &TweenEngineInit::InitDefault},
                {"language", &Localization::InitLocalization::Init},
                {"language from bundles", &Localization::LocalizationBundlesStorage::Init},
                {"bundles", &AssetBundles::BundlesManager::StaticAwake},
                {"analytics", &FirebaseServices::AnalyticsFirebase::Subscribe},
            },
    };
}
