/*
 * Puts saves and preferences through restarts, kills, damage, a full disk and a blocked folder,
 * then checks what is still there. The difference between ending and killing the game matters
 * throughout: an orderly end may still write what is pending, whereas a kill leaves only what had
 * reached the disk. Values are therefore read back after a new launch wherever a test is about
 * what was stored.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_file.h"
#include "support/engine_test.h"

namespace {

class StorageTest : public EngineTest {
protected:
    std::filesystem::path File(const char* name = "save.db") const { return dataDir.Path() / name; }

    // Buys one car a frame for ever, telling `pipe` of each.
    [[noreturn]] void KeepBuying(int pipe) {
        // Runs in a forked child and must never return into the test framework there; a failed
        // write leaves through _exit, which skips the cleanup inherited from the parent.
        Launch();
        while (true) {
            const int cars = SaveFile::Load("Cars", 0) + 1;
            SaveFile::Save("Money", -100 * cars);
            SaveFile::SaveBytes("Paint", std::string(20000, static_cast<char>(cars)));
            SaveFile::Save("Cars", cars);
            Frames();
            // Reported only after the frame has run, so a number read from the pipe stands for a
            // frame already saved.
            if (write(pipe, &cars, sizeof cars) < 0) _exit(1);
            if (cars % 5 == 0) Storage::OfApplication().Checkpoint();
        }
    }
};

TEST_F(StorageTest, ValuesComeBackAfterARestartAndAWrongTypeGivesTheDefault) {
    SaveFile::Save("Tint", Color{0.1f, 0.2f, 0.3f, 0.4f});
    SaveFile::Save("Busy", std::vector<bool>{true, false});
    SaveFile::Save("Gone", 1);
    // The length is given because the zero byte would otherwise end the string.
    SaveFile::SaveBytes("Paint", std::string("\0\xff", 2));
    Frames();
    SaveFile::Delete("Gone");
    Restart();
    EXPECT_EQ(SaveFile::Load("Tint", kWhite), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(SaveFile::Load("Busy", std::vector<bool>()), (std::vector{true, false}));
    EXPECT_EQ(SaveFile::LoadBytes("Paint"), std::string("\0\xff", 2));
    EXPECT_FALSE(SaveFile::Has("Gone"));
    EXPECT_EQ(SaveFile::Load("Tint", 7), 7);
    EXPECT_EQ(TakeLogged("\"Tint\" is of no use"), 1);
}

TEST_F(StorageTest, PreferencesWaitForASaveTheBackgroundOrTheEndOfAllObjects) {
    struct LastWords : Component {
        void OnDestroy() override { Prefs::SetInt("Value", 4); }
    };
    const auto afterKill = [&](int value, const std::function<void()>& then) {
        Prefs::SetInt("Value", value);
        then();
        Kill();
        Launch();
        return Prefs::GetInt("Value");
    };
    // A frame alone does not write preferences, so the kill loses the 1 and the default 0 comes
    // back.
    EXPECT_EQ(afterKill(1, [&] { Frames(); }), 0);
    EXPECT_EQ(afterKill(2, [&] { Prefs::Save(), Frames(); }), 2);
    EXPECT_EQ(afterKill(3, [&] { app->SetPaused(true); }), 3);
    Object::Create("Counter")->Add<LastWords>();
    Restart();
    EXPECT_EQ(Prefs::GetInt("Value"), 4);
}

TEST_F(StorageTest, AKilledProcessLeavesWholeFrames) {
    for (int round = 0; round < 25; ++round) {
        // No game may be running here at the fork, since the child opens the same folder and a
        // second user of it is refused.
        Kill();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) KeepBuying(ends[1]);
        // With the parent's writing end closed, a child that dies early makes the read end instead
        // of waiting for ever.
        close(ends[1]);
        int committed = 0;
        for (int i = 0; i <= round % 7; ++i)
            ASSERT_EQ(read(ends[0], &committed, sizeof committed), sizeof committed);
        // The kill falls a little later each round, up to 24 * 97 = 2328 microseconds after the
        // last report, to hit different moments of a frame.
        usleep(round * 97);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ends[0]);

        Launch();
        const int cars = SaveFile::Load("Cars", 0);
        // The child may have saved more frames than were read. Whatever number is found, the money
        // and the paint must belong to that same frame.
        ASSERT_GE(cars, committed);
        ASSERT_EQ(SaveFile::Load("Money", 0), -100 * cars);
        ASSERT_EQ(SaveFile::LoadBytes("Paint"), std::string(20000, static_cast<char>(cars)));
    }
}

TEST_F(StorageTest, ADamagedSaveIsSetAsideAndTheGoodCopyUsed) {
    SaveFile::Save("Money", 123456);
    Quit();
    const std::string sound = *ReadFile(File());
    std::string flipped = sound;
    // Makes the amount read 923456 in a file of unchanged length, so size alone cannot give the
    // damage away.
    flipped[sound.find("123456")] = '9';

    int number = 0;
    for (const std::string& damaged : {std::string("no database at all, but long enough to be looked at"),
                                       std::string(), sound.substr(0, sound.size() / 2), flipped}) {
        ASSERT_TRUE(WriteFile(File(), damaged));
        Launch();
        EXPECT_EQ(SaveFile::Load("Money", 0), 123456);
        EXPECT_EQ(TakeLogged("The save is damaged"), 1);
        Quit();
        // The damaged bytes are kept unchanged under a new number each time, from 1 to 4. An empty
        // file counts as damaged too, not as a new save.
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", File().string(), ++number)), damaged);
    }
}

TEST_F(StorageTest, AFullDiskIsReportedAndSavingResumesWhenThereIsRoom) {
    SaveFile::Save("Money", 1);
    Restart();
    SaveFile::Has("Money");
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 0; with the hard limit kept, it can be raised again below.
    const rlimit full{0, roomy.rlim_max};
    // The signal for exceeding the limit would end the process; ignored, it leaves the write to
    // fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    SaveFile::Save("Money", 2);
    Play(12);
    const int inMemory = SaveFile::Load("Money", 0);
    Restart();
    const int onDisk = SaveFile::Load("Money", 0);
    SaveFile::Save("Money", 3);
    Frames();
    setrlimit(RLIMIT_FSIZE, &roomy);
    // Checked only now because the limit holds for the whole process, so it would also hit test
    // output that goes to a file.
    EXPECT_EQ(inMemory, 2);
    EXPECT_EQ(onDisk, 1);
    EXPECT_EQ(TakeLogged("Cannot save to"), 2);

    Play(6);
    // The kill rules out a write on quitting: the 3 must have been saved during play, without a
    // new call to save it.
    Kill();
    Launch();
    EXPECT_EQ(SaveFile::Load("Money", 0), 3);
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    ASSERT_TRUE(WriteFile(File("blocked"), "a file where the folder should be"));
    Storage storage(File("blocked") / "data");
    storage.Put(Storage::Section::Save, "Money", 5);
    EXPECT_FALSE(storage.Commit());
    EXPECT_EQ(storage.Get(Storage::Section::Save, "Money", 0), 5);
    EXPECT_EQ(TakeLogged("Cannot save to"), 1);
}

TEST_F(StorageTest, ASecondInstanceIsRefused) {
    SaveFile::Has("Money");
    EXPECT_THROW(Storage second(dataDir.Path()), FatalError);
}

} // namespace
