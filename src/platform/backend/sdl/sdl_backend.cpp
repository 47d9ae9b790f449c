/*
 * Opens the window and its renderer, turns SDL events into the engine's input events, and shows a
 * frame when it differs from the last one. Input passes through a queue: pumpEvents() translates
 * and stores events, and pollInput() hands them over later. Output goes through present(), which
 * records the scene, asks the repaint gate whether to draw, then replays the commands. The two
 * meet at the gate, since window events seen while pumping mark it stale. Both directions share
 * the same letterbox arithmetic, so a click lands on what is drawn beneath it.
 */
#include "backend/sdl/sdl_backend.h"

#include <algorithm>
#include <string>

#include "audio/mixer.h"

#include "backend/sdl/key_names.h"
#include "backend/sdl/scene_renderer.h"
#include "backend/sdl/sdl_mixer.h"
#include "engine.h"
#include "io/log.h"
#include "resources/resources.h"

namespace engine {

namespace {

// A variable that is set but empty counts as not set.
bool named(const char* variable) {
    const char* v = SDL_getenv(variable);
    return v && *v;
}

// The video drivers that can show a window here, for when SDL_VIDEODRIVER does not name one. Left to
// itself SDL falls back to its offscreen driver where there is no display: the game would run unseen
// until killed. X11 and Wayland are tried where their display is named (trying Wayland elsewhere
// prints the library's complaint), KMS/DRM for a bare console.
std::string displayDrivers() {
    // SDL tries a comma-separated list from left to right. With only DISPLAY set this gives
    // "x11,kmsdrm".
    std::string drivers;
    if (named("DISPLAY")) drivers += "x11,";
    if (named("WAYLAND_DISPLAY")) drivers += "wayland,";
    return drivers + "kmsdrm";
}

}  // namespace

// The driver hint has to be set before SDL_InitSubSystem, which picks the driver. Each way out
// leaves mixer_ filled, because mixer() dereferences it unchecked.
SdlBackend::SdlBackend() {
    bool driverAsked = named("SDL_VIDEODRIVER");
    if (!driverAsked) SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers().c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // Without a display, the caller says so in one line; nothing else is started.
        noDisplay_ = !driverAsked;
        if (!noDisplay_) log::error("window: cannot start SDL video: {}", SDL_GetError());
        mixer_ = std::make_unique<RecordingMixer>();
        return;
    }
    // SDL reads this hint as a texture is created, so it is set before any exist; "1" asks for
    // linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touch comes as touch, handled below
    window_ = SDL_CreateWindow("Rootstock", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log::error("window: cannot open a window: {}", SDL_GetError());
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (renderer_) SDL_RenderSetVSync(renderer_, 1);  // where the driver has it; the loop paces itself anyway
        }
        if (!renderer_) log::error("window: no renderer: {}", SDL_GetError());
    }
    if (window_) mixer_ = std::make_unique<SdlMixer>();
    else mixer_ = std::make_unique<RecordingMixer>();
}

