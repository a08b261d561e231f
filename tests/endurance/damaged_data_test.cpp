/*
 * Starts the game on damaged or unwritable copies of its data folder and checks that it keeps
 * running and reports what it should. SetUp plays part of a tour match once per test and keeps the
 * bytes of the settings and of the pending analytics. The tests put these back with restore,
 * damage them or lock the folder, and then launch the game in a new process. Afterwards they look
 * at the troubles reported and at the files left on disk.
 */
#include <limits>

#include "analytics/app_analytics_collector.h"
#include "core/game_data.h"
#include "endurance/monkey_test.h"
#include "engine/base/files.h"
#include "engine/storage/settings_file.h"
#include "match/flow/game_inning.h"

namespace tennis {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The data folder of a player who closed the game in the middle of a tour match.
class DamagedData : public MonkeyTest {
protected:
    void SetUp() override {
        options.adFree = false;
        // The match is played in another process, so this one has not launched the game when the
        // test begins. The files are read only after closeGame has run; value() throws if one is
        // missing.
        inNewProcess([this] {
            launchCareer();
            openTournament();
            playFromTourInfo();
            playUntil([] { return GameInning::player_scores + GameInning::AI_player_scores == 2; }, "two points");
            closeGame();
        });
        wholeSettings = files::read(settingsFile).value();
        wholePending = files::read(pendingFile).value();
    }

    void restore(const std::string& settings, const std::string& pending) {
        // Emptying the folder also removes what an earlier round left, such as the .damaged
        // copies.
        emptyFolder(dataFolder.path());
        files::replace(settingsFile, settings);
        files::replace(pendingFile, pending);
    }

    // Overwrites about `share` of the stored values with ones that the game never writes.
    void spoilValues(RandomGenerator& random, float share) {
        constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
        // Held in 64 bits, so the step below the smallest int and nine times the largest do not
        // overflow here, though the latter fits no int. Fractions and text stand in for values of
        // another type.
        const std::vector<SettingValue> nonsense{-kLargest - 1, -7,       -1,           0,   2,     5,     14, 32,
                                                 1000,          kLargest, kLargest * 9, 0.5, 1e300, "text"};
        SettingsFile file(settingsFile);
        SettingValues values = file.read();
        SettingKeys changed;
        for (auto& [key, value] : values) {
            if (random.value() >= share) continue;
            value = nonsense[random.range(0, static_cast<int>(nonsense.size()))];
            // Only keys listed here are handed to write as changed.
            changed.insert(key);
        }
        file.write(values, changed, SettingsFile::Sync::WaitForDisk);
    }

    fs::path settingsFile = dataFolder.path() / "settings.db";
    fs::path pendingFile = dataFolder.path() / AppAnalyticsCollector::PendingFileName;
    std::string wholeSettings;
    std::string wholePending;
};

TEST_F(DamagedData, ValuesOutOfRangeAreSurvived) {
    // Stops at the first failure, so the traced seed is the one to repeat; it drives both the
    // damage and the monkey.
    for (int seed = 0; seed < shortOrLong(6, 90) && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomGenerator random(seed);
        restore(wholeSettings, wholePending);
        // Seeds 0, 1 and 2 spoil about 3%, 20% and all of the values, then the cycle begins again.
        // Six seeds try each share twice.
        spoilValues(random, std::array{0.03f, 0.2f, 1.0f}[seed % 3]);
        inNewProcess([&] {
            launch();
            // Into the saved match, if it still reads as one.
            for (const char* button : {"btWorldTour", "btNext", "btPlay"}) {
                runFor(4);
                if (canTap(button)) tap(button);
            }
            letMonkeyLoose(seed, 5000);
            EXPECT_THAT(troubles(), testing::IsEmpty());
        });
    }
}

TEST_F(DamagedData, TruncatedAndGarbledFilesAreReportedAndKept) {
    RandomGenerator random(1);
    // Odd rounds cut the file a little past its half. Even rounds keep its length and overwrite
    // 600 bytes after the first few, so the contents must be at least 616 bytes long.
    const auto damage = [&random](std::string contents, bool truncates) {
        if (truncates) return contents.substr(0, contents.size() / 2 + random.range(1, 30));
        const std::size_t from = random.range(3, 16);
        std::generate_n(contents.begin() + from, 600, [&random] { return static_cast<char>(random.next()); });
        return contents;
    };
    for (int round = 0; round < shortOrLong(2, 30); ++round) {
        const std::string settings = damage(wholeSettings, round % 2);
        // The unfinished object at the end keeps the file from being valid JSON even where the cut
        // falls between two records.
        const std::string pending = damage(wholePending, round % 2) + "{\"cut";
        restore(settings, pending);
        inNewProcess([this] {
            launch();
            tap("btQuickPlay");
            waitForButton("btFemale");
            closeGame();
            // Exactly one trouble is expected; the broken JSON shows in the log instead.
            EXPECT_THAT(troubles(), ElementsAre(HasSubstr("moved to")));
            EXPECT_TRUE(log.contains("not valid JSON"));
        });
        // The copy set aside has to match the damaged file byte for byte.
        EXPECT_EQ(files::read(settingsFile.string() + ".damaged"), settings);
        EXPECT_EQ(files::read(pendingFile.string() + ".damaged"), pending);
    }
}

TEST_F(DamagedData, AFolderThatCannotBeWrittenIsPlayedFromAndLeftAlone) {
    restore(wholeSettings, wholePending);
    fs::permissions(settingsFile, fs::perms::owner_read);
    // Without write permission nothing can be created or renamed in the folder; the execute bit
    // still lets its files be opened.
    fs::permissions(dataFolder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    inNewProcess([this] {
        // Root is not held back by these permissions. Giving it up in the new process leaves the
        // rights of this one alone.
        giveUpRoot();
        launch();
        EXPECT_EQ(saveState(), tour_save::kMatch);
        letMonkeyLoose(1, 4000);
        closeGame();
        // One report has to do for the whole session, however often saving fails.
        EXPECT_THAT(troubles(), ElementsAre(HasSubstr("cannot be saved")));
    });
    // Write permission comes back so that the folder can be emptied again.
    fs::permissions(dataFolder.path(), fs::perms::owner_all);
    EXPECT_EQ(files::read(settingsFile), wholeSettings);
    EXPECT_EQ(files::read(pendingFile), wholePending);
}

}  // namespace
}  // namespace tennis
