#include "graphics/cachedText.h"

#include <cstring>

#include "platform/pictures.h"

void setCachedText(CachedText& cached, TTF_Font* font, const char* text) {
    if (!text) text = "";
    // Only the first 99 characters count, as many as the copy holds, so a longer text cut on
    // storing still compares equal.
    if (cached.renders > 0 && cached.font == font && std::strncmp(cached.text.data(), text, cached.text.size() - 1) == 0)
        return;
    releaseCachedText(cached);
    cached.font = font;
    std::strncpy(cached.text.data(), text, cached.text.size() - 1);
    cached.text.back() = '\0';
    const SDL_Color black = {0, 0, 0, 0};
    if (font && cached.text[0] != '\0') cached.rendered = TTF_RenderUTF8_Solid(font, cached.text.data(), black);
    // Counted even if nothing was rendered, so an empty or failed text is not retried every call.
    cached.renders += 1;
}

void drawCachedText(SDL_Surface* target, const CachedText& cached, int32_t x, int32_t y) {
    if (!target || !cached.rendered) return;
    SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    composePicturePart(cached.rendered, nullptr, target, &place);
}

void releaseCachedText(CachedText& cached) {
    if (cached.rendered) SDL_FreeSurface(cached.rendered);
    cached.rendered = nullptr;
    // Forgets its words too, so that setting the same words renders them again.
    cached.font = nullptr;
    cached.text[0] = '\0';
}
