#include "engine/ui/control.h"
#include "framework/services/localization/lang_button.h"
#include "support/engine_test.h"

namespace {

using namespace ZEB;
using Localization::LangButton;

class LanguagePickerTest : public EngineTest {};

// A toggle built for a language shows its flag in the picture that the toggle names as its face, and in
// nothing else: the picture of its own object is its frame.
TEST_F(LanguagePickerTest, AToggleShowsTheFlagOnlyInAFaceThatIsAPicture) {
    enum class Face { Picture, None, Text };
    for (const Face face : {Face::Picture, Face::None, Face::Text}) {
        const auto flag = std::make_shared<Sprite>();
        Ref<LangButton> button;
        BuildObject("Picker", {}, [&](Object& picker) {
            picker.Add<Image>();
            button = picker.Add<LangButton>();
            button->lang_array = {{"English", flag}};
            button->toggles_parrent = picker.AddChild("List");
            button->toggle_prefab = Template::Make("Choice", [face](Object& choice) {
                choice.Add<Image>();
                const Ref<Toggle> toggle = choice.Add<Toggle>();
                const Ref<Object> inner = choice.AddChild("Inner");
                if (face == Face::Picture) toggle->face = inner->Add<Image>();
                if (face == Face::Text) toggle->face = inner->Add<Label>();
            });
        });
        button->SpawnToggles();
        Frames();
        const Ref<Object> spawned = button->toggles_parrent->Require("English");
        EXPECT_EQ(spawned->Get<Image>()->sprite, nullptr) << static_cast<int>(face);
        if (face == Face::Picture) EXPECT_EQ(spawned->Require("Inner")->Get<Image>()->sprite, flag);
        button->object->Destroy();
        Frames();
    }
}

} // namespace
