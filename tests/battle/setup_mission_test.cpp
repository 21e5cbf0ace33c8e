// Every pool, map record and mission value put back to its start state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/loadAssets.h"
#include "battle/state.h"
#include "battle/setupMission.h"
#include "graphics/images.h"
#include "graphics/tileMap.h"

namespace {

// Spoils the global pools with a marker value, runs setupMission and compares each actor with a
// table of expected fields and frame lists. Fields the set-up must not write are marked in the
// table and are expected to still hold the spoiled value, so both a missing write and an unwanted
// one show up. The fixture supplies made-up picture addresses, which lets the tests follow copied
// sheets without loading assets. The ring counters are outside the spoiling, since they must carry
// on from mission to mission.
constexpr int32_t untouched = 777;  // what the fields hold before the set-up
// Only ever appears in the tables; expectStart turns it into the untouched value before comparing.
// It must differ from every real start value, or that field's check would change its meaning.
constexpr int32_t kept = -9999;     // marks a field the set-up must leave alone

// One row of the table. The actors come from a function so that a single actor and a whole pool
// can be walked the same way. A row may give fewer than seven lists; the actions after its last
// one are not compared.
struct Expected {
    std::string pool;
    std::function<std::vector<Actor*>()> actors;
    const Actor* sheet;  // the template whose picture is copied; nullptr: own or none
    // action x y facing frame frameIndex height width minY maxY maxX minX step direction
    // frameDelay stepCounter fireLatch active life
    std::vector<int32_t> fields;
    std::vector<std::vector<int32_t>> lists;  // frame lists of actions 0 to 6, up to their end marker
};

// Returns pointers into the pool itself, not copies, so the caller sees what the set-up wrote.
template <typename Pool>
std::vector<Actor*> all(Pool& pool) {
    std::vector<Actor*> actors;
    for (Actor& a : pool) actors.push_back(&a);
    return actors;
}

// The order here must match the order of the numbers in the tables, because the two are compared
// place by place. A new field has to be added here, in every row of the tables and in the list
// that scramble spoils.
std::vector<int32_t> fieldsOf(const Actor& a) {
    return {a.action, a.x, a.y, a.facing, a.frame, a.frameIndex, a.height, a.width, a.minY, a.maxY,
            a.maxX, a.minX, a.step, a.direction, a.frameDelay, a.stepCounter, a.fireLatch, a.active, a.life};
}

std::vector<int32_t> listOf(const Actor& a, int action) {
    std::vector<int32_t> list;
    for (int slot = 5 * action; slot < animationSlots && a.animation[slot] != -1; ++slot)
        list.push_back(a.animation[slot]);
    return list;
}

const std::vector<Expected>& expectations() {
    static const std::vector<Expected> table = {
        {"crosshair", [] { return std::vector<Actor*>{&battle.crosshair}; }, nullptr,
         {1, 270, 135, 1, 0, 0, 16, 16, 20, 224, 304, 0, 5, 0, kept, kept, 0, 1, 1},
         {{0}, {0}, {0}}},
        {"shot", [] { return std::vector<Actor*>{&battle.shot}; }, nullptr,
         {1, 270, 135, 1, 0, 0, 16, 16, 20, 224, 304, 0, 4, 0, kept, kept, 0, 0, 1},
         {{0}, {0}, {0}}},
        {"blueSoldiers", [] { return all(battle.blueSoldiers); }, &soldierSheet,
         {0, 0, 30, 1, 0, 0, 14, 16, 18, 226, 260, -50, 1, 1, 0, 0, 0, 0, 1},
         {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {15, 16}, {15, 16}}},
        {"greenSoldiers", [] { return all(battle.greenSoldiers); }, &soldierSheet,
         {0, 0, 0, 1, 0, 0, 14, 16, 18, 226, 260, -50, 1, 1, 0, 0, 0, 0, 1},
         {{6, 7, 8}, {6, 7, 8}, {0, 1, 2}, {12, 13}, {12, 13}}},
        {"corpses", [] { return all(battle.corpses); }, &soldierSheet,
         {4, 0, 0, 1, 0, 0, 14, 16, 18, 226, 304, -20, 1, 1, 0, 0, 0, 0, 180},
         {{13}, {13}, {13}, {13}, {13}}},
        {"jeep", [] { return std::vector<Actor*>{&battle.jeep}; }, nullptr,
         {1, -20, 135, 1, 0, 0, 32, 26, 20, 208, 294, 0, 4, 1, 0, 0, 0, 1, 6},
         {{0}, {0}, {0}, {0}, {0}, {0}}},
        {"tank", [] { return std::vector<Actor*>{&battle.tank}; }, nullptr,
         {1, -20, 85, 1, 0, 0, 31, 25, 20, 209, 295, 0, 4, 1, 0, 0, 0, 1, 10},
         {{0}, {0}, {0}, {0}, {0}, {0}}},
        // Six-frame lists overrun their five slots; parsed in the order 0, 1,
        // 4, 3, 5, only action 5, the one the wreck plays, keeps its list whole.
        {"wreckExplosions", [] { return all(battle.wreckExplosions); }, &smallExplosionSheet,
         {5, 0, 0, 1, 0, 0, 48, 48, 0, 192, 992, 0, 0, 1, 0, 0, kept, 0, kept},
         {{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {5}, {0, 1, 2, 3, 4, 5}, {5}, {0, 1, 2, 3, 4, 5}}},
    };
    return table;
}

// Shared by the overrun, reinforcement and artillery rings. Four frames and the end marker fill an
// action's five slots exactly, so no list here spills into the next. The empty lists for actions 2
// and 5 mean that these are not compared.
const std::vector<int32_t> eventExplosionFields{6, 0, 0, 1, 0, 0, 43, 48, 0, 197, 992, 0, 0, 1, 0, 0, kept, 0, kept};
const std::vector<std::vector<int32_t>> eventExplosionLists{{0, 1, 2, 3}, {0, 1, 2, 3}, {}, {0, 1, 2, 3},
                                                            {0, 1, 2, 3}, {}, {0, 1, 2, 3}};

// Every pool's actors filled with rubbish, as a finished mission might leave them.
void scramble() {
    const auto spoil = [](Actor& a) {
        SDL_Surface* image = a.image;
        const int32_t rows = a.rows, columns = a.columns, w = a.frameWidth, h = a.frameHeight;
        a = Actor{};
        a.animation.fill(untouched);
        for (int32_t* f : {&a.action, &a.x, &a.y, &a.facing, &a.frame, &a.frameIndex, &a.height, &a.width, &a.minY,
                           &a.maxY, &a.maxX, &a.minX, &a.step, &a.direction, &a.frameDelay, &a.stepCounter,
                           &a.fireLatch, &a.active, &a.life})
            *f = untouched;
        a.image = image;
        a.rows = rows;
        a.columns = columns;
        a.frameWidth = w;
        a.frameHeight = h;
    };
    for (auto* pool : {&battle.blueSoldiers, &battle.greenSoldiers}) for (Actor& a : *pool) spoil(a);
    for (Actor& a : battle.corpses) spoil(a);
    for (auto* ring : {&battle.wreckExplosions, &battle.overrunExplosions, &battle.reinforcementExplosions,
                       &battle.artilleryExplosions})
        for (Actor& a : *ring) spoil(a);
    for (Actor* a : {&battle.crosshair, &battle.shot, &battle.jeep, &battle.tank}) spoil(*a);
}

void expectStart(const Actor& actor, const std::string& pool, const std::vector<int32_t>& fields,
                 const std::vector<std::vector<int32_t>>& lists) {
    std::vector<int32_t> expected = fields;
    for (int32_t& f : expected)
        if (f == kept) f = untouched;
    EXPECT_EQ(fieldsOf(actor), expected) << pool;
    for (size_t action = 0; action < lists.size(); ++action)
        if (!lists[action].empty())
            EXPECT_EQ(listOf(actor, static_cast<int>(action)), lists[action]) << pool << " action " << action;
}

class SetupMission : public ::testing::Test {
protected:
    // Distinct stand-in pictures, so copied sheets can be told apart.
    void SetUp() override {
        soldierSheet = Actor{};
        soldierSheet.image = reinterpret_cast<SDL_Surface*>(0x1000);
        soldierSheet.rows = 3, soldierSheet.columns = 6, soldierSheet.frameWidth = 16, soldierSheet.frameHeight = 14;
        smallExplosionSheet = Actor{};
        smallExplosionSheet.image = reinterpret_cast<SDL_Surface*>(0x2000);
        smallExplosionSheet.rows = 1, smallExplosionSheet.columns = 6, smallExplosionSheet.frameWidth = 48,
        smallExplosionSheet.frameHeight = 48;
        largeExplosionSheet = Actor{};
        largeExplosionSheet.image = reinterpret_cast<SDL_Surface*>(0x3000);
        largeExplosionSheet.rows = 1, largeExplosionSheet.columns = 4, largeExplosionSheet.frameWidth = 48,
        largeExplosionSheet.frameHeight = 43;
        tileSheet.frameWidth = 16;
        tileSheet.frameHeight = 16;
    }
    void TearDown() override {
        for (Actor* a : {&soldierSheet, &smallExplosionSheet, &largeExplosionSheet}) a->image = nullptr;
        for (auto* pool : {&battle.blueSoldiers, &battle.greenSoldiers}) for (Actor& a : *pool) a.image = nullptr;
        for (Actor& a : battle.corpses) a.image = nullptr;
        for (auto* ring : {&battle.wreckExplosions, &battle.overrunExplosions, &battle.reinforcementExplosions,
                           &battle.artilleryExplosions})
            for (Actor& a : *ring) a.image = nullptr;
    }
};

TEST_F(SetupMission, RestoresEveryPoolTwiceInARowWhileTheRingCountersCarryOn) {
    battle.corpseNext = 17, battle.wreckNext = 3, battle.overrunNext = 34, battle.reinforcementNext = 9,
    battle.artilleryNext = 1;
    for (int round = 0; round < 2; ++round) {
        scramble();
        battle.score = 55, battle.scrollX = 400, battle.scrollY = 7;
        setupMission();
        for (const Expected& e : expectations())
            for (Actor* actor : e.actors()) {
                expectStart(*actor, e.pool, e.fields, e.lists);
                if (e.sheet) {
                    EXPECT_EQ(actor->image, nullptr) << e.pool << ": the picture stays with the sheet";
                    EXPECT_EQ(actor->frameWidth, e.sheet->frameWidth) << e.pool;
                    EXPECT_EQ(actor->frameHeight, e.sheet->frameHeight) << e.pool;
                    EXPECT_EQ(actor->columns, e.sheet->columns) << e.pool;
                }
            }
        for (auto* ring : {&battle.overrunExplosions, &battle.reinforcementExplosions, &battle.artilleryExplosions})
            for (Actor& a : *ring) {
                expectStart(a, "event explosion", eventExplosionFields, eventExplosionLists);
                EXPECT_EQ(a.image, nullptr);
                EXPECT_EQ(a.frameWidth, largeExplosionSheet.frameWidth);
            }
        EXPECT_EQ(battle.shot.image, nullptr) << "the shot has no picture";
        EXPECT_EQ(battle.score, 0);
        EXPECT_EQ(battle.scrollX, 0);
        EXPECT_EQ(battle.scrollY, 0);
        EXPECT_EQ(tileSheet.frameWidth, 720);
        EXPECT_EQ(tileSheet.frameHeight, 160);
        EXPECT_EQ(battle.corpseNext, 17);
        EXPECT_EQ(battle.wreckNext, 3);
        EXPECT_EQ(battle.overrunNext, 34);
        EXPECT_EQ(battle.reinforcementNext, 9);
        EXPECT_EQ(battle.artilleryNext, 1);
    }
}

// Each mission has a ground and an object layer of the same size, 15 rows high. The pixel width
// follows from 16-pixel tiles: 20 columns give 320 and 65 give 1040.
TEST_F(SetupMission, PointsTheEightMapRecords) {
    setupMission();
    const int columns[] = {20, 30, 50, 65};
    for (int m = 0; m < 4; ++m) {
        for (const TileMap* layer : {&groundLayer[m], &objectLayer[m]}) {
            EXPECT_EQ(layer->columns, columns[m]);
            EXPECT_EQ(layer->rows, 15);
            EXPECT_EQ(layer->pixelWidth, columns[m] * 16);
            ASSERT_NE(layer->tiles, nullptr);
        }
        // Equal sizes alone wouldn't show a layer pointed at the other one's tiles.
        EXPECT_NE(groundLayer[m].tiles, objectLayer[m].tiles);
    }
}

}  // namespace
