// The crawling square's touch volume against its own solid box.
#include "tests/game/player/NorixFixture.h"

#include "game/enemies/DeathSquareFollow.h"

using namespace playertest;

namespace {

struct TouchCase {
    const char* label;
    float side; // +1: the square on Norix's right, -1: on his left
};
void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.label;
}

// A crawling square that pushes the player along stays in contact with him, solid face to face; its touch
// volume must reach that face, or it shoves him instead of killing him.
class SquareTouchTest : public NorixFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(SquareTouchTest, ASquareFaceToFaceWithThePlayerKillsHim) {
    Block(-8, 12, 0);
    Game::Norix* norix = SpawnNorix({4, 0.6f, 0});
    ASSERT_FALSE(norix->IsDeath);
    float x = norix->transform().position().x;
    auto* square = Instance("enemies/DeathSquareFollow", {x + GetParam().side * 0.99f, 0.5f, 0});
    ASSERT_NE(square, nullptr);
    Frames(5);
    EXPECT_TRUE(norix->IsDeath);
}

INSTANTIATE_TEST_SUITE_P(Sides, SquareTouchTest,
                         ::testing::Values(TouchCase{"OnHisRight", 1}, TouchCase{"OnHisLeft", -1}),
                         [](const testing::TestParamInfo<TouchCase>& info) { return info.param.label; });

} // namespace
