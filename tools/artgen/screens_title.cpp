// The title screen: the game's name over a desert front line, and a dark
// plate carrying the two menu entries.
#include "images.h"
#include "lettering.h"
#include "palette.h"
#include "screens_common.h"
#include "screens_landscape.h"
#include "screens_props.h"

namespace art {

namespace {

using letters::Face;
using letters::Style;

// The menu plate: the game puts its cursor at (110, 150) and (118, 175),
// so the plate is plain and dark there for the yellow cursor to stand out.
constexpr int kPlateX = 100, kPlateY = 141, kPlateW = 121, kPlateH = 58;

void paintMenuPlate(Canvas& c) {
    const Rgb face = mix(pal::oliveDark, pal::black, 0.5);
    const Rgb edgeLight = pal::olive;
    const Rgb edgeDark = mix(pal::oliveDark, pal::black, 0.75);
    // Drop shadow on the sand first, to the lower right.
    screens::shadeRect(c, kPlateX + 3, kPlateY + 3, kPlateW, kPlateH, -0.45);
    c.fillRect(kPlateX, kPlateY, kPlateW, kPlateH, pal::ink);
    c.fillRect(kPlateX + 1, kPlateY + 1, kPlateW - 2, kPlateH - 2, face);
    c.fillRect(kPlateX + 1, kPlateY + 1, kPlateW - 2, 1, edgeLight);
    c.fillRect(kPlateX + 1, kPlateY + 1, 1, kPlateH - 2, edgeLight);
    c.fillRect(kPlateX + 1, kPlateY + kPlateH - 2, kPlateW - 2, 1, edgeDark);
    c.fillRect(kPlateX + kPlateW - 2, kPlateY + 1, 1, kPlateH - 2, edgeDark);
    // A fine inset line frames the entries without crowding the cursor.
    c.rect(kPlateX + 4, kPlateY + 4, kPlateW - 8, kPlateH - 8, mix(face, pal::olive, 0.35));
    // Rivets in the corners, well away from the cursor spots.
    const int rx[2] = {kPlateX + 2, kPlateX + kPlateW - 4};
    const int ry[2] = {kPlateY + 2, kPlateY + kPlateH - 4};
    for (int x : rx)
        for (int y : ry)
            c.pattern(x, y, {"ab", "bc"}, {{'a', pal::oliveLight}, {'b', pal::oliveDark}, {'c', edgeDark}});
}

Style menuStyle() {
    Style s;
    s.face = Face{2, 2, 0, 1};
    s.bands = {pal::yellowLight, pal::yellow, pal::yellow, pal::yellowDark};
    s.outline = 1;
    s.outlineColour = pal::ink;
    s.shadowX = 1;
    s.shadowY = 1;
    s.shadowColour = pal::black;
    return s;
}

Style titleStyle() {
    Style s;
    s.face = Face{4, 5, 0, 4};
    // Sun-bleached above, a hard horizon across the middle, and the warm
    // reflection of the sand below: the old polished-metal title look.
    s.bands = {pal::sandHighlight, pal::sandHighlight, pal::sandLight, pal::sandLight, pal::sandDark,
               pal::sand, pal::sandLight, pal::sandLight};
    s.bevel = true;
    s.light = pal::white;
    s.dark = pal::sandShadow;
    s.outline = 1;
    s.outlineColour = pal::ink;
    s.rim = 1;
    s.rimColour = pal::mesaShadow;
    s.shadowX = 3;
    s.shadowY = 3;
    s.shadowColour = pal::rockShadow;
    return s;
}

// The front line: obstacles and cover on the near side of the road, scrub
// and boulders scattered into the distance.
void paintFrontLine(Canvas& c) {
    props::paintCrater(c, 154, 224, 20, 6);
    props::paintCrater(c, 138, 112, 7, 2);
    props::paintBoulder(c, 240, 118, 4, 3, 3);
    props::paintBoulder(c, 126, 116, 5, 3, 4);
    props::paintBush(c, 160, 121, false);
    props::paintBush(c, 70, 124, false);
    props::paintBush(c, 300, 128, false);
    props::paintBoulder(c, 16, 132, 10, 7, 5);
    props::paintBush(c, 84, 138, true);
    props::paintHedgehog(c, 70, 152);
    props::paintHedgehog(c, 40, 162);
    props::paintHedgehog(c, 8, 174);
    props::paintBoulder(c, 70, 186, 14, 9, 7);
    props::paintBoulder(c, 92, 194, 7, 5, 8);
    props::paintBush(c, 22, 196, true);
    props::paintBush(c, 300, 236, true);
    props::paintSandbagWall(c, -6, 214, 7, 3);
}

}  // namespace

Canvas makeTitleScreen() {
    Canvas c(320, 240, pal::sand);
    landscape::paintSky(c);
    landscape::paintMesas(c);
    landscape::paintGround(c);
    landscape::paintDunes(c);
    landscape::paintRoad(c);
    landscape::paintPoles(c);
    paintFrontLine(c);
    paintMenuPlate(c);
    letters::drawStyledCentred(c, 160, 12, "HOLD THE LINE", titleStyle());
    letters::drawStyled(c, 131, 149, "START!", menuStyle());
    letters::drawStyled(c, 140, 175, "EXIT", menuStyle());
    return c;
}

}  // namespace art
