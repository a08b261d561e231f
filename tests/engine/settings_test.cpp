/*
 * Checks what the settings store keeps when a process is killed, a second instance starts, or the
 * file is damaged, unreadable, unwritable or on a full disk. Most tests write in a child process
 * through inNewProcess and then launch again to read what reached settings.db, the file that links
 * the two runs. A child that ends without shutDown stands for a kill. Tests that rely on file
 * modes call giveUpRoot first, because root is not bound by them.
 */
#include "engine/storage/settings.h"

#include <cerrno>
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/storage/settings_file.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A socket's name in the file system, which outlives the socket.
int bindSocket(const fs::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // copy adds no terminator; the last byte is kept out of its reach and stays zero from the
    // initialisation.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const int bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(socket);
    return bound;
}

// No file of this process can grow while one of these lives.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        // The hard limit stays as it was, because without privileges a lowered one could not be
        // raised again by the destructor.
        const rlimit full{.rlim_cur = 0, .rlim_max = usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

class SettingsTest : public EngineTest {
protected:
    void saveManyValues() {
        inNewProcess([this] {
            launch();
            // Key N holds N, so "key7" must read 7. The damage test also needs the file to be
            // longer than 8192 bytes.
            for (int i = 0; i < 1000; ++i) {
                settings::setInt(fmt::format("key{}", i), i);
            }
            shutDown();
        });
    }

    // Starts a process that moves coins between two keys until it is killed.
    pid_t startEndlessWriter() {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            launch();
            for (int round = 0;; ++round) {
                // Each round leaves the sum of both keys at zero, so a store caught between the
                // two writes would show, for instance, -5 and 4.
                settings::setInt("left", settings::getInt("left") - 1);
                settings::setInt("right", settings::getInt("right") + 1);
                round % 2 ? tick() : settings::flush();
                // Round 0 has been flushed by now; closing the pipe tells the parent so.
                if (round == 0) close(ready[1]);
            }
        }
        // The parent's own copy must go first, or the read below would wait for an end of file
        // that cannot come.
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        return writer;
    }

    // Plays the game saved in `folder`, whose store cannot be written, and sees that the store stays as it was.
    void expectPlayedAndLeftAlone(const fs::path& folder, bool asUser) {
        const fs::path stored = folder / "settings.db";
        const auto before = files::read(stored);
        inNewProcess([&] {
            if (asUser) giveUpRoot();
            runtime.emplace(RuntimeOptions{.dataFolder = folder});
            EXPECT_EQ(settings::getInt("key7"), 7);
            settings::setInt("key7", 8);
            settings::flush();
            shutDown();
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr("left alone")));
        });
        // Compared outside the macro, so that a failure does not print the whole binary file.
        EXPECT_TRUE(files::read(stored) == before) << "the store was changed or moved";
        EXPECT_FALSE(fs::exists(stored.string() + ".damaged"));
    }

    fs::path file = dataFolder.path() / "settings.db";
};

TEST_F(SettingsTest, TheEndOfATickAndAPauseCommitWithoutAFlush) {
    struct Saver : Component {
        void onApplicationPause(bool) override { settings::setInt("paused", 1); }
    };
    inNewProcess([this] {
        launch();
        // Pasted into an SQL statement as plain text, this key would break it.
        settings::setInt("it's \"odd\"; --", -7);
        settings::setFloat("speed", 0.1f);
        settings::setString("name", "Zoë");
        tick();
        createObject("saver").add<Saver>();
        runtime->setPaused(true);
        // Neither a tick nor a flush nor another pause follows, so this value is lost with the
        // process.
        settings::setInt("too late", 1);
    });
    launch();
    EXPECT_EQ(settings::getInt("it's \"odd\"; --"), -7);
    EXPECT_EQ(settings::getFloat("speed"), 0.1f);
    EXPECT_EQ(settings::getString("name"), "Zoë");
    EXPECT_EQ(settings::getInt("name", 5), 5);
    EXPECT_EQ(settings::getInt("paused"), 1);
    EXPECT_EQ(settings::getInt("too late"), 0);
}

TEST_F(SettingsTest, AFractionIsReadFromAnyNumberAndAnythingElseIsReported) {
    // Written past the settings functions, so that the file holds types the readers must cope
    // with: 12.5 as a text, 3 as an integer, and a number beyond the range of a float.
    SettingsFile(file).write({{"text", "12.5"}, {"whole", std::int64_t{3}}, {"word", "fast"}, {"huge", 1e300}},
                             {"text", "whole", "word", "huge"}, SettingsFile::Sync::WaitForDisk);
    launch();
    EXPECT_EQ(settings::getFloat("text", 1), 12.5f);
    EXPECT_EQ(settings::getFloat("whole", 1), 3.0f);
    EXPECT_EQ(settings::getFloat("word", 1), 1.0f);
    EXPECT_EQ(settings::getFloat("huge", 1), 1.0f);
    EXPECT_EQ(settings::getString("whole", "none"), "none");
    EXPECT_TRUE(log.contains("'fast' of \"word\""));
    EXPECT_TRUE(log.contains("1e+300 of \"huge\""));
    EXPECT_TRUE(log.contains("3 of \"whole\" is not a text"));
}

