#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/localization/loadable_lang_text.h"
#include "framework/services/localization/localization_manager.h"
#include "support/web/test_server.h"

namespace {

using namespace ZEB;
using Localization::LocalizationText;

std::string TableOf(std::string_view text) {
    return fmt::format(R"({{"data": [{{"key": "hi", "text": "{}"}}]}})", text);
}

class TextTableTest : public WebTest {
protected:
    // What the key "hi" reads as in a new run, once the language's table has loaded or failed to.
    std::string Load(Language lang, std::string prefix) {
        Restart();
        Assets::Override("Texts/english.json", TableOf("packaged"));
        ZEBSettings::settings().locale_text_format = TextFormat::JsonSingleRoot;
        ZEBSettings::settings().localized_text_path = {std::move(prefix), ""};
        LocalizationManager::InitLanguageText(lang);
        EXPECT_TRUE(Await([] { return !SceneManagement::SceneLoaderBase::IsResourcesAreWaiting(); }));
        return LocalizationManager::GetString("hi");
    }
};

TEST_F(TextTableTest, ATableComesFromTheAssetsOrOnceFromAServerAndABadOneGivesWay) {
    EXPECT_EQ(Load(Language::English, "Texts/"), "packaged");
    server.Serve("/english.json", {TableOf("Hello")});
    for (const char* bad : {"{", "[]"}) {
        server.Serve("/russian.json", {bad});
        EXPECT_EQ(Load(Language::Russian, server.Url("/")), "Hello");
        EXPECT_EQ(TakeLogged("Text file for Russian not found"), 1);
    }
    server.Serve("/russian.json", {TableOf("Привет")});
    EXPECT_EQ(Load(Language::Russian, server.Url("/")), "Привет");
    EXPECT_EQ(server.Hits("/english.json"), 1);
}

// A missing member leaves its field empty: "{}" is a table without entries, which is kept and not fetched
// again.
TEST_F(TextTableTest, AnEmptyRecordIsAnEmptyTableThatStaysInTheCache) {
    server.Serve("/russian.json", {"{}"});
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(Load(Language::Russian, server.Url("/")), std::string(LocalizationText::empty));
    EXPECT_EQ(server.Hits("/russian.json"), 1);
    EXPECT_EQ(TakeLogged("Text file for Russian not found"), 0);
}

// Where the cache cannot be, that is said once the folder fails, and the table still arrives.
TEST_F(TextTableTest, ACacheFolderThatCannotBeMadeIsReported) {
    server.Serve("/russian.json", {TableOf("Привет")});
    ASSERT_TRUE(
        WriteFile(Application::CacheDir() / Localization::LoadableLangText::cacheFolder, "in the way"));
    EXPECT_EQ(Load(Language::Russian, server.Url("/")), "Привет");
    EXPECT_EQ(TakeLogged("Cannot create"), 1);
    EXPECT_EQ(TakeLogged("Write cache error"), 1);
}

// The frame in which a downloaded table arrives writes no file; the next one does.
TEST_F(TextTableTest, ADownloadedTableIsHandedOverAFrameBeforeItIsCached) {
    server.Serve("/russian.json", {TableOf("Привет")});
    const std::filesystem::path cached = Application::CacheDir() /
                                         Localization::LoadableLangText::cacheFolder /
                                         fmt::format("russian{}.t", Device::AppVersion());
    std::optional<bool> cachedOnArrival;
    std::make_shared<Localization::LoadableLangText>(
        PathInfo{server.Url("/"), ""}, TextFormat::JsonSingleRoot,
        [&](std::optional<LocalizationText> table, bool successfully, Language) {
            EXPECT_TRUE(successfully && table);
            cachedOnArrival = std::filesystem::exists(cached);
        },
        Language::Russian)
        ->LoadAsync();
    ASSERT_TRUE(Await([&] { return cachedOnArrival.has_value(); }));
    EXPECT_FALSE(*cachedOnArrival);
    EXPECT_FALSE(std::filesystem::exists(cached));
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(cached));
}

TEST_F(TextTableTest, EveryFormatIsRead) {
    const std::pair<TextFormat, std::string> cases[] = {
        {TextFormat::JsonSingleRoot, TableOf("a, b")},
        {TextFormat::XmlSingleRoot,
         "<LocalizationText><data><LocalTextData><key>hi</key><text>a, "
         "b</text></LocalTextData></data></LocalizationText>"},
        {TextFormat::Obsolete, "Keys,Russian,English\r\nhi,x,\"a, b\"\r\nhi,y,second\r\n"}};
    for (const auto& [format, content] : cases) {
        std::optional<LocalizationText> table;
        ASSERT_TRUE(LocalizationText::TryParse(content, format, table, "English"));
        EXPECT_EQ(table->Item("hi", ""), "a, b");
        EXPECT_EQ(table->Item("bye", "default"), "default");
    }
}

// A cell ends at a comma only where an even number of quotes follows it on the line.
TEST_F(TextTableTest, CsvCellsSplitAtCommasFollowedByPairsOfQuotes) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"hi,\"a, b\"", "hi", "a, b"},
        {"q,say \"hi, there", "q,say \"hi", " there"}, // one quote: the first comma has it after it
        {"k,x\\y", "k", "xy"}};
    for (const auto& [line, key, text] : cases) {
        const auto rows = Localization::CSVReader::Read(std::string("Keys,English\n") + line + "\n");
        ASSERT_EQ(rows.size(), 1u) << line;
        EXPECT_EQ(rows[0].at("Keys"), key) << line;
        EXPECT_EQ(rows[0].at("English"), text) << line;
    }
}

} // namespace
