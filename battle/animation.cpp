#include "battle/animation.h"

#include <cstdlib>
#include <cstring>

namespace {

bool validAction(int action) { return action >= 0 && action < actionCount; }

bool isSeparator(char c) { return c == ' ' || c == ','; }

// The value of slot `slot`, with every slot past the record read as the end
// of the list, so a list cut short at the last slot still ends.
int32_t slotValue(const Actor& actor, int slot) {
    return slot >= 0 && slot < animationSlots ? actor.animation[slot] : listEnd;
}

// A token as a frame number: base 10 as strtol reads it, within what the
// drawing can use, so that -1 (the end marker) or a number near the int limit
// can never come out of a script.
int32_t frameNumber(const char* token) {
    const long value = std::strtol(token, nullptr, 10);
    return static_cast<int32_t>(value < 0 ? 0 : value > largestFrameNumber ? largestFrameNumber : value);
}

}  // namespace

void parseAnimation(Actor& actor, int action, const char* script) {
    if (!validAction(action) || !script) return;
    char buffer[scriptBufferSize];
    std::strncpy(buffer, script, scriptBufferSize - 1);
    buffer[scriptBufferSize - 1] = '\0';

    const int first = slotsPerAction * action;
    // Room for the values and, after them, the end marker.
    const int lastValueSlot = animationSlots - 2;
    int slot = first;
    for (char* token = buffer; *token != '\0';) {
        while (isSeparator(*token)) ++token;
        if (*token == '\0') break;
        char* end = token;
        while (*end != '\0' && !isSeparator(*end)) ++end;
        const bool last = *end == '\0';
        *end = '\0';
        if (slot <= lastValueSlot) actor.animation[slot++] = frameNumber(token);
        if (last) break;
        token = end + 1;
    }
    actor.animation[slot] = listEnd;
}

void setAction(Actor& actor, int action) {
    if (!validAction(action)) return;
    actor.frame = actor.animation[slotsPerAction * action];
    actor.frameIndex = 0;
    actor.action = action;
}

bool stepAnimation(Actor& actor) {
    if (--actor.frameDelay >= 0) return false;
    const int action = validAction(actor.action) ? actor.action : 0;
    actor.frameIndex += 1;
    actor.frame = slotValue(actor, slotsPerAction * action + actor.frameIndex);
    actor.frameDelay = frameDelays[action];
    if (actor.frame == listEnd) {
        actor.frame = actor.animation[slotsPerAction * action];
        actor.frameIndex = 0;
        return true;
    }
    return false;
}
