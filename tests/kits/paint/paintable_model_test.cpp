/*
 * Tests painting into a model's texture, and how that paint is saved and found again. Square lays
 * the texture out so that u and v equal x and z in metres, and a spot painted on the ground is
 * read back by At at the same numbers. Tests that go over a restart build the square again under
 * the same save name, which ties it to the saved bytes. The saved files outlast the application
 * because the data folder belongs to the fixture.
 */
#include "kits/paint/paintable_model.h"

#include "engine/graphics/picture_file.h"
#include "engine/storage/save_file.h"
#include "support/physics_test.h"

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1}, kGreen{0, 1, 0, 1};

// A one-metre square on the ground, laid out on the whole texture as it lies.
class Paint : public EngineTest {
protected:
    Ref<PaintableModel> Square(std::string saveName, Color colour = kGrey, bool active = true) {
        const MeshPtr mesh = Tiles(1);
        for (Vertex& vertex : mesh->Edit().vertices) vertex.uv = {vertex.position.x, vertex.position.z};
        const MaterialPtr paint = MakeMaterial({.color = colour});
        Ref<PaintableModel> model;
        BuildObject("Square", {}, [&](Object& root) {
            root.Add<MeshRenderer>(Model{mesh, {paint}});
            model = root.Add<PaintableModel>();
            model->paint = paint;
            model->side = 64;
            model->saveName = std::move(saveName);
            root.SetActive(active);
        });
        return model;
    }

    static Pixel At(PaintableModel& model, Vec2 uv) {
        const Bitmap& texels = model.Material()->texture->Read();
        // 64 must agree with the side set in Square. A uv of 0.25 reads texel 16, and a uv of 1
        // would lie past the last texel, 63.
        return texels.At(int(uv.x * 64), int(uv.y * 64));
    }
};

TEST_F(Paint, ASphereColoursOnlyWhatItReaches) {
    const Ref<PaintableModel> model = Square("PaintSquare");
    const std::uint32_t before = model->Material()->texture->Revision();
    // From a height of 1, a radius of 0.3 ends 0.7 above the square.
    EXPECT_FALSE(model->PaintSphere({0.5f, 1, 0.5f}, 0.3f, kGreen));
    EXPECT_EQ(model->Material()->texture->Revision(), before) << "nothing reached, so nothing to send again";

    // With its centre 0.05 above the square, the sphere reaches about 0.14 along it, so a point
    // 0.2 away stays grey. The middle is not at the sphere's centre either, hence limits below and
    // not an exact green.
    EXPECT_TRUE(model->PaintSphere({0.25f, 0.05f, 0.25f}, 0.15f, kGreen));
    EXPECT_LT(At(*model, {0.25f, 0.25f}).r, 40) << "mostly green at its middle";
    EXPECT_GT(At(*model, {0.25f, 0.25f}).g, 230);
    EXPECT_EQ(At(*model, {0.75f, 0.75f}), ToPixel(kGrey));
    EXPECT_EQ(At(*model, {0.25f, 0.45f}), ToPixel(kGrey)) << "beyond the radius";
    EXPECT_EQ(model->Material()->color, kWhite) << "the colour is in the texture alone";
}

TEST_F(Paint, WhatIsSprayedComesBackAfterARestartAndANewGameForgetsIt) {
    // Here the centre lies on the square itself, so its middle turns exactly green.
    Square("PaintSquare")->PaintSphere({0.5f, 0, 0.5f}, 0.2f, kGreen);
    Play(2);
    Restart();
    EXPECT_EQ(At(*Square("PaintSquare"), {0.5f, 0.5f}), ToPixel(kGreen));

    SaveFile::DeleteAll();
    Restart();
    EXPECT_EQ(At(*Square("PaintSquare"), {0.5f, 0.5f}), ToPixel(kGrey));
}

// A car's paint groups take in parts that are not on show yet, and the tuning bay saves them all on the way
// in.
TEST_F(Paint, AModelNotStartedYetKeepsWhatIsSavedAndTakesAFill) {
    Square("PaintSquare")->Fill(kGreen);
    Play(2);
    Restart();

    const Ref<PaintableModel> waiting = Square("PaintSquare", kGrey, false);
    // It has not started and holds grey, so saving it must not write that grey over the green on
    // disk. The second square, which does start, reads what is there.
    waiting->Save();
    EXPECT_EQ(At(*Square("PaintSquare"), {0.5f, 0.5f}), ToPixel(kGreen)) << "the saved paint is untouched";

    waiting->Fill(kGrey);
    // The start would otherwise bring back the saved green.
    waiting->object->SetActive(true);
    EXPECT_EQ(At(*waiting, {0.5f, 0.5f}), ToPixel(kGrey)) << "starting does not take the fill back";
}

TEST_F(Paint, AStrokeJustBeforeQuittingIsKept) {
    Square("PaintSquare")->PaintSphere({0.5f, 0, 0.5f}, 0.2f, kGreen);
    // A single frame, where the other tests allow two seconds for saving. Restart then goes
    // through the ordinary Quit, and the paint must survive that.
    Frames(1);
    Restart();
    EXPECT_EQ(At(*Square("PaintSquare"), {0.5f, 0.5f}), ToPixel(kGreen));
}

TEST_F(Paint, ADamagedSaveLeavesTheColourAsItWas) {
    // One is no picture at all; the other is a readable PNG, but 8 texels a side where the model
    // has 64.
    for (const std::string& bytes : {std::string("not a picture"), EncodePng(Bitmap({8, 8}))}) {
        SaveFile::SaveBytes("PaintSquare", bytes);
        Restart();
        EXPECT_EQ(At(*Square("PaintSquare", kGreen), {0.5f, 0.5f}), ToPixel(kGreen));
        // Taking the message also keeps TearDown from failing the test over it.
        EXPECT_EQ(TakeLogged("PaintSquare is damaged"), 1);
    }
}

TEST_F(Paint, PaintIsSavedByItselfOnlyWhileThatIsOn) {
    const Ref<PaintableModel> model = Square("PaintSquare");
    model->Fill(kGreen);
    model->autoSave = false;
    Play(2);
    EXPECT_TRUE(SaveFile::LoadBytes("PaintSquare").empty());
    // No new stroke is made: the fill from before is still waiting, and must be saved once this is
    // on again.
    model->autoSave = true;
    Play(2);
    EXPECT_FALSE(model->Changed());
    EXPECT_FALSE(SaveFile::LoadBytes("PaintSquare").empty());
}

} // namespace
