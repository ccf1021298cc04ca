#include "engine/world/Screen.h"

#include <algorithm>

namespace engine::world {
namespace {
struct State {
    int width = 1920;
    int height = 1080;
    bool customSafeArea = false;
    Rect safeArea{0, 0, 1920, 1080};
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
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    if (!s.customSafeArea) {
        s.safeArea = Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
    }
    ++s.version;
}

Rect Screen::SafeArea() {
    return S().safeArea;
}

void Screen::SetSafeArea(const Rect& area) {
    S().safeArea = area;
    S().customSafeArea = true;
    ++S().version;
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
    unsigned version = S().version;
    S() = State{};
    S().version = version + 1;
}

} // namespace engine::world
