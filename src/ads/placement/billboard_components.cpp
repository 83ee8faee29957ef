/*
 * Decides which billboards in the scene can be seen and clicked, and passes what they earn to two
 * services. The hiding is done once, as a component starts: video billboards by device memory, the
 * listed banners by the player's ad-free status. Clickability is set again at each press, and
 * revenue is sent at each impression the billboard service raises.
 */
#include "ads/placement/billboard_components.h"

#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"
#include "framework/services/attribution/tenjin_provider.h"
#include "framework/services/device/ad_free_status.h"
#include "outside/analytics/analytics_service.h"
#include "outside/service.h"

namespace {

constexpr int kMemoryForVideo = 4; // GB

// Rounds up, since a device reports somewhat less than its nominal memory: 3700 MB is 3.61 GB and
// counts as 4, while 3000 MB is 2.93 GB and counts as 3.
int DeviceMemoryInGb() {
    if (Device::Profile().platform != Platform::Android) {
        Log::Warning("Platform is not Android. Returning default RAM value.");
        // Zero is under the 4 GB limit, so off Android the video billboards are switched off.
        return 0;
    }
    const int gigabytes = static_cast<int>(std::ceil(static_cast<float>(Device::Profile().memoryMb) / 1024));
    Log::Info("CURRENT MEMORY: {}", gigabytes);
    return gigabytes;
}

} // namespace

void GadsmeHolder::OnEnable() {
    // A list set beforehand is kept; the search runs only when it is empty.
    if (gadsmePlacements.empty()) gadsmePlacements = World::FindAll<Billboard>();
    Global<PointerRouter>().pressed += {this, &GadsmeHolder::OnPress};
}

void GadsmeHolder::OnPress(const Pointer& pointer) {
    for (const Ref<Billboard>& placement : gadsmePlacements) {
        if (placement && Running()) placement->clickable = !pointer.over;
    }
}

void DisableVideoGadsme::OnStart() {
    const bool enough = DeviceMemoryInGb() >= kMemoryForVideo;
    for (const Ref<Object>& billboard : videoGadmse) billboard->SetActive(enough);
}

void HideGadsmeAds::OnInit() {
    if (!AdFreeStatus::IsNoAds() && !AdFreeStatus::IsPremium()) return;
    for (const Ref<Object>& billboard : gadsmeBanners) billboard->SetActive(false);
}

void BillboardRevenueReporter::OnStart() {
    Service<BillboardService>().impression += {this, &BillboardRevenueReporter::Report};
}

// The attribution record carries revenue times the form's factor, analytics the plain figure: with
// a factor of 1000, an impression worth 0.002 is sent as 2 to the first and as 0.002 to the
// second.
void BillboardRevenueReporter::Report(const BillboardImpression& impression) {
    const std::string json = Json(Json::Record{{"revenue", impression.netRevenue * form_.revenueFactor},
                                               {"ad_revenue_currency", "USD"},
                                               {"network_name", "Gadsme"},
                                               {"ad_unit_id", impression.placementId},
                                               {"format", "banner"},
                                               {"creative_id", ""},
                                               {"revenue_precision", "none"}})
                                 .Dump();
    using ImpressionForm = AttributionService::ImpressionForm;
    TenjinProvider::TenjinConnect().ReportImpression(
        form_.mediated ? ImpressionForm::Mediation : ImpressionForm::Generic, json);
    if (form_.mediated) Log::Info("[GadsmeILRD] Interstitial {}", json);

    Service<AnalyticsService>().Send("ad_impression", {{"ad_platform", form_.platform},
                                                       {"ad_source", "Gadsme"},
                                                       {"ad_unit_name", impression.placementId},
                                                       {"ad_format", "Banner"},
                                                       {"currency", impression.currency},
                                                       {"value", impression.netRevenue}});
}
