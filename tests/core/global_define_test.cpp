/*
 * Puts screens of chosen sizes through GlobalDefine's static state and checks the width class, the
 * scale and the DPI.
 */
#include "core/global_define.h"

#include <gtest/gtest.h>

#include "engine/base/screen.h"

namespace tennis {
namespace {

TEST(GlobalDefineTest, ClassesTheScreenByItsWidth) {
    using enum GlobalDefine::screenArea;
    for (const auto& [width, area] :
         {std::pair{749, smallThan800}, {750, equal800}, {850, equal800}, {851, largeThan800}}) {
        screen::configure(width, 480, 0);
        // Init keeps what it measured until this flag is cleared.
        GlobalDefine::initPara = false;
        GlobalDefine::Init();
        EXPECT_EQ(GlobalDefine::currentScreenArea, area) << width;
    }
}

TEST(GlobalDefineTest, KeepsItsFirstMeasurementAndFallsBackOnADensity) {
    screen::configure(1280, 720, 0);
    GlobalDefine::Init();
    EXPECT_FLOAT_EQ(GlobalDefine::GetDPI(), 235.3703f);

    screen::configure(800, 480, 160);
    GlobalDefine::Init();
    // Still 1280 / 800 and 720 / 480 from the first screen, while GetDPI follows the new density.
    EXPECT_EQ(GlobalDefine::screenScale, Vec2(1.6f, 1.5f));
    EXPECT_EQ(GlobalDefine::GetDPI(), 160);
}

}  // namespace
}  // namespace tennis
