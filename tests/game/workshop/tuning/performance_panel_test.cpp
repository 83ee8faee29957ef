/*
 * Checks the performance screen for a car put straight into the bay. Open picks a ladder,
 * UpgradeElement offers a level or equips one already owned, and BuyElement pays for the level on
 * offer. The tests compare sliders, texts and colours with the figures that the car itself gives,
 * and play on long enough for the bars to finish moving.
 */
#include "engine/device/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "game/workshop/tuning/tuning_panels.h"
#include "kits/translation/translations.h"
#include "support/day_test.h"

namespace {

using enum TuningLadder;

constexpr float kOfferScale = 0.89394f;
constexpr Color kGain{0.02352941f, 0.6431373f, 0, 1}, kLoss{1, 0, 0, 1};

// The first project car, as if it had been driven into the bay, with the performance screen over it.
class PerformanceTest : public DayTest {
protected:
    // The money is saved before EnterDay so that the day starts with it. Nobody drives here, so
    // the bay's current car is set by hand, and the panel is looked up among inactive objects too,
    // as it is not open yet.
    void SetUp() override {
        DayTest::SetUp();
        SaveFile::Save("Money", 100000);
        EnterDay();
        car = Links().gameController->firstCar->tuningCar;
        Links().tuningManager->currentCar = car;
        panel = World::Find<PerformancePanel>(Search::AlsoInactive);
    }

    static Color FutureColor(const Slider& future) { return future.fill->object->Get<Graphic>()->color; }

