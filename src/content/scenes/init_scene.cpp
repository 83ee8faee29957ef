/*
 * Creates the launch scene's separate objects: a plain camera, the platform and display switches,
 * analytics, time counters, remote records, ads and music. Nothing here is passed from one group
 * to the next; each component is only added and given its settings.
 */
#include "ads/placement/ads_custom_manager.h"
#include "ads/placement/coffe_break_service.h"
#include "ads/placement/gadsme_ads_manager.h"
#include "ads/placement/jep_ads.h"
#include "content/models/palette.h"
#include "content/scenes/measuring.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sounds.h"
#include "game/core/analytics/startup_components.h"
#include "game/core/idle_components.h"
#include "game/core/menu/music_player.h"
#include "game/core/remote/remote_config_script.h"
#include "game/core/utilities/system_switches.h"

void BuildInitScene() {
    Object::Create("Camera")->Add<Camera>()->background = Palette::kPanel.WithAlpha(1);
    Object::Create("KeepAwake")->Add<DontSleepDisplay>();
    Object::Create("Platform")->Add<PlatformManager>();
    const Ref<Object> analytics = Object::Create("Analytics");
    analytics->Add<initfb>();
    analytics->Add<GAManager>();
    analytics->Add<FBManager>();
    AddTimeCounters();
    Object::Create("RemoteRecords")->Add<RemoteConfigScript>()->ConfigData.RemoteItems = {
        std::make_shared<CoffeeBreakData>()};

    const Ref<Object> ads = Object::Create("Ads");
    ads->Add<JEPAds>();
    ads->Add<AdsCustomManager>();
    ads->Add<GadsmeAdsManager>();

    constexpr float kMusicLevel = 0.5f;
    const Ref<AudioSource> music = Object::Create("Music")->Add<AudioSource>();
    music->group = "Music";
    music->volume = kMusicLevel;
    // Put on the same object as the source. The source is given a group and a level but no clip;
    // the tracks are in the playlist.
    music->object->Add<MusicPlayer>()->musicList = Sounds::Playlist();
}
