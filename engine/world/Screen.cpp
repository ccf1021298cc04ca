/*
 * Holds the display's size, safe area and dpi in one process-wide state. The safe area is stored
 * as reported and clipped on each query, so it adapts to later size changes without being reported
 * again.
 */
#include "engine/world/Screen.h"

#include <algorithm>

namespace engine::world {
namespace {
struct State {
    int width = 1920;
    int height = 1080;
    bool reported = false;
    Rect reportedArea; // as reported; clipped to the screen when asked for
    float dpi = 96;
    unsigned version = 1;
};
State& S() {
    static State state;
    return state;
}
} // namespace

int Screen::Width() {
    return S().width;
}
int Screen::Height() {
    return S().height;
}

void Screen::SetSize(int width, int height) {
    State& s = S();
    // At least one pixel each way, so Camera's divisions by width and height never meet zero.
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    ++s.version;
}

Rect Screen::SafeArea() {
    const State& s = S();
    Rect whole(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
    if (!s.reported) {
        return whole;
    }
    float minX = std::max(s.reportedArea.x, 0.0f);
    float minY = std::max(s.reportedArea.y, 0.0f);
    // A reported area with y 40 and height 1100 on a 1080-pixel-high screen is cut at 1080,
    // leaving a height of 1040.
    float maxX = std::min(s.reportedArea.x + s.reportedArea.width, whole.width);
    float maxY = std::min(s.reportedArea.y + s.reportedArea.height, whole.height);
    if (maxX <= minX || maxY <= minY) {
        return whole; // nothing of it is left on this screen: an empty area would hide the whole UI
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void Screen::SetSafeArea(const Rect& area) {
    S().reportedArea = area;
    S().reported = true;
    ++S().version;
}

void Screen::ClearSafeArea() {
    if (S().reported) {
        S().reported = false;
        ++S().version;
    }
}

float Screen::Dpi() {
    return S().dpi;
}
void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
}
unsigned Screen::Version() {
    return S().version;
}

void Screen::ResetState() {
    // The counter carries on across the reset; starting again at 1 could match a number a reader
    // has kept and hide the change.
    unsigned version = S().version;
    S() = State{};
    S().version = version + 1;
}

} // namespace engine::world
