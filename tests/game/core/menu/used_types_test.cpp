/*
 * Looks a type up by module and full name, and expects an empty result when either does not match.
 */
#include "ads/placement/interstitial_ads_offer.h"
#include "framework/services/devmenu/used_assemblies.h"
#include "support/game_test.h"

namespace {

using ZEB::Utility::UsedAssemblies;
using UsedTypes = GameTest;

TEST_F(UsedTypes, TheGamesTypesAreFoundByModuleAndFullName) {
    const auto offer = UsedAssemblies::TryGetType("game", "ZEB.SceneManagement.InterstitialAdsOffer");
    // Has to end the test on failure, as the next line dereferences the result.
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->type, typeid(ZEB::SceneManagement::InterstitialAdsOffer));
    EXPECT_GE(UsedAssemblies::TryGetTypes("framework").size(), 10u);
    EXPECT_FALSE(UsedAssemblies::TryGetType("game", "InterstitialAdsOffer")); // a name that is not full
    // The name is the one found above, so only the module makes this lookup fail.
    EXPECT_FALSE(UsedAssemblies::TryGetType("outside", "ZEB.SceneManagement.InterstitialAdsOffer"));
    EXPECT_TRUE(UsedAssemblies::TryGetTypes("engine").empty());
}

} // namespace
