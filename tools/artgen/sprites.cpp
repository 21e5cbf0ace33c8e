// The small interface pictures: the aiming crosshair, the menu cursor and
// the status-bar icon that shows the artillery strike is ready.
#include "images.h"
#include "palette.h"

namespace art {
namespace {

// A warmer red for the lit upper-left arc of the crosshair ring.
constexpr Rgb kRedLight{238, 84, 60};
// The icon's dusk sky, darker at the top so the gunner stands out.
constexpr Rgb kIconSkyHigh{62, 68, 84};
constexpr Rgb kIconSkyLow{92, 96, 104};

}  // namespace

Canvas makeCrosshair() {
    Canvas c(16, 16, kSpriteKey);
    // Red strokes inside a black rim read on pale sand and dark rock alike;
    // the middle stays open so the target under it is not hidden.
    c.pattern(0, 0,
              {
                  ".......oo.......",
                  ".....oorroo.....",
                  "...ooLLrrrroo...",
                  "..oLLoorroorro..",
                  "..oLo.orro.oro..",
                  ".oLo..orro..oro.",
                  ".oLooo.oo.oooro.",
                  "orrrrro..orrrrro",
                  "orrrrro..orrrrro",
                  ".orooo.oo.ooodo.",
                  ".oro..orro..odo.",
                  "..oro.orro.odo..",
                  "..orroorrooddo..",
                  "...oorrrrddoo...",
                  ".....oorroo.....",
                  ".......oo.......",
              },
              {{'o', pal::ink}, {'r', pal::red}, {'L', kRedLight}, {'d', pal::redDark}});
    return c;
}

Canvas makeMenuCursor() {
    Canvas c(16, 15, kSpriteKey);
    c.pattern(0, 0,
              {
                  "................",
                  "................",
                  "................",
                  ".......oo.......",
                  "......oYyo......",
                  ".....oYyydo.....",
                  "....oYydyydo....",
                  "...oYydooyydo...",
                  "..oYydo..oyydo..",
                  ".oYydo....oyydo.",
                  "oYydo......oyydo",
                  ".ooo........ooo.",
                  "................",
                  "................",
                  "................",
              },
              {{'o', pal::ink}, {'Y', pal::yellowLight}, {'y', pal::yellow},
               {'d', pal::yellowDark}});
    return c;
}

Canvas makeArtilleryIcon() {
    Canvas c(24, 20, pal::ink);
    // A bevelled steel frame inside the black edge, lit from the upper left.
    c.rect(1, 1, 22, 18, pal::metalDark);
    c.fillRect(1, 1, 22, 1, pal::metal);
    c.fillRect(1, 1, 1, 18, pal::metal);
    // The gunner kneels on the sand with the launcher on his shoulder,
    // its rocket pointing up and to the right.
    c.pattern(2, 2,
              {
                  "aaaaaaaaaaaaaaaaoooa",
                  "aaaaaaaaaaaaaaaoGGRo",
                  "aaaooooaaaaaaaoGMMMo",
                  "aaohHHHoaaaaooTMMooa",
                  "aohHHHHDoaooTTttaaaa",
                  "aaokssseooTTttooaaaa",
                  "aaaoksssoTttooaaaaaa",
                  "bbbboooTttoosobbbbbb",
                  "bbooTTttoooKkobbbbbb",
                  "ooTTttoooKkkobbbbbbb",
                  "TTttookkokkobbbbbbbb",
                  "ttooKkkkqqoooccccccc",
                  "ooCokkqqoKkkqoCCCCCC",
                  "CCoKkqoooookqoCCCCCC",
                  "CCoBBBBoCCoBBBoCCCCC",
                  "CCCooooCCCCoooCCCCCC",
              },
              {{'a', kIconSkyHigh}, {'b', kIconSkyLow}, {'c', pal::sandDark}, {'C', pal::sand},
               {'o', pal::ink}, {'T', pal::oliveLight}, {'t', pal::olive}, {'M', pal::metal},
               {'G', pal::metalLight}, {'R', pal::red}, {'H', pal::canvas}, {'h', pal::canvasLight},
               {'D', pal::canvasDark}, {'s', pal::skin}, {'e', pal::ink}, {'K', pal::canvasLight},
               {'k', pal::canvas}, {'q', pal::canvasDark}, {'B', pal::boot}});
    return c;
}

}  // namespace art
