/*
 * Decides the guide's behaviour from arguments alone, with no stored state: hint to action,
 * tutorial step to next hint, elapsed time to visible characters, and press point to pass or
 * block. CharCount and Prefix skip UTF-8 continuation bytes in the same way, so a count from one
 * is a valid length for the other.
 */
#include "ui/GuideRules.h"

#include <algorithm>

GuideRules::HintAction GuideRules::ActionOf(int hint) {
    switch (hint) {
        case 1:
            return HintAction::AdvanceWelcome;
        case 3:
            return HintAction::LookWeddingMarker;
        case 4:
            return HintAction::Nothing;
        case 6:
            return HintAction::OpenSpotlight;
        case 7:
            return HintAction::LookFloor;
        case 8:
            return HintAction::CircleFloor;
        case 10:
            return HintAction::CircleMissionButton;
        case 11:
            return HintAction::CircleCollect;
        case 12:
            return HintAction::CircleReceptionGo;
        case 13:
            return HintAction::AdvanceFastToTask;
        default:
            return HintAction::ShowNext;
    }
}

// lo and hi bound the hints of a step. In UnlockFloor a current hint of 2 gives max(4, 3) = 4, the
// next call gives 5, and further calls stay at 5.
int GuideRules::HintAfterNext(BaseTutorialState step, int current) {
    int lo = -1, hi = -1;
    switch (step) {
        case BaseTutorialState::WaitCustomer:  // the first customer came
            lo = hi = 2;
            break;
        case BaseTutorialState::UnlockSuit:   // the suit is bought (the camera's glide follows)
        case BaseTutorialState::UnlockFloor:  // 4: build the floor, 5: the build began
            lo = 4;
            hi = 5;
            break;
        case BaseTutorialState::LookMale:
            lo = hi = 7;
            break;
        case BaseTutorialState::TakePhoto:
            lo = hi = 9;
            break;
        case BaseTutorialState::CompleteTask:  // 11: the mission window opened, 12: collected
            lo = 11;
            hi = 12;
            break;
        case BaseTutorialState::FastToTask:
            lo = hi = 13;
            break;
        default:
            return std::min(current + 1, kHintCount - 1);
    }
    if (current >= hi) return std::max(current, hi);  // never backwards; a repeat re-shows
    return std::max(lo, current + 1);
}

int GuideRules::CharCount(std::string_view s) {
    int n = 0;
    // Bytes of the form 10xxxxxx continue a character, so a two-byte letter counts once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string_view GuideRules::Prefix(std::string_view s, int n) {
    if (n <= 0) return s.substr(0, 0);
    int seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The cut falls on the first byte of the character after the nth, so no character is
            // split.
            if (seen == n) return s.substr(0, i);
            ++seen;
        }
    }
    return s;
}

float GuideRules::TypingSeconds(int chars) {
    // Integer division drops the remainder: 60 characters give 2 s, 24 give 0 raised to 1.5, and
    // 100 give 4 capped at 2.5.
    const int whole = std::max(chars, 0) / 25;
    return std::clamp(static_cast<float>(whole), 1.5f, 2.5f);
}

int GuideRules::CharsShown(int chars, float elapsed) {
    if (chars <= 0) return 0;
    const float t = elapsed / TypingSeconds(chars);
    if (t >= 1.0f) return chars;
    // 50 characters take 2 s, so after 0.5 s the product is 12.5 and 12 show.
    return std::clamp(static_cast<int>(static_cast<float>(chars) * t), 0, chars);
}

bool GuideRules::PressPasses(const Cover& c, glm::vec2 p) {
    // A hint that is up takes the press for itself; the blocking mask takes every press.
    if (c.hintUp || c.clickMask) return false;
    if (!c.spotlight) return true;
    const glm::vec2 d = p - c.hole;
    // Squared lengths avoid a root. A press exactly on the edge is blocked, and a radius of zero
    // lets nothing through.
    return c.radius > 0.0f && d.x * d.x + d.y * d.y < c.radius * c.radius;
}
