#include "content/sounds/sounds.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/controller/sound/player_footsteps.h"
#include "game/player/controller/sound/surface_manager.h"
#include "support/walking_test.h"

namespace {

using namespace Trekline;
using testing::Each;

class Footsteps : public WalkingTest {
protected:
    void SetUp() override {
        WalkingTest::SetUp();
        player->footsteps->volume = Vec2(0.4f);
        player->footsteps->stepped += [this](const AudioClip& clip, float volume) {
            for (int sound = 0; sound <= int(Sound::StepWater); ++sound) {
                if (std::ranges::count(Sounds::Takes(Sound(sound)), &clip, &AudioClipPtr::get))
                    heard.push_back(Sound(sound));
            }
            volumes.push_back(volume);
        };
    }

    void WalkFrom(Vec3 feet, double seconds) {
        PutFeetAt(feet);
        Play(0.2);
        heard.clear();
        volumes.clear();
        Hold(Key::W, seconds);
    }

    std::vector<Sound> heard;
    std::vector<float> volumes;
};

TEST_F(Footsteps, ComeWithEachStrideAndLouderOnLanding) {
    WalkFrom({}, 1);
    WalkFrom({}, 4.5);
    EXPECT_NEAR(heard.size(), 10, 1);
    EXPECT_THAT(heard, Each(Sound::StepConcrete));
    Hold(Key::Control);
    WalkFrom({}, 2);
    EXPECT_THAT(volumes, testing::AllOf(testing::Not(testing::IsEmpty()), Each(0.2f)));

    volumes.clear();
    Hold(Key::Space, 1);
    player->footsteps->allowAnimEvent = true;
    player->footsteps->Footstep(0.5f);
    player->footsteps->Footstep(1);
    EXPECT_THAT(volumes, testing::ElementsAre(0.8f, 0.2f));
}

TEST_F(Footsteps, FollowMeshSectionsTerrainLayersAndWater) {
    const Ref<Object> strips = Object::Create("Strips");
    strips->SetPosition({10, 0.05f, 0});
    strips->SetLocalScale(Vec3(10));
    const MeshPtr mesh = strips->Add<MeshCollider>(Tiles(2))->GetMesh();
    strips->Add<MeshRenderer>(
        Model{mesh, {MakeMaterial({.name = "Metal"}), MakeMaterial({.name = "Asphalt"})}});

    TerrainLayers& lawn = *Block({50, 0, 5}, {20, 0.1f, 10})->object->Add<TerrainLayers>();
    lawn.area = {{40, 0}, {60, 10}};
    lawn.cells = {2, 1};
    lawn.layers = {{"Grass", {0.5f, 0.2f}}, {"Wood", {0.5f, 0.8f}}};
    Zone({70, 0, 5}, {5, 0.5f, 10})->object->SetLayer(Trekline::Game::Layer::Water);

    const std::pair<float, Sound> cases[] = {{15, Sound::StepMetal},
                                             {25, Sound::StepAsphalt},
                                             {45, Sound::StepGrass},
                                             {55, Sound::StepWood},
                                             {70, Sound::StepWater}};
    for (const auto& [x, sound] : cases) {
        WalkFrom({x, 0.05f, 1}, 1.2);
        EXPECT_THAT(heard, testing::AllOf(testing::Not(testing::IsEmpty()), Each(sound))) << x;
    }
}

TEST_F(Footsteps, AreSilentWithoutADefaultSurfaceOrAManager) {
    player->footsteps->defaultSurfaceIndex = 9;
    WalkFrom({}, 1);
    EXPECT_TRUE(heard.empty());
    player->footsteps->defaultSurfaceIndex = 0;
    SurfaceManager::instance()->Destroy();
    WalkFrom({}, 1);
    EXPECT_TRUE(heard.empty());
}

} // namespace
