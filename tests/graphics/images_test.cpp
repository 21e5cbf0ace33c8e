// Loading pictures into records and drawing them, on a real 16-bit screen.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "battle/state.h"
#include "graphics/images.h"
#include "support/pictures.h"
#include "support/screen_fixture.h"

namespace {

using testing_support::Colour;
using testing_support::colourAt;
using testing_support::pictureBytes;

constexpr Colour magenta{255, 0, 255};
constexpr Colour black{0, 0, 0};

// Frame column k of a 16-wide frame gets its own colour, so a mirrored draw
// shows up as the colours in reverse order.
Colour columnColour(int k) { return {8 + 15 * k, 200 - 8 * k, 40}; }

class Images : public testing_support::ScreenTest {
protected:
    Actor load(const std::vector<uint8_t>& bytes, int keyR, int keyG, int keyB, int rows, int columns) {
        Actor record{};
        EXPECT_EQ(loadSheet(record, bytes.data(), static_cast<int32_t>(bytes.size()), keyR, keyG, keyB, rows, columns),
                  0);
        return record;
    }

    // A 96 x 42 sheet of 3 x 6 frames of 16 x 14; every frame is filled with
    // the colours of its columns, so drawing frame f shows which frame it was.
    Actor soldierLikeSheet() {
        return load(pictureBytes(96, 42, [](int x, int y) {
                        const int frame = y / 14 * 6 + x / 16;
                        return Colour{columnColour(x % 16).r, columnColour(x % 16).g, 10 * frame};
                    }),
                    -1, -1, -1, 3, 6);
    }

