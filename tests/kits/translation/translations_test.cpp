/*
 * Tests the lookup of texts by key, the choice of language, the notice of a change and the loading
 * of translation files. The fixture puts small files in place before each launch: both languages
 * have TestDoor, but only English has TestRoof. The last test goes without the fixture and
 * compares the two shipped tables directly.
 */
#include "kits/translation/translations.h"

#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "kits/translation/translation_table.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TranslationsTest : public EngineTest {
protected:
    void BeforeLaunch() override {
        Device::Profile().language = deviceLanguage;
        Assets::Override("translations/english/test.json", R"({"TestDoor": "Door", "TestRoof": "Roof"})");
        Assets::Override("translations/russian/test.json", R"({"TestDoor": "Дверь"})");
    }

    // Read in BeforeLaunch, so a test that changes it must call Restart for it to count.
    std::string deviceLanguage = "en";
};

TEST_F(TranslationsTest, FollowsTheChosenLanguageAndTellsOfRealChangesOnly) {
    std::vector<std::string> heard;
    // The text is looked up inside the notice, so the new language must already be in force when
    // listeners are told.
    Translations::LanguageChanged() += [&] { heard.push_back(Translations::Get("TestDoor")); };
    // Five calls give two notices: English is already set, the second Russia changes nothing, and
    // Elvish is refused with a message and leaves Russian in place.
    for (const char* name : {"English", "Russia", "Russia", "Elvish", "English"})
        Translations::SetLanguage(name);
    EXPECT_THAT(heard, testing::ElementsAre("Дверь", "Door"));
    EXPECT_EQ(TakeLogged("Elvish"), 1);
}

TEST_F(TranslationsTest, StartsInTheDevicesLanguageOrElseInEnglish) {
    for (const auto& [code, name] : {std::pair{"ru", "Russia"}, {"de", "English"}}) {
        deviceLanguage = code;
        Restart();
        EXPECT_EQ(Translations::CurrentLanguage(), name);
    }
}

TEST_F(TranslationsTest, MissingKeyFallsBackToEnglishAndThenToNothingWithOneWarning) {
    Translations::SetLanguage(Translations::kRussian);
    EXPECT_EQ(Translations::Get("TestRoof"), "Roof");
    EXPECT_FALSE(Translations::Has("TestWing"));
    // The key is asked for three times, counting Has above, yet a single message may be logged.
    EXPECT_EQ(Translations::Get("TestWing") + Translations::Get("TestWing"), "");
    EXPECT_EQ(TakeLogged("TestWing"), 1);
}

TEST_F(TranslationsTest, DamagedTopicIsRefusedByFileAndKey) {
    // In turn: a key that test.json already has, a value that is not text, and JSON that breaks
    // off. The last has no whole entry to blame, so its message speaks of the file.
    for (const auto& [contents, reason] : {std::pair{R"({"TestDoor": "Gate"})", "TestDoor"},
                                           {R"({"TestWing": 3})", "TestWing"},
                                           {R"({"TestWing": )", "Mend the file"}}) {
        Assets::Override("translations/english/test_more.json", contents);
        EXPECT_THAT([] { LoadTranslationTable("english"); },
                    ThrowsMessage<FatalError>(AllOf(HasSubstr("test_more.json"), HasSubstr(reason))));
    }
    EXPECT_THROW(LoadTranslationTable("elvish"), FatalError);
}

TEST(ShippedTranslations, EnglishAndRussianHoldTheSameKeysAndNoEmptyText) {
    const TranslationTable english = LoadTranslationTable("english");
    const TranslationTable russian = LoadTranslationTable("russian");
    for (const auto& [key, text] : english) {
        EXPECT_TRUE(russian.contains(key)) << key << " is missing in Russian";
        EXPECT_NE(text, "") << key;
    }
    // Both directions are needed, as each loop sees only the keys of its own table.
    for (const auto& [key, text] : russian) {
        EXPECT_TRUE(english.contains(key)) << key << " is missing in English";
        EXPECT_NE(text, "") << key;
    }
}

} // namespace