TEST_F(SettingsTest, ATransactionHoldsFlushesBackUntilItEnds) {
    inNewProcess([this] {
        launch();
        {
            const settings::Transaction whole;
            settings::setInt("paid", 1);
            settings::flush();
            settings::setInt("delivered", 1);
        }
        // Static, so that it is not destroyed when the lambda ends. The flush below therefore
        // writes nothing, and 1 stays in the file although 2 was set.
        static const settings::Transaction stillOpenAtTheKill;
        settings::setInt("paid", 2);
        settings::flush();
    });
    launch();
    EXPECT_EQ(settings::getInt("paid"), 1);
    EXPECT_EQ(settings::getInt("delivered"), 1);
}

TEST_F(SettingsTest, AKillWhileWritingLeavesAWholeStoreAndASecondInstanceIsRefused) {
    for (int kills = 1; kills <= 15; ++kills) {
        const pid_t writer = startEndlessWriter();
        EXPECT_THROW(launch(), StartupError);
        // Waits from 0.7 to 10.5 milliseconds, so that the kills strike at different points of the
        // writing.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * kills));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        inNewProcess([&] {
            launch();
            // Each writer flushes its first round before it reports ready, so after three kills
            // "right" is at least 3.
            EXPECT_GE(settings::getInt("right"), kills);
            EXPECT_EQ(settings::getInt("left"), -settings::getInt("right"));
            EXPECT_THAT(log.errors, testing::IsEmpty());
        });
    }
}

TEST_F(SettingsTest, ASecondInstanceIsRefusedHoweverLittleTheFolderAllows) {
    // Full access, then no right to create files, then no right to list them.
    for (const auto mode : {fs::perms::owner_all, fs::perms(0500), fs::perms(0300)}) {
        SCOPED_TRACE(testing::Message() << "mode " << std::oct << static_cast<int>(mode));
        fs::permissions(dataFolder.path(), mode);
        inNewProcess([this] {
            giveUpRoot();
            launch();
            // The second instance is in the same process here, unlike in the kill test.
            EXPECT_THROW(Runtime({.dataFolder = dataFolder.path()}), StartupError);
        });
    }
    fs::permissions(dataFolder.path(), fs::perms::owner_all);
}

TEST_F(SettingsTest, ASecondInstanceIsRefusedWhateverSitsWhereTheLockFileBelongs) {
    const fs::path lockFile = dataFolder.path() / "game.lock";
    const std::vector<std::pair<std::string, std::function<int()>>> occupants{
        {"a pipe", [&] { return mkfifo(lockFile.c_str(), 0600); }},
        {"a folder", [&] { return mkdir(lockFile.c_str(), 0700); }},
        {"a device", [&] { return mknod(lockFile.c_str(), S_IFCHR | 0600, makedev(1, 3)); }},
        {"a socket", [&] { return bindSocket(lockFile); }},
        {"a link to a pipe",
         [&] {
             const fs::path pipe = dataFolder.path() / "pipe";
             return mkfifo(pipe.c_str(), 0600) == 0 ? symlink(pipe.c_str(), lockFile.c_str()) : -1;
         }},
    };
    for (const auto& [name, occupy] : occupants) {
        SCOPED_TRACE(name);
        const int made = occupy();
        // Only a user with the right to make devices can set up the device.
        if (made != 0 && errno == EPERM) continue;
        ASSERT_EQ(made, 0);
        inNewProcess([this] {
            launch();
            EXPECT_THROW(Runtime({.dataFolder = dataFolder.path()}), StartupError);
        });
        // Takes away the empty folder as well, and of the link only the link itself, not the pipe
        // behind it.
        fs::remove(lockFile);
    }
}