    Colour stored(Colour c) { return testing_support::asStored(screen, c); }
};

TEST_F(Images, LoadSheetCutsTheGridRowsFirst) {
    const auto bytes = pictureBytes(96, 42, [](int, int) { return Colour{1, 2, 3}; });
    const struct { int rows, columns, frameWidth, frameHeight; } cases[] = {
        {3, 6, 16, 14}, {1, 1, 96, 42}, {1, 6, 16, 42}, {6, 1, 96, 7}, {5, 5, 19, 8},
    };
    for (const auto& c : cases) {
        Actor record = load(bytes, -1, -1, -1, c.rows, c.columns);
        ASSERT_NE(record.image, nullptr);
        EXPECT_EQ(record.rows, c.rows);
        EXPECT_EQ(record.columns, c.columns);
        EXPECT_EQ(record.frameWidth, c.frameWidth) << c.rows << " x " << c.columns;
        EXPECT_EQ(record.frameHeight, c.frameHeight) << c.rows << " x " << c.columns;
        EXPECT_EQ(record.image->format->BitsPerPixel, 16) << "converted to the screen's format";
        freeImage(record);
    }
}

TEST_F(Images, LoadSheetWritesOnlyTheSpriteSheetPart) {
    Actor record{};
    record.x = 77;
    record.frame = 5;
    record.life = 9;
    const auto bytes = pictureBytes(16, 16, [](int, int) { return Colour{9, 9, 9}; });
    loadSheet(record, bytes.data(), static_cast<int32_t>(bytes.size()), -1, -1, -1, 1, 1);
    EXPECT_EQ(record.x, 77);
    EXPECT_EQ(record.frame, 5);
    EXPECT_EQ(record.life, 9);
    freeImage(record);
}

// A picture that is half key colour, half red, drawn over green.
TEST_F(Images, ColourKeyNeedsAllThreeComponents) {
    const auto bytes = pictureBytes(16, 16, [](int x, int) { return x < 8 ? magenta : Colour{200, 0, 0}; });
    const struct { int r, g, b; bool transparent; } keys[] = {
        {255, 0, 255, true}, {-1, -1, -1, false}, {0, -1, 0, false}, {255, 0, -1, false}, {-1, 0, 255, false},
    };
    for (const auto& key : keys) {
        testing_support::fill(screen, {0, 255, 0});
        Actor record = load(bytes, key.r, key.g, key.b, 1, 1);
        drawImage(record, 0, 0);
        EXPECT_EQ(colourAt(screen, 2, 2), key.transparent ? stored({0, 255, 0}) : stored(magenta))
            << "key " << key.r << ", " << key.g << ", " << key.b;
        EXPECT_EQ(colourAt(screen, 12, 2), stored({200, 0, 0}));
        freeImage(record);
    }
}

// The key is matched in 16 bits: a colour that truncates to the same value
// vanishes too, one that differs in the kept bits stays.
TEST_F(Images, ColourKeyMatchesAfterConversion) {
    const auto bytes = pictureBytes(3, 1, [](int x, int) {
        const Colour colours[] = {{250, 2, 252}, {255, 0, 255}, {240, 0, 255}};
        return colours[x];
    });
    testing_support::fill(screen, black);
    Actor record = load(bytes, 255, 0, 255, 1, 1);
    drawImage(record, 0, 0);
    EXPECT_EQ(colourAt(screen, 0, 0), black);
    EXPECT_EQ(colourAt(screen, 1, 0), black);
    EXPECT_NE(colourAt(screen, 2, 0), black);
    freeImage(record);
}

TEST_F(Images, DrawImageStoresItsPositionEvenOffScreen) {
    Actor record = soldierLikeSheet();
    const int positions[][2] = {{5, 6}, {-500, 30}, {400, 900}};
    for (const auto& p : positions) {
        drawImage(record, p[0], p[1]);
        EXPECT_EQ(record.x, p[0]);
        EXPECT_EQ(record.y, p[1]);
    }
    freeImage(record);
}

TEST_F(Images, DrawImageDrawsOnlyTheTopLeftFrameAndIgnoresTheCamera) {
    Actor record = soldierLikeSheet();
    battle.scrollX = 100;
    testing_support::fill(screen, black);
    drawImage(record, 10, 20);
    EXPECT_EQ(colourAt(screen, 10, 20), stored({columnColour(0).r, columnColour(0).g, 0}));
    EXPECT_EQ(colourAt(screen, 25, 33), stored({columnColour(15).r, columnColour(15).g, 0}));
    EXPECT_EQ(colourAt(screen, 26, 20), black) << "frame 1 is not drawn";
    EXPECT_EQ(colourAt(screen, 10, 34), black) << "frame 6 is not drawn";
    freeImage(record);
}

struct Placement {
    int x, scroll, facing;
    int firstColumn;   // screen column of the leftmost drawn pixel
    int firstSource;   // which frame column shows there
    int step;          // +1 unmirrored, -1 mirrored
    int lastColumn;
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << "x " << p.x << ", scroll " << p.scroll << ", facing " << p.facing;
}

class ActorPlacement : public Images, public ::testing::WithParamInterface<Placement> {};

TEST_P(ActorPlacement, FrameColumnsLandWhereExpected) {
    const Placement p = GetParam();
    Actor actor = soldierLikeSheet();
    actor.frame = 0;
    actor.x = p.x;
    actor.y = 50;
    actor.facing = p.facing;
    testing_support::fill(screen, black);
    drawActor(actor, actor.image, {p.scroll, 0}, screen);
    for (int column = 0; column < 40; ++column) {
        const bool drawn = column >= p.firstColumn && column <= p.lastColumn;
        const int source = p.firstSource + p.step * (column - p.firstColumn);
        const Colour expected = drawn ? stored({columnColour(source).r, columnColour(source).g, 0}) : black;
        EXPECT_EQ(colourAt(screen, column, 55), expected) << "screen column " << column;
    }
    EXPECT_EQ(colourAt(screen, p.firstColumn, 63), colourAt(screen, p.firstColumn, 50)) << "14 rows tall";
    EXPECT_EQ(colourAt(screen, p.firstColumn, 64), black);
    freeImage(actor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActorPlacement,
    ::testing::Values(Placement{10, 0, 1, 10, 0, 1, 25},     // as stored: 10 to 25
                      Placement{10, 0, -1, 11, 15, -1, 26},   // mirrored: one to the right, 11 to 26
                      Placement{10, 0, 0, 11, 15, -1, 26},    // any facing but 1 mirrors
                      Placement{10, 0, 2, 11, 15, -1, 26},
                      Placement{-8, 0, 1, 0, 8, 1, 7},        // half past the left edge
                      Placement{-8, 0, -1, 0, 8, -1, 8},
                      Placement{110, 100, 1, 10, 0, 1, 25},   // the camera is subtracted
                      Placement{110, 100, -1, 11, 15, -1, 26}));

TEST_F(Images, DrawActorTakesFramesRowByRow) {
    Actor actor = soldierLikeSheet();
    actor.facing = 1;
    const int frames[] = {0, 5, 7, 12, 17};
    for (int frame : frames) {
        actor.frame = frame;
        testing_support::fill(screen, black);
        drawActor(actor, actor.image, {0, 0}, screen);
        EXPECT_EQ(colourAt(screen, 3, 3), stored({columnColour(3).r, columnColour(3).g, 10 * frame})) << frame;
    }
    freeImage(actor);
}

// Below 0 included: a negative frame would otherwise show a sliver of the
// sheet; at the int limits, the source position would overflow.
TEST_F(Images, FramesPastTheGridDrawNothing) {
    Actor actor = soldierLikeSheet();
    actor.facing = 1;
    for (int frame : {18, 19, 40, -1, -7, INT_MAX, INT_MIN}) {
        for (int facing : {1, -1}) {
            actor.frame = frame;
            actor.facing = facing;
            testing_support::fill(screen, black);
            drawActor(actor, actor.image, {0, 0}, screen);
            for (int x = 0; x < 20; ++x)
                for (int y = 0; y < 16; ++y) ASSERT_EQ(colourAt(screen, x, y), black) << frame << " " << facing;
        }
    }
    freeImage(actor);
}

TEST_F(Images, FreedAndUndecodableRecordsDrawNothing) {
    const std::vector<uint8_t> garbage(64, 0x5A);
    Actor broken{};
    EXPECT_EQ(loadSheet(broken, garbage.data(), static_cast<int32_t>(garbage.size()), -1, -1, -1, 1, 1), 0);
    EXPECT_EQ(broken.image, nullptr);
    Actor freed = soldierLikeSheet();
    freeImage(freed);
    testing_support::fill(screen, black);
    drawImage(broken, 0, 0);
    drawActor(freed, freed.image, {0, 0}, screen);
    freeImage(freed);
    EXPECT_EQ(colourAt(screen, 0, 0), black);
}

}  // namespace
