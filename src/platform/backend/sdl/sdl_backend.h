// SdlBackend: the window. A resizable window (1280×720 at first) shows the game's 16:9 view
// letterboxed; F11 and Alt+Enter toggle fullscreen; mouse and touch arrive as the same pointer
// events, mapped through the letterbox to view pixels; the picture is drawn at most once per displayed
// frame, and only when it differs from the one on screen (RepaintGate says when), with vsync where
// the driver has it. A minimised or hidden window draws nothing.
// Unless SDL_VIDEODRIVER names a driver, only drivers that show something are tried (X11 or Wayland
// where their display is named, KMS/DRM on a console): where none works, noDisplay() is set and
// nothing else (sound included) is started.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "backend/backend.h"
#include "backend/sdl/repaint_gate.h"
#include "core/math.h"

namespace engine {

// The largest 16:9 area of an output `width` × `height` pixels, centred (empty for an empty output).
SDL_Rect letterboxViewport(int width, int height);
// A point in window coordinates → view pixels (Input::kViewWidth × kViewHeight across the letterboxed
// viewport), for a window `windowW` × `windowH` whose renderer output is `outputW` × `outputH` pixels
// (they differ on high-DPI screens). Points on the black bars map outside the view.
Vec2 windowToView(Vec2 window, int windowW, int windowH, int outputW, int outputH);

class SdlMixer;
class SceneRenderer;
class Resources;

class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;

    bool ok() const { return window_ != nullptr; }
    // No display to open a window on (and no video driver asked for through SDL_VIDEODRIVER).
    bool noDisplay() const { return noDisplay_; }
    // Reads the window's events into the queue the next frame takes.
    void pumpEvents();
    void pollInput(std::vector<InputEvent>& events) override;
    Mixer& mixer() override;
    void present(Engine& engine) override;
    bool closeRequested() const override { return closeRequested_; }
    // Something outside the game's frame needs the window drawn again (exposed, resized ...).
    bool repaintDue() const { return gate_.stale(); }
    // The display's refresh rate in frames a second (60 when the driver does not say).
    int refreshRate() const;
    // Frames drawn and presented, and frames found unchanged and left undrawn, so far.
    long presentedFrames() const { return presented_; }
    long unchangedFrames() const { return unchanged_; }

    // The letterboxed 16:9 area of the window, in renderer pixels.
    SDL_Rect viewport() const;

private:
    Vec2 toView(float windowX, float windowY) const;
    void toggleFullscreen();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Mixer> mixer_;  // an SdlMixer with a window; silent without one
    std::unique_ptr<SceneRenderer> scene_;
    RepaintGate gate_;
    long presented_ = 0, unchanged_ = 0;

    std::vector<InputEvent> queued_;
    bool closeRequested_ = false;
    bool noDisplay_ = false;
    SDL_FingerID finger_ = -1;
};

}  // namespace engine
