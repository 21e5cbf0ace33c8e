// Full screen shows the picture at the largest whole scale that fits, black
// around it, as a handheld's screen of another size needs; a window is
// filled. Read off the pixels SDL2 presents on the dummy driver's display
// (1024 x 768), where a fitted picture would be stretched 3.2 times.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/settings.h"
#include "platform/screen.h"
#include "support/screen_fixture.h"

namespace {

// The beginning of SDL2's SDL_Surface and SDL_PixelFormat, as SDL 2.26 has
// them; SDL2's headers clash with SDL 1.2's.
struct Sdl2Format {
    Uint32 format;
    void* palette;
    Uint8 bitsPerPixel, bytesPerPixel;
};
struct Sdl2Surface {
    Uint32 flags;
    Sdl2Format* format;
    int w, h, pitch;
    void* pixels;
};

// What SDL2 last presented in sdl12-compat's window.
const Sdl2Surface* presented() {
    void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!sdl2) return nullptr;
    auto window = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow"));
    auto surface = reinterpret_cast<Sdl2Surface* (*)(void*)>(dlsym(sdl2, "SDL_GetWindowSurface"));
    dlclose(sdl2);
    return window && surface ? surface(window()) : nullptr;
}

bool isBlack(const Sdl2Surface& shown, int x, int y) {
    const auto* row = static_cast<const Uint8*>(shown.pixels) + y * shown.pitch;
    return (reinterpret_cast<const Uint32*>(row)[x] & 0xffffff) == 0;
}

class FullScreen : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        // Crisp, as the game's start-up asks sdl12-compat for.
        setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 1);
        ScreenTest::SetUp();
        settings = Settings{};
    }
    void TearDown() override {
        settings = Settings{};
        ScreenTest::TearDown();
    }

    // The game's screen in white with its leftmost column black, flipped.
    const Sdl2Surface* show() {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
        SDL_Rect column{0, 0, 1, static_cast<Uint16>(screenHeight)};
        SDL_FillRect(screen, &column, 0);
        SDL_Flip(screen);
        const Sdl2Surface* shown = presented();
        EXPECT_NE(shown, nullptr);
        if (shown) EXPECT_EQ(shown->format->bytesPerPixel, 4);
        return shown && shown->format->bytesPerPixel == 4 ? shown : nullptr;
    }

    // 960 x 720 in the middle of 1024 x 768: three screen pixels to a game
    // pixel, its left column among them, black bars of 32 and 24 around.
    void expectThreeTimesInTheMiddle() {
        const Sdl2Surface* shown = show();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->w, 1024);
        ASSERT_EQ(shown->h, 768);
        const int middle = 384;
        for (int x : {0, 31, 32, 33, 34}) EXPECT_TRUE(isBlack(*shown, x, middle)) << "x " << x;
        for (int x : {35, 512, 991}) EXPECT_FALSE(isBlack(*shown, x, middle)) << "x " << x;
        for (int x : {992, 1023}) EXPECT_TRUE(isBlack(*shown, x, middle)) << "x " << x;
        for (int y : {0, 23, 744, 767}) EXPECT_TRUE(isBlack(*shown, 512, y)) << "y " << y;
        for (int y : {24, 743}) EXPECT_FALSE(isBlack(*shown, 512, y)) << "y " << y;
    }
};

TEST_F(FullScreen, FromTheSettingsKeepsAWholeScale) {
    settings.fullScreen = true;
    windowOpened();
    expectThreeTimesInTheMiddle();
}

// F11 switches after the window opened; off and on again changes nothing.
TEST_F(FullScreen, SwitchedOnLaterKeepsAWholeScale) {
    windowOpened();
    SDL_WM_ToggleFullScreen(screen);
    expectThreeTimesInTheMiddle();
    SDL_WM_ToggleFullScreen(screen);
    SDL_WM_ToggleFullScreen(screen);
    expectThreeTimesInTheMiddle();
}

// A window is a whole multiple of the screen: the picture fills it.
TEST_F(FullScreen, AWindowIsFilled) {
    windowOpened();
    const Sdl2Surface* shown = show();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->w % screenWidth, 0);
    const int scale = shown->w / screenWidth;
    ASSERT_EQ(shown->h, screenHeight * scale);
    EXPECT_TRUE(isBlack(*shown, scale - 1, shown->h / 2));
    EXPECT_FALSE(isBlack(*shown, scale, shown->h / 2));
    EXPECT_FALSE(isBlack(*shown, shown->w - 1, 0));
    EXPECT_FALSE(isBlack(*shown, shown->w - 1, shown->h - 1));
}

}  // namespace
