#include "core/game_data.h"
#include "endurance/monkey_test.h"

namespace tennis {
namespace {

constexpr std::array<glm::ivec2, 4> kScreens{{{1280, 720}, {640, 480}, {800, 480}, {2400, 1080}}};
constexpr int kTicksPerLaunch = 12'000;

// One installation, launched again and again, and closed or killed wherever the monkey has got to.
class RandomInput : public MonkeyTest, public testing::WithParamInterface<int> {
protected:
    void runLaunch(int number) {
        const int installation = GetParam();
        const std::uint64_t seed = installation * 1000 + number;
        options.runtime.seed = seed;
        options.runtime.width = kScreens[installation % kScreens.size()].x;
        options.runtime.height = kScreens[installation % kScreens.size()].y;
        options.adFree = false;
        options.noHost = installation == 5;
        // Half of them begin rich and trained, so that the tour and the store get their share.
        const bool beginsRich = number == 0 && installation % 2 == 1;
        beginsRich ? launchCareer(kGrandSlam, [] { GameData::savePlayerSumCoin(50'000'000); }) : launch();

        letMonkeyLoose(seed, kTicksPerLaunch / 2);
        Monkey(*driver, ~seed).playFor(kTicksPerLaunch / 2);
        *ticks += clocks::tickCount();
        if (number % 3 != 2) closeGame();
        EXPECT_THAT(troubles(), testing::IsEmpty());
    }

    Shared<std::uint64_t> ticks;
};

TEST_P(RandomInput, BreaksNothingAndTrapsNobody) {
    const std::uint64_t wanted = shortOrLong(25'000, 250'000);
    int launches = 0;
    for (; *ticks < wanted && !HasFailure(); ++launches) {
        SCOPED_TRACE(testing::Message() << "launch " << launches);
        inNewProcess([&] { runLaunch(launches); });
    }
    fmt::print("{} ticks in {} launches\n", *ticks, launches);
}

INSTANTIATE_TEST_SUITE_P(Installations, RandomInput, testing::Range(0, 8));

}  // namespace
}  // namespace tennis