    Ref<TuningCar> car;
    Ref<PerformancePanel> panel;
};

TEST_F(PerformanceTest, ShowsEveryFigureAndPreviewsALevelAsAGainOrALoss) {
    panel->Open(Engine);
    Play(0.6);
    // The last number is how far the preview bar stays below the current one while no level is
    // previewed: a speed of 125 puts it at 124, give or take 0.1. Handling figures are far
    // smaller, so their gap is 0.0001.
    for (const auto [kind, slider, future, text, below] :
         {std::tuple{Engine, panel->speedSlider, panel->speedFutureSlider, panel->speedBoostText, 1.f},
          {Input, panel->inputSlider, panel->inputFutureSlider, panel->inputBoostText, 0.0001f},
          {Brake, panel->brakeSlider, panel->brakeFutureSlider, panel->brakeBoostText, 1.f}}) {
        EXPECT_FLOAT_EQ(slider->Value(), car->Figure(kind));
        EXPECT_NEAR(future->Value(), car->Figure(kind) - below, below / 10) << "hidden under the bar";
        EXPECT_EQ(text->color, kWhite);
    }
    const float stock = car->Figure(Engine), race = car->FigureAt(Engine, 2);
    EXPECT_EQ(panel->speedBoostText->Text(), fmt::format("{}Km/h", stock));

    // For a gain the main bar stays at the stock figure and the preview bar reaches past it to the
    // new one; buying then moves the main bar up.
    panel->UpgradeElement(2);
    Play(0.6);
    EXPECT_EQ(panel->speedBoostText->Text(), fmt::format("+{}Km/h", race - stock));
    EXPECT_EQ(panel->speedBoostText->color, kGain);
    EXPECT_EQ(FutureColor(*panel->speedFutureSlider), kGain);
    EXPECT_FLOAT_EQ(panel->speedFutureSlider->Value(), race);
    EXPECT_FLOAT_EQ(panel->speedSlider->Value(), stock);
    panel->BuyElement();
    Play(0.6);
    EXPECT_FLOAT_EQ(panel->speedSlider->Value(), race);

    // For a loss the bars change roles: the main one drops to the previewed level, and the preview
    // bar marks in red what the car has. The difference is negative, so the number brings its own
    // minus sign.
    panel->UpgradeElement(1);
    Play(0.6);
    EXPECT_EQ(panel->speedBoostText->Text(), fmt::format("{}Km/h", car->FigureAt(Engine, 1) - race));
    EXPECT_EQ(FutureColor(*panel->speedFutureSlider), kLoss);
    EXPECT_FLOAT_EQ(panel->speedFutureSlider->Value(), race);
    EXPECT_FLOAT_EQ(panel->speedSlider->Value(), car->FigureAt(Engine, 1));

    // Straight from a loss to a gain, the bar goes back to what the car has.
    panel->UpgradeElement(3);
    Play(0.6);
    EXPECT_EQ(panel->speedBoostText->Text(), fmt::format("+{}Km/h", car->FigureAt(Engine, 3) - stock));
    EXPECT_FLOAT_EQ(panel->speedSlider->Value(), race);
    EXPECT_FLOAT_EQ(panel->speedFutureSlider->Value(), car->FigureAt(Engine, 3));
}

TEST_F(PerformanceTest, HandlingTellsWhatAWorseLevelLosesAsAnAmount) {
    panel->Open(Input);
    panel->UpgradeElement(3);
    panel->BuyElement();
    panel->UpgradeElement(1);
    Play(0.6);
    // Handling shows the bare amount, level 3 less level 1, with no minus sign, so the colour
    // alone tells that it is lost.
    EXPECT_EQ(panel->inputBoostText->Text(), "1");
    EXPECT_EQ(panel->inputBoostText->color, kLoss);
    EXPECT_FLOAT_EQ(panel->inputSlider->Value(), car->FigureAt(Input, 1));
    EXPECT_FLOAT_EQ(panel->inputFutureSlider->Value(), car->FigureAt(Input, 3));
}

TEST_F(PerformanceTest, TheOfferGrowsInAndAnOwnedLevelIsEquippedAMomentLater) {
    panel->Open(Brake);
    panel->UpgradeElement(1);
    const Object& offer = *panel->conformationUpgradePanel;
    EXPECT_TRUE(offer.ActiveSelf());
    // No time has been played yet, so the offer is active but still at scale 0. After 0.3 s it
    // must be between 0.2 and about 0.884, and after 0.62 s exactly full.
    EXPECT_EQ(offer.LocalScale().x, 0);
    Play(0.3);
    EXPECT_GT(offer.LocalScale().x, 0.2f);
    EXPECT_LT(offer.LocalScale().x, kOfferScale - 0.01f);
    Play(0.32);
    EXPECT_EQ(offer.LocalScale(), Vec3(kOfferScale));

    panel->BuyElement();
    EXPECT_FALSE(offer.ActiveSelf());
    ASSERT_EQ(car->LadderOf(Brake).level, 1);
    // Level 0 is owned, so it is equipped without an offer, after a delay that must end between
    // 0.05 and 0.11 s.
    panel->UpgradeElement(0);
    Play(0.05);
    EXPECT_EQ(car->LadderOf(Brake).level, 1);
    Play(0.06);
    EXPECT_EQ(car->LadderOf(Brake).level, 0);
    // The default of -1 keeps a missing key from passing for level 0.
    EXPECT_EQ(SaveFile::Load("BrakeLevel0", -1), 0);
    EXPECT_EQ(panel->buttonsUpgrade[0]->Text(), "Equipped");
    EXPECT_EQ(panel->buttonsUpgrade[1]->Text(), "Owned");
}

// Whether a price, "Owned" or "Equipped" stands beside them, the names of the levels start at one edge and
// keep their whole size.
TEST_F(PerformanceTest, TheLevelNamesStandInOneColumnAtOneSizeInEveryLanguageAndOnEveryScreen) {
    // Level 2 is equipped, 0 is owned, and 1 and 3 are for sale, so all three kinds of state stand
    // beside the names at once.
    car->Upgrade(Engine, 2);
    Links().uiManager->StatusTuningPanel(true);
    Links().uiManager->OpenUpgradePerformancePanel();
    for (const Int2 size : {Int2{1280, 720}, Int2{2400, 1080}, Int2{1024, 768}}) {
        for (const std::string_view language : {Translations::kEnglish, Translations::kRussian}) {
            Display::Get().size = size;
            Translations::SetLanguage(language);
            panel->Open(Engine);
            Play(1.1);
            for (Canvas* canvas : Canvas::OnScreen()) canvas->Arrange(); // as they are drawn
            std::vector<float> edges;
            for (const Ref<Label>& state : panel->buttonsUpgrade) {
                Label& name = *state->object->Parent()->Require("Caption")->Get<Label>();
                const std::string where =
                    fmt::format("{} beside {} in {} at {}", name.Text(), state->Text(), language, size.x);
                name.smallestSize = 0; // so that a name that would be shrunk overflows instead
                EXPECT_FALSE(name.Overflows()) << where;
                EXPECT_EQ(name.alignment, TextAnchor::MiddleLeft) << where;
                edges.push_back(name.Box().OnScreen().min.x);
            }
            // Edges at 412.0, 412.3 and 412.1 pixels are 0.3 apart and pass; 412 and 413 fail.
            const auto [left, right] = std::ranges::minmax(edges);
            EXPECT_LT(right - left, 0.5f)
                << language << " at " << size.x << ": pixels between the names' edges";
        }
    }
}

// A level's price is a fraction of a dollar above a whole one at the coupe's prices: what is shown is what is
// charged.
TEST_F(PerformanceTest, APriceIsShownAsItIsCharged) {
    car->SetPrice(38000);
    panel->Open(Engine);
    EXPECT_EQ(panel->buttonsUpgrade[3]->Text(), "$7,356");
    panel->UpgradeElement(3);
    EXPECT_THAT(panel->infoBuyText->Text(), testing::HasSubstr("7,356 $"));
    panel->BuyElement();
    EXPECT_EQ(Money(), 100000 - 7356);
}

// On a Russian phone the handling has a decimal comma, and the prices part their thousands with a no-break
// space.
TEST_F(PerformanceTest, FiguresAndPricesAreWrittenAsTheDeviceWritesNumbers) {
    Device::Profile().language = "ru";
    car->SetPrice(38000);
    panel->Open(Input);
    Play(0.6);
    EXPECT_EQ(car->FigureAt(Input, 0), 0.5f);
    EXPECT_EQ(panel->inputBoostText->Text(), "0,5");
    EXPECT_EQ(panel->buttonsUpgrade[3]->Text(), "$2\u00A0758");
}

} // namespace
