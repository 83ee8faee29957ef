#include "framework/services/devmenu/hidden_menu_extension.h"
#include "support/game_test.h"

namespace {

using DeveloperMenu = GameTest;

// The log of an entry that fails to attach names it by this.
TEST_F(DeveloperMenu, EveryEntryOfTheGameNamesItsClassAndFunction) {
    const auto& entries = ZEB::Utility::HiddenMenuExtensionAttribute::All();
    EXPECT_FALSE(entries.empty());
    for (const auto& entry : entries)
        EXPECT_THAT(entry.target, testing::MatchesRegex("ZEB(\\.[A-Za-z]+)+\\.Add[A-Za-z]+ToHiddenMenu"));
}

} // namespace
