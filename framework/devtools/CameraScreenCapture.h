#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"

namespace framework::devtools {

// Saves a PNG of the main camera's view, `imageWidth` by `imageHeight` pixels, under the writable folder's
// "Screenshots" when the left command key (left control where there is none) and K are held: once per frame
// while they are.
class CameraScreenCapture : public engine::Component {
public:
    int imageWidth = 1920;
    int imageHeight = 1080;

    void Update() override;
    // A capture at the end of this frame that calls `callback` when its file is written.
    void Capture(std::function<void()> callback);

    bool IsCapture() const { return _isCapture; }
    // "{folder}/screen_{width}x{height}_{yyyy-MM-dd_HH-mm-ss}.png" for the local time now.
    std::string ScreenshotPath() const;

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Routine CaptureRoutine(std::function<void()> callback);

    bool _isCapture = false;
};

MENAGERIE_TYPE(CameraScreenCapture, "framework::devtools::CameraScreenCapture", engine::Component)

} // namespace framework::devtools
