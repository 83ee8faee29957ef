#include "engine/core/assets.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/zeb_settings.h"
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
    for (const char* bad : {"{", "{}"}) {
        server.Serve("/russian.json", {bad});
        EXPECT_EQ(Load(Language::Russian, server.Url("/")), "Hello");
        EXPECT_EQ(TakeLogged("Text file for Russian not found"), 1);
    }
    server.Serve("/russian.json", {TableOf("Привет")});
    EXPECT_EQ(Load(Language::Russian, server.Url("/")), "Привет");
    EXPECT_EQ(server.Hits("/english.json"), 1);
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

} // namespace