// Members would be destroyed only after this body, too late for the scene: its textures belong to
// the renderer, so it goes first, then the renderer, then the window.
SdlBackend::~SdlBackend() {
    scene_.reset();
    mixer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The window owns SDL: once its last subsystem is down, shut the rest (timers, the D-Bus link).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Mixer& SdlBackend::mixer() { return *mixer_; }

// Tries the full width first and falls back to the full height when that is too tall. 1000×1000
// gives 1000×562 at (0, 219); 2000×900 would need a height of 1125, so it becomes 1600×900 at
// (200, 0). The products are taken in long long so that a large size cannot overflow int.
SDL_Rect letterboxViewport(int w, int h) {
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    int vw = w, vh = static_cast<int>(static_cast<long long>(w) * 9 / 16);
    if (vh > h) {
        vh = h;
        vw = static_cast<int>(static_cast<long long>(h) * 16 / 9);
    }
    return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

// For a 1000×450 window with a 2000×900 output the viewport is 1600×900 at x = 200. Window x = 500
// becomes pixel 1000, then 800/1600, half the view's width; x = 50 becomes pixel 100 and ends at
// minus a sixteenth of it. The max(1, ...) guards keep an empty window or viewport from dividing
// by zero.
Vec2 windowToView(Vec2 window, int windowW, int windowH, int outputW, int outputH) {
    // Window coordinates → renderer pixels (high-DPI windows differ) → view pixels.
    float px = window.x * static_cast<float>(outputW) / static_cast<float>(std::max(1, windowW));
    float py = window.y * static_cast<float>(outputH) / static_cast<float>(std::max(1, windowH));
    SDL_Rect v = letterboxViewport(outputW, outputH);
    return {(px - static_cast<float>(v.x)) * Input::kViewWidth / static_cast<float>(std::max(1, v.w)),
            (py - static_cast<float>(v.y)) * Input::kViewHeight / static_cast<float>(std::max(1, v.h))};
}

SDL_Rect SdlBackend::viewport() const {
    int w = 1280, h = 720;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return letterboxViewport(w, h);
}

Vec2 SdlBackend::toView(float wx, float wy) const {
    int winW = 1, winH = 1, outW = 1, outH = 1;
    if (window_) SDL_GetWindowSize(window_, &winW, &winH);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    return windowToView({wx, wy}, winW, winH, outW, outH);
}

void SdlBackend::toggleFullscreen() {
    if (!window_) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Positions are mapped as each event is read, with the window's size at that moment.
void SdlBackend::pumpEvents() {
    using T = InputEvent::Type;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: closeRequested_ = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // The window's content or size may have changed although the game's frame has
                    // not, so the gate must not rely on its comparison.
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_RESIZED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_FOCUS_LOST: gate_.invalidate(); break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: gate_.invalidate(); break;
            case SDL_MOUSEMOTION: queued_.push_back({T::PointerMove, toView(e.motion.x, e.motion.y), 0, {}}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Mouse events SDL makes up from touches are dropped; the finger cases below
                // already queue those.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // SDL numbers left, middle and right 1, 2 and 3; here left is 0, right is 1, and
                // any other button is 2.
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                queued_.push_back({e.type == SDL_MOUSEBUTTONDOWN ? T::ButtonDown : T::ButtonUp,
                                   toView(e.button.x, e.button.y), b, {}});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The first finger is the pointer; others are ignored until it lifts.
                if (e.type == SDL_FINGERDOWN && finger_ == -1) finger_ = e.tfinger.fingerId;
                // Only a finger going down can claim the pointer, so one already resting on the
                // screen does not take over when the first lifts.
                if (e.tfinger.fingerId != finger_) break;
                int winW = 1, winH = 1;
                if (window_) SDL_GetWindowSize(window_, &winW, &winH);
                // Touch positions come as fractions of the window: 0.5 across a 1280-wide window
                // is 640.
                Vec2 at = toView(e.tfinger.x * winW, e.tfinger.y * winH);
                T type = e.type == SDL_FINGERDOWN ? T::ButtonDown : e.type == SDL_FINGERUP ? T::ButtonUp : T::PointerMove;
                queued_.push_back({type, at, 0, {}});
                if (e.type == SDL_FINGERUP) finger_ = -1;
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key yields one KeyDown, not a stream of them.
                if (e.key.repeat) break;
                SDL_Keycode k = e.key.keysym.sym;
                bool alt = e.key.keysym.mod & KMOD_ALT;
                if (e.type == SDL_KEYDOWN && (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER)))) {
                    toggleFullscreen();
                    break;
                }
                queued_.push_back({e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, {}, 0, keyName(k)});
                break;
            }
            default: break;
        }
    }
}

// Appends in arrival order and keeps what the caller's list already holds.
void SdlBackend::pollInput(std::vector<InputEvent>& events) {
    for (auto& e : queued_) events.push_back(std::move(e));
    queued_.clear();
}

int SdlBackend::refreshRate() const {
    SDL_DisplayMode mode;
    // SDL reports 0 for an unknown rate; anything outside 24 to 500 is treated the same way and
    // gives 60.
    if (window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate >= 24 && mode.refresh_rate <= 500)
        return mode.refresh_rate;
    return 60;
}

void SdlBackend::present(Engine& engine) {
    if (!renderer_) return;
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return;  // shown again, it is exposed
    // Built on the first visible frame, because the resources come from the engine.
    if (!scene_) scene_ = std::make_unique<SceneRenderer>(renderer_, engine.resources());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const DrawCommands& frame = scene_->record(engine, letterboxViewport(w, h));
    // Asked after recording, which may itself change the texture generation. An unchanged frame
    // therefore still costs a recording, but no drawing.
    if (!gate_.admit(frame, w, h, scene_->textureGeneration())) {
        ++unchanged_;
        return;
    }
    // The clear paints the bars around the viewport too, and is needed each time because SDL does
    // not promise to keep the back buffer after a present.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    frame.replay(renderer_);
    SDL_RenderPresent(renderer_);
    ++presented_;
}

}  // namespace engine
