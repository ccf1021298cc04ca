/*
 * Takes a picture of the camera's view in a routine that waits for the end of the frame, encodes
 * the pixels as PNG and writes the file. The key check in Update and a direct call to Capture both
 * start that routine. Update alone raises _isCapture and starts nothing while it is set; the
 * routine lowers it on success and on failure. A failure is logged and ends the routine without
 * calling the callback.
 */
#include "framework/devtools/CameraScreenCapture.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/ImageCodec.h"
#include "engine/os/DateTime.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "engine/render/CameraCapture.h"
#include "engine/ui/Input.h"
#include "engine/world/Texture.h"

namespace framework::devtools {

namespace {

// The command key where keyboards have one, else the control key.
engine::ui::KeyCode ModifierKey() {
    return engine::Application::Platform() == engine::RuntimePlatform::MacOS
               ? engine::ui::KeyCode::LeftCommand
               : engine::ui::KeyCode::LeftControl;
}

std::string Folder() {
    return engine::os::Paths::Join(engine::os::Paths::DataDir(), "Screenshots");
}

} // namespace

void CameraScreenCapture::Update() {
    if (engine::ui::Input::GetKey(ModifierKey()) && engine::ui::Input::GetKey(engine::ui::KeyCode::K) &&
        !_isCapture) {
        _isCapture = true;
        StartRoutine(CaptureRoutine({}));
    }
}

// Leaves _isCapture as it is, so a capture asked for here does not by itself make IsCapture true,
// and several can be pending in one frame.
void CameraScreenCapture::Capture(std::function<void()> callback) {
    StartRoutine(CaptureRoutine(std::move(callback)));
}

// The time goes down to whole seconds, so two captures of the same size within one second get the
// same path.
std::string CameraScreenCapture::ScreenshotPath() const {
    return Folder() + "/screen_" + std::to_string(imageWidth) + "x" + std::to_string(imageHeight) + "_" +
           engine::os::DateTime::Now().ToString("yyyy-MM-dd_HH-mm-ss") + ".png";
}

engine::Routine CameraScreenCapture::CaptureRoutine(std::function<void()> callback) {
    // What the frame drew is complete only once it has been drawn.
    co_await engine::EndOfFrame();
    // Shared by the capture, encoding and writing steps, so the log shows the text of the step
    // that failed.
    std::string error;
    std::shared_ptr<engine::world::Texture> picture =
        engine::render::CameraCapture::Capture(imageWidth, imageHeight, &error);
    std::optional<std::string> png;
    if (picture) {
        engine::net::DownloadedImage image{picture->Width(), picture->Height(), picture->Pixels()};
        png = engine::net::ImageCodec::EncodePng(image, &error);
    }
    // Worked out once, because a second call could fall in the next second and log a name other
    // than the one written.
    const std::string path = ScreenshotPath();
    // The order matters: no folder is made without an encoded picture, and the folder must exist
    // before the write. The folder step fills in no error text, so its failure is logged with the
    // path instead.
    if (!png || !engine::os::File::CreateDirectories(Folder()) ||
        !engine::os::File::WriteAtomic(path, *png, &error)) {
        engine::Log::Error("The screenshot could not be taken: " + (error.empty() ? path : error));
        _isCapture = false;
        co_return;
    }
    engine::Log::Info("Took screenshot to: " + path);
    if (callback) {
        callback();
    }
    _isCapture = false;
}

void CameraScreenCapture::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("imageWidth", imageWidth);
    visitor.Field("imageHeight", imageHeight);
    visitor.Field("_isCapture", _isCapture);
}

} // namespace framework::devtools
