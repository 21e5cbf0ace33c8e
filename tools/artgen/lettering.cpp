/*
 * Turns text into a one-bit mask, derives larger silhouettes from it by growing it, and paints
 * these on a canvas from back to front. The mask comes from stamping glyph pixels as blocks, and
 * measuring uses the same glyph lookup and advance as stamping, so a word fills exactly the width
 * computed for it. A styled word takes its shadow, rim, outline, fill and bevel from one mask,
 * which keeps the layers aligned. Later layers overwrite earlier ones, so the painting order is
 * part of the look. Nothing but the constant glyph table is shared between calls.
 */
#include "lettering.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace art::letters {

namespace {

constexpr int kRows = 7;

struct Glyph {
    char c;
    // The rows of one glyph must be equally long: the width is measured on the first row and used
    // to index the others, so a shorter row could be read past its terminator.
    const char* rows[kRows];
};

// Square shoulders and clipped corners: the stencilled look of crates and
// vehicle markings, which stays crisp when blown up to big block letters.
const Glyph kGlyphs[] = {
    {' ', {"...", "...", "...", "...", "...", "...", "..."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".####", "#....", "#....", "#....", "#....", "#....", ".####"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".####", "#....", "#....", "#..##", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'J', {"....#", "....#", "....#", "....#", "#...#", "#...#", ".###."}},
    {'K', {"#...#", "#..##", "#.##.", "###..", "#.##.", "#..##", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#####", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "###.#", "#.###", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.##.", "#..##", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "##.##", ".###.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#####", "##.##", "#...#"}},
    {'X', {"#...#", "##.##", ".###.", "..#..", ".###.", "##.##", "#...#"}},
    {'Y', {"#...#", "#...#", "##.##", ".###.", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...##", "..##.", ".##..", "##...", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", "..#..", "..#..", "..#.."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'!', {"#", "#", "#", "#", "#", ".", "#"}},
    {':', {".", ".", "#", ".", ".", "#", "."}},
    {'.', {".", ".", ".", ".", ".", ".", "#"}},
    {'-', {"...", "...", "...", "###", "...", "...", "..."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
};

// Folds lower case to upper case, then searches the table in order. The reference points into the
// static table, so it stays valid after the call.
const Glyph& glyphFor(char c) {
    // A plain char may be negative, which toupper does not accept, hence the detour through
    // unsigned char.
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == wanted) return g;
    // This relies on the space staying first in the table. Bytes are looked up singly, so a
    // two-byte UTF-8 letter becomes two spaces.
    return kGlyphs[0];  // unknown characters read as a space
}

int glyphColumns(const Glyph& g) {
    int n = 0;
    while (g.rows[0][n] != '\0') ++n;
    return n;
}

// The weight counts once per glyph, because the thickening of inner columns falls inside the glyph
// and just the last column sticks out. An A at scaleX 3 and weight 1 takes 5 * 3 + 1 = 16 pixels.
int advance(const Glyph& g, const Face& face) { return glyphColumns(g) * face.scaleX + face.weight; }

}  // namespace

int textWidth(const std::string& text, const Face& face) {
    int w = 0;
    // The gap goes before each letter except the first, so none trails. "HI" at scaleX 2, weight
    // 1, gap 1 gives 11 + (7 + 1) = 19; empty text gives 0.
    for (size_t i = 0; i < text.size(); ++i) w += advance(glyphFor(text[i]), face) + (i > 0 ? face.gap : 0);
    return w;
}

int textHeight(const Face& face) { return kRows * face.scaleY; }

Mask renderText(const std::string& text, const Face& face) {
    Mask mask(textWidth(text, face), textHeight(face));
    int penX = 0;
    for (char c : text) {
        const Glyph& g = glyphFor(c);
        const int cols = glyphColumns(g);
        for (int r = 0; r < kRows; ++r)
            for (int col = 0; col < cols; ++col) {
                if (g.rows[r][col] != '#') continue;
                // Neighbouring blocks overlap by the weight, which is harmless because put just
                // sets bits again. A one-column hole keeps scaleX - weight pixels, so the weight
                // must stay below scaleX for it to remain open.
                for (int j = 0; j < face.scaleY; ++j)
                    for (int i = 0; i < face.scaleX + face.weight; ++i)
                        mask.put(penX + col * face.scaleX + i, r * face.scaleY + j);
            }
        penX += advance(g, face) + face.gap;
    }
    return mask;
}

Mask grow(const Mask& mask, int radius, bool square) {
    // The result gains a margin of radius on all four sides, so source pixel (x, y) lands at (x +
    // radius, y + radius). Callers must allow for that shift when they place or compare the two
    // masks.
    Mask out(mask.width + 2 * radius, mask.height + 2 * radius);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            if (!mask.at(x, y)) continue;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (square || std::abs(dx) + std::abs(dy) <= radius)
                        out.put(x + radius + dx, y + radius + dy);
        }
    return out;
}

void paint(Canvas& canvas, const Mask& mask, int x, int y, Rgb colour) {
    for (int j = 0; j < mask.height; ++j)
        for (int i = 0; i < mask.width; ++i)
            if (mask.at(i, j)) canvas.set(x + i, y + j, colour);
}

// Here (x, y) is the corner of the mask, not of the ring, which starts radius pixels further up
// and left. Holes inside letters receive the outline too.
void paintOutline(Canvas& canvas, const Mask& mask, int x, int y, int radius, bool square, Rgb colour) {
    const Mask ring = grow(mask, radius, square);
    for (int j = 0; j < ring.height; ++j)
        for (int i = 0; i < ring.width; ++i)
            if (ring.at(i, j) && !mask.at(i - radius, j - radius))
                canvas.set(x - radius + i, y - radius + j, colour);
}

int styledWidth(const std::string& text, const Style& style) {
    // The shadow is the whole body shifted, so it widens the box by its offset to the right. A
    // text width of 19 with outline 1, rim 1 and shadowX 2 gives 19 + 4 + 2 = 25.
    return textWidth(text, style.face) + 2 * (style.outline + style.rim) + std::max(0, style.shadowX);
}

int styledHeight(const Style& style) {
    return textHeight(style.face) + 2 * (style.outline + style.rim) + std::max(0, style.shadowY);
}

namespace {

void paintBands(Canvas& canvas, const Mask& mask, int x, int y, const Style& style) {
    const int n = static_cast<int>(style.bands.size());
    for (int j = 0; j < mask.height; ++j) {
        // Integer division shares the rows out among the bands: 3 bands over 7 rows give rows 0-2,
        // 3-4 and 5-6. The list must not be empty, or the index would be -1.
        const Rgb band = style.bands[std::min(n - 1, j * n / mask.height)];
        for (int i = 0; i < mask.width; ++i)
            if (mask.at(i, j)) canvas.set(x + i, y + j, band);
    }
}

// Light catches the edges that face the upper left and the opposite edges
// fall into shade, so flat letters read as raised blocks.
void paintBevel(Canvas& canvas, const Mask& mask, int x, int y, const Style& style) {
    for (int j = 0; j < mask.height; ++j)
        for (int i = 0; i < mask.width; ++i) {
            if (!mask.at(i, j)) continue;
            // Edges are judged on the mask, where positions outside read as empty, so border
            // pixels count as edges. Light is tested first, so a stroke one pixel thick becomes
            // wholly light. Interior pixels keep their band colour.
            if (!mask.at(i, j - 1) || !mask.at(i - 1, j))
                canvas.set(x + i, y + j, style.light);
            else if (!mask.at(i, j + 1) || !mask.at(i + 1, j))
                canvas.set(x + i, y + j, style.dark);
        }
}

// The background pixels reachable from the edge of the box, so that a rim
// can ring the outside of a word without filling in the holes of O, A, D.
Mask outside(const Mask& solid) {
    Mask out(solid.width, solid.height);
    std::vector<std::pair<int, int>> todo;
    // Seeds the fill from all four sides; corners are pushed twice, which the visited test below
    // absorbs.
    for (int x = 0; x < solid.width; ++x) {
        todo.push_back({x, 0});
        todo.push_back({x, solid.height - 1});
    }
    for (int y = 0; y < solid.height; ++y) {
        todo.push_back({0, y});
        todo.push_back({solid.width - 1, y});
    }
    while (!todo.empty()) {
        // The pair is copied, since a reference into the vector would dangle after pop_back.
        auto [x, y] = todo.back();
        todo.pop_back();
        // Must come before the mask tests: positions beyond the box read as empty and cannot be
        // marked, so the fill would spread without end.
        if (x < 0 || y < 0 || x >= solid.width || y >= solid.height) continue;
        // The result doubles as the visited set, so a pixel is expanded once at most. Moving in
        // four directions keeps the fill from slipping diagonally between solid pixels that touch
        // at a corner.
        if (solid.at(x, y) || out.at(x, y)) continue;
        out.put(x, y);
        todo.push_back({x + 1, y});
        todo.push_back({x - 1, y});
        todo.push_back({x, y + 1});
        todo.push_back({x, y - 1});
    }
    return out;
}

// The outer ring: the grown body minus the outlined word and its holes.
void paintRim(Canvas& canvas, const Mask& mask, int x, int y, const Style& style) {
    const int pad = style.outline + style.rim;
    const Mask body = grow(mask, pad, style.squareOutline);
    Mask inner(body.width, body.height);
    const Mask outlined = grow(mask, style.outline, style.squareOutline);
    // Centres the outlined word in a mask of the body's size. The margins differ by pad - outline
    // = rim, hence the shift, and the empty border it leaves lets the fill run right round the
    // word.
    for (int j = 0; j < outlined.height; ++j)
        for (int i = 0; i < outlined.width; ++i)
            if (outlined.at(i, j)) inner.put(i + style.rim, j + style.rim);
    const Mask open = outside(inner);
    for (int j = 0; j < body.height; ++j)
        for (int i = 0; i < body.width; ++i)
            if (body.at(i, j) && open.at(i, j)) canvas.set(x + i, y + j, style.rimColour);
}

}  // namespace

void drawStyled(Canvas& canvas, int x, int y, const std::string& text, const Style& style) {
    const Mask mask = renderText(text, style.face);
    const int pad = style.outline + style.rim;
    const Mask body = grow(mask, pad, style.squareOutline);
    // The shadow goes first so that the lettering covers it, and it is cast by the full body, rim
    // and outline included.
    if (style.shadowX != 0 || style.shadowY != 0)
        paint(canvas, body, x + style.shadowX, y + style.shadowY, style.shadowColour);
    // The rim takes the corner of the box, while the layers below take the corner of the bare
    // text, pad pixels further in.
    if (style.rim > 0) paintRim(canvas, mask, x, y, style);
    if (style.outline > 0)
        paintOutline(canvas, mask, x + pad, y + pad, style.outline, style.squareOutline, style.outlineColour);
    paintBands(canvas, mask, x + pad, y + pad, style);
    // Has to follow the bands, which would otherwise paint over the lit and shaded edges.
    if (style.bevel) paintBevel(canvas, mask, x + pad, y + pad, style);
}

void drawStyledCentred(Canvas& canvas, int centreX, int y, const std::string& text,
                       const Style& style) {
    // The shadow is left out, so the lettering itself is centred. A box of 23 at centre 160 starts
    // at 160 - 11 = 149 and ends at 171.
    const int boxWidth = textWidth(text, style.face) + 2 * (style.outline + style.rim);
    drawStyled(canvas, centreX - boxWidth / 2, y, text, style);
}

}  // namespace art::letters
