/*
 * Checks the names under which hidden menu entries are listed. A name is built at compile time
 * from the function given as template argument, with dots between namespace, class and function.
 */
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/devmenu/hidden_menu_extension.h"
#include "support/game_test.h"

namespace {

using DeveloperMenu = GameTest;

// The log of an entry that fails to attach names it by this.
TEST_F(DeveloperMenu, EveryEntryOfTheGameNamesItsClassAndFunction) {
    const auto& entries = ZEB::Utility::HiddenMenuExtensionAttribute::All();
    EXPECT_FALSE(entries.empty());
    // The pattern must match the whole name: ZEB, one or more dotted parts, then a function called
    // Add, some letters and ToHiddenMenu.
    for (const auto& entry : entries)
        EXPECT_THAT(entry.target, testing::MatchesRegex("ZEB(\\.[A-Za-z]+)+\\.Add[A-Za-z]+ToHiddenMenu"));
}

// The names come from the functions themselves.
TEST_F(DeveloperMenu, AnEntryIsNamedAfterItsFunction) {
    using ZEB::Utility::HiddenMenuExtension;
    const auto entry = ZEB::Utility::MenuEntry<&ZEB::Audio::AudioControllerBase::AddMuteMusicToHiddenMenu>(
        HiddenMenuExtension::Utility, 3);
    EXPECT_EQ(entry.target, "ZEB.Audio.AudioControllerBase.AddMuteMusicToHiddenMenu");
    EXPECT_EQ(entry.priority, 3);
    // The name can also be had without making an entry.
    EXPECT_EQ(ZEB::Utility::TargetOf<&ZEB::ZEBSettings::AddUnlockProgressToHiddenMenu>(),
              "ZEB.ZEBSettings.AddUnlockProgressToHiddenMenu");
}

} // namespace
