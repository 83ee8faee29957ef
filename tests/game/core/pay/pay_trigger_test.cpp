#include "game/core/pay/pay_trigger.h"

#include "support/day_test.h"

namespace {

struct Restored {
    const char* saved;
    double appears; // seconds after the scene has begun
};

// A bot's point waits a second, so that its bot comes out when the scene is there; the older form is taken at
// once. Neither takes money.
constexpr Restored kRestored[] = {{"LoaderBot0", 1}, {"Building0", 0}};

class PayTriggerTest : public DayTest, public testing::WithParamInterface<Restored> {};

TEST_P(PayTriggerTest, ABoughtPointIsRestoredFreeOfCharge) {
    SaveFile::Save(GetParam().saved, true);
    SaveFile::Save("Money", 100);
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    Tap("ContinueButton");
    ASSERT_TRUE(PlayUntilScene("Scene_Day"));
    const double appears = GetParam().appears;
    if (appears > 0) {
        Play(appears - 0.3);
        EXPECT_FALSE(Named("Loader")->Active());
    }
    Play(0.5);
    EXPECT_TRUE(Named("Loader")->Active());
    EXPECT_FALSE(Named("LoaderPayPoint")->GetInChildren<PayTrigger>(Search::AlsoInactive)->object->Active());
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(SaveFile::Has("LoaderBot0"), GetParam().saved == std::string_view("LoaderBot0"))
        << "restoring writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Saved, PayTriggerTest, testing::ValuesIn(kRestored),
                         [](const auto& info) { return std::string(info.param.saved); });

// The label in the world parts the thousands as the device does; the panel's price is plain digits.
class PayPointLabelTest : public DayTest {
protected:
    void BeforeLaunch() override {
        DayTest::BeforeLaunch();
        Device::Profile().language = "ru";
    }
};

TEST_F(PayPointLabelTest, ThePriceInTheWorldHasTheDevicesGroupMark) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    EnterDay();
    const Ref<PayTrigger> point = Named("LoaderPayPoint")->GetInChildren<PayTrigger>(Search::AlsoInactive);
    ASSERT_EQ(point->price, 4000);
    EXPECT_EQ(point->priceText->Text(), "$ 4\u00A0000");
}

} // namespace
