/*
 * Publishes folders as bundles, reads them back, and feeds damaged or hostile input to the
 * unpacking code. Publishing writes one bundle per top folder plus one under the given name, which
 * carries the manifest with the hashes. Content that fails to decode is logged and left out, while
 * a damaged bundle throws BundleError.
 */
#include "engine/bundles/bundle_cache.h"
#include "engine/bundles/bundle_manifest.h"
#include "engine/core/files.h"
#include "engine/graphics/picture_file.h"
#include "support/engine_test.h"

namespace {

using AssetBundleTest = EngineTest;

TEST_F(AssetBundleTest, PublishesFoldersWithHashesThatFollowTheirContents) {
    const TempDir source, target;
    ASSERT_TRUE(WriteFile(source.Path() / "ui/icons/Logo.png", EncodePng(Bitmap({3, 2}))));
    ASSERT_TRUE(WriteFile(source.Path() / "ui/broken.wav", "RIFF"));
    ASSERT_TRUE(WriteFile(source.Path() / "level/plan.json", "1"));
    const BundleManifest before = BundleManifest::Publish(source.Path(), target.Path(), "All");
    // The new content is as long as the old, so a hash that followed only file sizes would not
    // change.
    ASSERT_TRUE(WriteFile(source.Path() / "level/plan.json", "2"));
    BundleManifest::Publish(source.Path(), target.Path(), "All");

    const BundleManifestPtr after = BundleManifest::In(*AssetBundle::Read("All", target.Path() / "All"));
    EXPECT_EQ(after->HashOf("ui"), before.HashOf("ui"));
    EXPECT_NE(after->HashOf("level"), before.HashOf("level"));

    const AssetBundlePtr ui = AssetBundle::Read("ui", target.Path() / "ui");
    SpritePtr logo;
    // Found without its folder or extension and in lower case, although the file is
    // ui/icons/Logo.png.
    ASSERT_TRUE(ui->TryLoad("logo", logo));
    EXPECT_EQ(logo->texture->Size(), Int2(3, 2));
    EXPECT_THAT(ui->LoadAllSounds(), testing::IsEmpty());
    EXPECT_FALSE(BundleManifest::In(*ui));
    EXPECT_EQ(TakeLogged("broken.wav in the bundle ui is damaged") + TakeLogged("no usable manifest"), 2);
}

TEST_F(AssetBundleTest, RefusesWhatIsDamagedOversizedOrLeadsOutside) {
    const std::string good = AssetBundle::Pack({{"a.json", "[1, 2, 3]"}});
    std::string flipped = good;
    // The name has six characters, so this flips one bit two bytes past its end and leaves the
    // length as it was.
    flipped[good.find("a.json") + 8] ^= 1;
    for (const std::string& bad :
         {std::string(), good.substr(0, good.size() - 1), flipped, Zip({{"a.json", "1"}}),
          AssetBundle::Pack({{"../a.json", "1"}}), AssetBundle::Pack({{"/a.json", "1"}})}) {
        EXPECT_THROW(AssetBundle::Unpack("bad", bad), BundleError);
    }
    const std::string bomb = Zip({{"a", std::string(600, 0)}, {"b", std::string(600, 0)}});
    // The limit counts all entries together: 600 + 600 fits in 1200 but not in 1199, though
    // neither entry alone is over.
    EXPECT_EQ(Unzip(bomb, 1200).size(), 2u);
    EXPECT_THROW(Unzip(bomb, 1199), BundleError);
    for (const char* address : {"https://host/..", "https://host/.", "https://host/"})
        EXPECT_FALSE(BundleCache::PathOf(address, {}));
}

} // namespace