TEST_F(SettingsTest, ADamagedFileIsMovedAsideUntouched) {
    saveManyValues();
    const std::string whole = *files::read(file);
    // The files set aside stay in the folder, so each round finds the earlier names taken and the
    // number goes up. The contents are no database at all, one cut in half, and one intact only in
    // its first 8192 bytes.
    const std::vector<std::pair<std::string, std::string>> damages{
        {"settings.db.damaged", "this was never a database, but somebody may want it back"},
        {"settings.db.damaged-2", whole.substr(0, whole.size() / 2)},
        {"settings.db.damaged-3", whole.substr(0, 8192) + std::string(whole.size() - 8192, '\x5a')},
    };
    for (const auto& [asideName, contents] : damages) {
        files::replace(file, contents);
        inNewProcess([&] {
            launch();
            EXPECT_EQ(settings::getInt("key1"), 0);
            settings::setInt("fresh", 1);
            shutDown();
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr(asideName)));
        });
        EXPECT_EQ(files::read(dataFolder.path() / asideName), contents);
    }
}

TEST_F(SettingsTest, AReadOnlyStoreIsReadAndLeftAsItIs) {
    saveManyValues();
    const auto before = files::read(file);
    fs::permissions(file, fs::perms(0444));
    fs::permissions(dataFolder.path(), fs::perms(0555));
    inNewProcess([this] {
        giveUpRoot();
        launch();
        EXPECT_EQ(settings::getInt("key7"), 7);
        settings::setInt("key7", 8);
        // Ten seconds of ticks must still leave a single error in the log, while the changed value
        // lives on in memory.
        runFor(10);
        EXPECT_EQ(settings::getInt("key7"), 8);
        shutDown();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot be saved")));
    });
    fs::permissions(dataFolder.path(), fs::perms::owner_all);
    EXPECT_EQ(files::read(file), before);
}

TEST_F(SettingsTest, AStoreThatMayNotBeReadIsNotCalledDamaged) {
    saveManyValues();
    const auto before = files::read(file);
    // With write access alone, reading fails, which must not be taken for damage.
    fs::permissions(file, fs::perms::owner_write);
    inNewProcess([this] {
        giveUpRoot();
        launch();
        settings::setInt("key7", 8);
        shutDown();
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("Permission denied"), HasSubstr("left alone"))));
    });
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_TRUE(files::read(file) == before) << "the store was changed or moved";
}

// SQLite takes the journal's name to be as long as the file's, and gives up on a path within 20 bytes of its limit.
TEST_F(SettingsTest, AStoreOnAPathTooLongForItsJournalIsPlayedAndLeftAlone) {
    saveManyValues();
    fs::path folder = dataFolder.path();
    // From a path of 20 characters the loop goes to 121, 222, 323 and 424, then adds a separator
    // and 70 more to reach 495. Steps of 100 keep each folder name within the usual limit of 255.
    while (folder.string().size() < 495) {
        folder /= std::string(std::min<std::size_t>(100, 495 - folder.string().size() - 1), 'd');
    }
    fs::create_directories(folder);
    fs::rename(file, folder / "settings.db");
    expectPlayedAndLeftAlone(folder, false);
}

// As a copy made from a running game would be: its header asks for a write-ahead log that is not there.
TEST_F(SettingsTest, AStoreThatNeedsALogWhereNoneCanBeMadeIsPlayedAndLeftAlone) {
    saveManyValues();
    std::string contents = *files::read(file);
    // Sets the write and read versions in the header to 2, which SQLite takes as write-ahead
    // logging.
    contents.replace(18, 2, "\x02\x02");
    files::replace(file, contents);
    fs::permissions(dataFolder.path(), fs::perms(0555));
    expectPlayedAndLeftAlone(dataFolder.path(), true);
    fs::permissions(dataFolder.path(), fs::perms::owner_all);
}

TEST_F(SettingsTest, AWriteThatFailedOnAFullDiskIsTriedAgain) {
    inNewProcess([this] {
        launch();
        {
            const FullDisk full;
            settings::setInt("coins", 5);
            settings::flush();
        }
        EXPECT_EQ(log.errors.size(), 1u);
        // There is room again, and the child ends without another flush or shutDown, so the value
        // can reach the file by the retry alone.
        runFor(3);
    });
    launch();
    EXPECT_EQ(settings::getInt("coins"), 5);
}

TEST_F(SettingsTest, AFullDiskAtLaunchAfterAKillDoesNotCostTheSave) {
    inNewProcess([this] {
        launch();
        settings::setInt("coins", 5);
        settings::flush();
    });
    inNewProcess([&] {
        {
            const FullDisk full;
            // The limit is lifted right after the launch, but the store is left alone for the
            // whole run: the 1 set below is not saved, and the 5 survives.
            launch();
        }
        EXPECT_EQ(settings::getInt("coins"), 5);
        settings::setInt("coins", 1);
        shutDown();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("left alone")));
    });
    launch();
    EXPECT_EQ(settings::getInt("coins"), 5);
}

}  // namespace
}  // namespace tennis
