// The title menu driven by real events in SDL's queue.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "assets/loadAssets.h"
#include "platform/buttons.h"
#include "shell/titleMenu.h"
#include "support/console.h"
#include "support/events.h"
#include "support/pictures.h"
#include "support/screen_fixture.h"

namespace {

using testing_support::pressButton;
using testing_support::releaseButton;

// Each case queues a sequence of events, runs the menu once and compares both the returned entry
// and the area around the cursor with what the sequence should give. START does not end the menu
// at once: events queued behind it still move the cursor, and the choice is the entry it rests on
// when the queue is empty. The expected picture is drawn on the same screen as the menu, so the
// menu's pixels have to be copied first.
struct MenuCase {
    std::string name;
    // Parameters are built before any test's SetUp runs, so the events are wrapped in a function
    // that the test body calls once the fixture is ready.
    std::function<void()> queue;  // what the player did before the menu looked
    int expectedChoice;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in MenuCase's namespace;
// failures then show the case's name.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class TitleMenu : public testing_support::ScreenTest, public ::testing::WithParamInterface<MenuCase> {
protected:
    // The menu as it must look with the cursor beside an entry.
    std::vector<testing_support::Colour> expectedScreen(int choice) {
        Actor background{}, cursor{};
        loadCatalogueImage(background, "titleScreenImage");
        loadCatalogueImage(cursor, "menuCursorImage");
        drawImage(background, 0, 0);
        // The lower entry's cursor sits 8 pixels further right and 25 lower than the upper one's.
        drawImage(cursor, choice == menuStart ? 110 : 118, choice == menuStart ? 150 : 175);
        freeImage(cursor);
        freeImage(background);
        return grab();
    }

    // The copied area is 40 by 55 pixels and takes in the top left corner of both cursor
    // positions, (110, 150) and (118, 175), so a cursor at the wrong entry makes the comparison
    // fail.
    std::vector<testing_support::Colour> grab() {
        std::vector<testing_support::Colour> pixels;
        for (int y = 140; y < 195; ++y)
            for (int x = 100; x < 140; ++x) pixels.push_back(testing_support::colourAt(screen, x, y));
        return pixels;
    }
};

TEST_P(TitleMenu, ReturnsTheEntryUnderTheCursorOnceTheQueueIsEmpty) {
    GetParam().queue();
    const int choice = runTitleMenu();
    EXPECT_EQ(choice, GetParam().expectedChoice);
    // This has to come before expectedScreen, which draws over the menu's picture.
    const auto shown = grab();
    EXPECT_EQ(shown, expectedScreen(choice)) << "the cursor is drawn beside the chosen entry";
    SDL_Event left;
    EXPECT_EQ(SDL_PollEvent(&left), 0) << "the menu drains the queue";
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TitleMenu,
    ::testing::Values(
        MenuCase{"StartAlone", [] { pressButton(buttonStart); }, menuStart},
        MenuCase{"DownThenStart", [] { pressButton(buttonDown); pressButton(buttonStart); }, menuLeave},
        MenuCase{"DownQueuedBehindStart", [] { pressButton(buttonStart); pressButton(buttonDown); }, menuLeave},
        MenuCase{"DownUpStart", [] { pressButton(buttonDown); pressButton(buttonUp); pressButton(buttonStart); },
                 menuStart},
        MenuCase{"UpOnTheUpperEntry", [] { pressButton(buttonUp); pressButton(buttonStart); }, menuStart},
        MenuCase{"DownOnTheLowerEntry",
                 [] { pressButton(buttonDown); pressButton(buttonDown); pressButton(buttonStart); }, menuLeave},
        MenuCase{"StartTwiceThenDown",
                 [] { pressButton(buttonStart); pressButton(buttonStart); pressButton(buttonDown); }, menuLeave},
        MenuCase{"ReleasesQuitAndOtherButtonsDoNothing",
                 [] {
                     // If this release moved the cursor as a press does, the case would end on
                     // menuLeave.
                     releaseButton(buttonDown);
                     testing_support::pushQuit();
                     testing_support::pushKey(SDL_KEYDOWN, SDLK_a);
                     pressButton(buttonX);
                     pressButton(buttonLeft);
                     pressButton(buttonStart);
                     releaseButton(buttonStart);
                 },
                 menuStart},
        // Keys on a desktop, joystick 0 on the handheld.
        MenuCase{"TheBuildsOwnButtons",
                 [] {
                     testing_support::tapConsoleButton(buttonDown);
                     testing_support::tapConsoleButton(buttonStart);
                 },
                 menuLeave}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return info.param.name; });

}  // namespace
