/*
 * Runs the game in an SDL window. open() builds the platform's parts in the order they need one
 * another and hands pointers to them to the Runtime base; run() then waits for events and paces
 * step(). A step handles queued events, turns them into the frame's input, runs the model's frame,
 * gathers the players, fields and dropdowns now in the tree, and draws if something changed and
 * the window can be seen. What passes between these stages is kept in Loop, whose frameMutex keeps
 * a preference flush from another thread out of a running frame. Screenshots are queued there too
 * and served by the next draw.
 */
#include "platform/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "platform/Animator.h"
#include "platform/AudioPlayer.h"
#include "platform/Dropdown.h"
#include "platform/InputField.h"
#include "platform/KeyShortcut.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/TweenRunner.h"
#include "platform/headless/HeadlessAdvertService.h"
#include "platform/headless/HeadlessGamesService.h"
#include "platform/headless/HeadlessShareSheet.h"
#include "platform/sdl/CurlHttpClient.h"
#include "platform/sdl/DropdownList.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlPointer.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SystemFonts.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TtfTextMeasure.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace tavik {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kMaxFrameSeconds = 0.1;   // a longer pause (an idle sleep, a debugger) counts as this
constexpr int kQuietFramesBeforeIdle = 10; // state machines take a few ticks between visible steps
constexpr double kIdleHeartbeat = 1.0;     // an idle loop still ticks once a second
constexpr double kAudioHeartbeat = 0.25;   // ... four times a second while sound plays
// Half a blink: the caret shows for this long and is then hidden for as long.
constexpr double kCaretBlink = 0.53;

// The type is registered on the first call and kept, so the thread that pushes the event and the
// loop that receives it compare the same number.
Uint32 wakeEventType() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

// Ends the loop's wait in SDL_WaitEventTimeout early. The event carries nothing and handle() drops
// it; the HTTP client gets this function as its `wake`, and SDL allows pushing from any thread.
void pushWake() {
    SDL_Event e{};
    e.type = wakeEventType();
    SDL_PushEvent(&e);
}

// SDL, SDL2_ttf and SDL2_image, started for the life of a runtime.
struct SdlSystem {
    bool ok = false;
    std::string error;
    SdlSystem() {
        // The hints come before SDL_Init because SDL reads some of them only while it starts. This
        // one makes Android's back button arrive as the key SDLK_AC_BACK.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        // Touches make no mouse events and the mouse makes no touches, so one press is not
        // reported in both forms.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start SDL: ") + SDL_GetError();
            return;
        }
        if (TTF_Init() != 0) {
            error = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
            // Undone by hand, since the destructor does nothing while `ok` is false.
            SDL_Quit();
            return;
        }
        IMG_Init(IMG_INIT_PNG);
        SDL_StopTextInput(); // typing starts when an input field takes the focus
        ok = true;
    }
    ~SdlSystem() {
        if (!ok) return;
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
};

fs::path orDefault(const fs::path& given, const fs::path& fallback) {
    return given.empty() ? fallback : given;
}
} // namespace

namespace detail {
// The order of the members is their lifetime: they are destroyed from the last to the first, so
// the scene goes before the caches it draws with, those before the window that owns the renderer,
// and SDL itself goes last. A new member belongs below everything it uses.
struct SdlPlatform {
    SdlSystem system;
    std::unique_ptr<SdlWindow> window;
    ResourceLoader resources;
    MemoryPreferenceStore memoryPrefs;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TtfTextMeasure> measure;
    std::unique_ptr<SdlDevice> device;
    std::unique_ptr<CurlHttpClient> http;
    // A desktop has no games service or advert network: the in-process stand-ins answer.
    HeadlessGamesService games;
    HeadlessAdvertService adverts;
    HeadlessShareSheet share; // only when the game gives none
    SdlClipboard clipboard;
    std::unique_ptr<MixerAudio> audio;
    std::unique_ptr<SdlTextureCache> textures;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<SceneRenderer> scene;
    // Plain pointers to the members above, or to services the game passed in, which have to
    // outlive the runtime.
    RuntimeParts parts;
};
} // namespace detail

// What the loop remembers between events and frames. Event handlers mostly set marks here;
// applyInput() and step() act on them when the next frame runs.
struct SdlRuntime::Loop {
    SdlPointer pointer;
    Letterbox letterbox;
    std::recursive_mutex frameMutex; // a frame, or a flush from the OS's lifecycle thread
    std::atomic<bool> background{false};
    // Set while the window is minimised or hidden. Frames still run then, but nothing is drawn.
    bool hidden = false;
    bool closed = false;
    // Stays set until a frame has really been drawn, so a change made while the window is hidden
    // shows when it returns.
    bool redraw = true;
    // Steps in a row without anything going on; one busy step sets it back to zero.
    int quietFrames = 0;
    bool lastFrameBusy = true;
    std::vector<std::string> shortcutKeys; // pressed, waiting for their frame
    bool backKey = false;
    // An open dropdown took a press whose release has not come yet; that release must not reach
    // the model either.
    bool swallowRelease = false;
    // A handle and not a pointer, because the node may be destroyed during a frame; it is looked
    // up again at each use.
    NodeHandle focusedField{};
    NodeHandle openDropdown{};
    bool textInputOn = false;
    // -1 without a focused field, 0 while the caret shows, 1 while it is hidden.
    int caretPhase = -1;
    double clockAtFocus = 0;
    // These three lists hold plain pointers into the tree, gathered again after every frame; once
    // nodes may have been destroyed they are stale until the next gathering.
    std::vector<AudioPlayer*> players;
    std::vector<InputField*> fields;
    std::vector<Dropdown*> dropdowns;
    bool animating = false;    // an animator has time to run through
    bool soundPlaying = false; // a player plays: the loop may sleep, but wakes often
    std::uint64_t drawn = 0;
    std::optional<Clock::time_point> firstPresent;
    struct Capture {
        fs::path file;
        std::function<void(const CapturedImage&)> done;
    };
    // Requests for the next drawn frame: each names a file, a callback, or both.
    std::vector<Capture> captures;
};

// ---- construction -----------------------------------------------------------------------------

std::filesystem::path SdlRuntime::defaultDataDir() {
    return SdlDevice::preferencePath();
}

// Returns null with `error` filled when SDL, the window or the fonts fail. What was already built
// goes with `p`, so a failed start leaves nothing running.
std::unique_ptr<SdlRuntime> SdlRuntime::open(SdlOptions o, std::string& error) {
    auto p = std::make_unique<detail::SdlPlatform>();
    if (!p->system.ok) {
        error = p->system.error;
        return nullptr;
    }
    p->window =
        SdlWindow::open(SdlWindowOptions{o.windowWidth, o.windowHeight, o.fullscreen, o.renderer}, error);
    if (!p->window) return nullptr;
    // Set before the fonts and services are made, so that the loader knows its folder by the time
    // the runtime asks for anything.
    p->resources.setRoot(o.assetRoot);
    std::vector<fs::path> fallbacks = o.fallbackFonts;
    if (fallbacks.empty()) fallbacks = {o.assetRoot / "Fonts" / "hangul.ttf"};
    p->fonts = std::make_unique<FontLibrary>(
        orDefault(o.defaultFont, o.assetRoot / "Fonts" / "main.ttf"), fallbacks,
        o.systemFonts ? *o.systemFonts : SystemFonts::present(SystemFonts::knownPlaces()));
    if (!p->fonts->face({}, FontLibrary::pixelSize(36), false)) {
        // Every screen would be wordless, the error panels too: better not to start at all.
        error = "no font can be opened: the game's own (" + p->fonts->defaultFace().string() +
                ") cannot be read and the system has none of its usual faces. Install the game again.";
        return nullptr;
    }
    p->measure = std::make_unique<TtfTextMeasure>(*p->fonts);
    fs::path dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    // SDL may have no folder for the user; the game then keeps its data in the system's temporary
    // folder.
    if (dataDir.empty()) dataDir = fs::temp_directory_path() / "tavik";
    p->device = std::make_unique<SdlDevice>(dataDir);
    p->http = std::make_unique<CurlHttpClient>(CurlHttpOptions{.wake = pushWake});
    SDL_Renderer* renderer = p->window->renderer();
    p->textures = std::make_unique<SdlTextureCache>(renderer);
    p->text = std::make_unique<TextRenderer>(renderer, *p->fonts);
    p->scene = std::make_unique<SceneRenderer>(renderer, *p->textures, *p->text, *p->fonts);
    // The software renderer pays for scaling at every draw, so only there are pictures and texts
    // made at their final size.
    p->scene->setPrescale(p->window->software());
    RuntimeParts& parts = p->parts;
    parts.resources = &p->resources;
    // From here on a service given in the options wins over the built-in one. The options' objects
    // stay the caller's.
    parts.prefs = o.prefs ? o.prefs : &p->memoryPrefs;
    parts.device = p->device.get();
    parts.http = p->http.get();
    parts.games = o.games ? o.games : &p->games;
    parts.adverts = o.adverts ? o.adverts : &p->adverts;
    parts.share = o.share ? o.share : &p->share;
    parts.clipboard = &p->clipboard;
    parts.textMeasure = p->measure.get();
    parts.seed = o.seed;
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(p->window->window(), &shownWidth, &shownHeight);
    log::info("window ", shownWidth, "x", shownHeight, ", renderer ", p->window->rendererName(),
              p->window->software() ? " (software)" : "");
    return std::unique_ptr<SdlRuntime>(new SdlRuntime(std::move(p)));
}

namespace {
// Runs on the thread that raises the event: for the app's lifecycle on a phone that is the
// OS's own thread, while the OS still gives the app time; so the flush happens here and not
// when the main loop gets round to the event.
int SDLCALL lifecycleFilter(void* user, SDL_Event* e) {
    switch (e->type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_TERMINATING:
    case SDL_QUIT:
        static_cast<SdlRuntime*>(user)->flushPreferences();
        break;
    default:
        break;
    }
    // 1 keeps the event in the queue, so handle() still sees it and closes the loop or stops the
    // drawing.
    return 1;
}
} // namespace

// The holder comes before Runtime so that platform->parts exists when Runtime's constructor reads
// it.
SdlRuntime::SdlRuntime(std::unique_ptr<detail::SdlPlatform> p)
    : SdlPlatformHolder{std::move(p)}, Runtime(platform->parts), loop_(std::make_unique<Loop>()) {
    loop_->letterbox = platform->window->letterbox(world().canvasSize());
    services().capture = this; // put back with the other services when the runtime goes
    // Comes last, because from now on an event may call flushPreferences(), which locks the mutex
    // in loop_.
    SDL_SetEventFilter(lifecycleFilter, this);
}

SdlRuntime::~SdlRuntime() {
    // Removed first, so no event can reach the runtime while its members are being destroyed.
    SDL_SetEventFilter(nullptr, nullptr);
    if (loop_->textInputOn) SDL_StopTextInput();
}

void SdlRuntime::showStartError(const std::string& message) {
    // The system's own message box: it draws with the system's fonts, whatever is broken in ours.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tavik", message.c_str(), nullptr) != 0)
        log::warning("cannot show the message box: ", SDL_GetError());
}

// The mutex is recursive, so a flush asked for from inside a frame, on the same thread, does not
// lock itself out.
void SdlRuntime::flushPreferences() {
    // The frame lock keeps the flush between frames when another thread asks for it.
    std::lock_guard lock(loop_->frameMutex);
    ++flushes_;
    if (PreferenceStore* prefs = platform->parts.prefs) prefs->flush();
}

// ---- events -------------------------------------------------------------------------------------

namespace {
// Names a key the way the model's shortcuts are looked up; an empty string means the key cannot be
// one. Main and keypad digits share a name, and letters become capitals: SDLK_q gives "Q".
std::string shortcutName(SDL_Keycode k) {
    if (k == SDLK_SPACE) return "Space";
    if (k == SDLK_RETURN || k == SDLK_RETURN2 || k == SDLK_KP_ENTER) return "Enter";
    if (k == SDLK_BACKSPACE) return "Backspace";
    if (k == SDLK_TAB) return "Tab";
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    // SDL numbers the keypad digits 1 to 9 and then 0, so zero does not fit the range below.
    if (k == SDLK_KP_0) return "0";
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return std::string(1, static_cast<char>('1' + (k - SDLK_KP_1)));
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
    if (k >= SDLK_F1 && k <= SDLK_F12) return "F" + std::to_string(1 + (k - SDLK_F1));
    if (k == SDLK_LEFT) return "Left";
    if (k == SDLK_RIGHT) return "Right";
    if (k == SDLK_UP) return "Up";
    if (k == SDLK_DOWN) return "Down";
    return {};
}

// Null both when the node is gone and when it has no such component, so callers need one check for
// either case.
template <typename T> T* componentAt(World& world, NodeHandle handle) {
    Node* n = world.get(handle);
    return n ? n->getComponent<T>() : nullptr;
}

// Whether an animator still has time to run through: a state that moves something or fires
// events (or leaves after an exit time) and is looping or not yet at its end.
bool animating(const Animator& a) {
    if (!a.isActive()) return false;
    const AnimatorController& c = a.controller();
    int i = c.stateIndex(a.currentState());
    if (i < 0) return false;
    const AnimatorState& state = c.states[static_cast<std::size_t>(i)];
    // A transition with an exit time fires just because time passes, so the state counts as
    // running even if it moves nothing. `from` -1 stands for a transition that may leave any
    // state.
    bool timedExit =
        std::any_of(c.transitions.begin(), c.transitions.end(), [&](const AnimatorTransition& t) {
            return (t.from == i || t.from == -1) && t.exitTime.has_value();
        });
    bool moves = !state.tracks.empty() || !state.events.empty() || timedExit;
    // A state played once counts at 0.8 of its length but no longer at 1; a looping one counts for
    // as long as it is the current state.
    return moves && (state.loop || a.normalizedTime() < 1);
}

// Refers to the loop's own vectors, so they keep their memory from frame to frame.
struct Found {
    std::vector<AudioPlayer*>& players;
    std::vector<InputField*>& fields;
    std::vector<Dropdown*>& dropdowns;
    bool animating = false;
};

// Walks the tree depth first, parents before children. Later code that lets the last match win
// therefore prefers the node furthest along this walk.
void collect(Node& node, Found& found) {
    for (auto& c : node.components()) {
        if (auto* p = dynamic_cast<AudioPlayer*>(c.get()))
            found.players.push_back(p);
        else if (auto* f = dynamic_cast<InputField*>(c.get()))
            found.fields.push_back(f);
        else if (auto* d = dynamic_cast<Dropdown*>(c.get()))
            found.dropdowns.push_back(d);
        else if (auto* a = dynamic_cast<Animator*>(c.get()); a && !found.animating)
            found.animating = animating(*a);
    }
    for (Node* child : node.children())
        collect(*child, found);
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}
} // namespace

void SdlRuntime::handle(const SDL_Event& e) {
    Loop& L = *loop_;
    if (e.type == wakeEventType()) return;
    // The pointer gets every event first, and what it takes goes no further. The letterbox is
    // worked out afresh, since the window may have changed size since the last drawn frame.
    if (L.pointer.handle(e, platform->window->letterbox(world().canvasSize()),
                         platform->window->pixelsPerPoint()))
        return;
    auto backgroundIs = [&](bool on) {
        // The system announces the background twice, before and after the change; the second
        // announcement ends here.
        if (L.background == on) return;
        L.background = on;
        if (platform->audio) platform->audio->setSuspended(on);
        // The release may never arrive once the app is away, so the press is dropped without a
        // click.
        L.pointer.cancel();
        if (!on) L.redraw = true;
        log::info(on ? "in the background: drawing stops" : "back in the foreground");
    };
    InputField* field = componentAt<InputField>(world(), L.focusedField);
    // The node may still exist while the field has given up the focus; text that arrives then is
    // dropped.
    if (field && !field->focused()) field = nullptr;
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        // Only marks the end: run() leaves at its next check. The preferences were already flushed
        // by the event filter.
        L.closed = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        backgroundIs(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        backgroundIs(false);
        break;
    case SDL_APP_LOWMEMORY:
        log::info("low memory: released ", assets().releaseUnused(), " unused assets");
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            L.hidden = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            L.hidden = false;
            L.redraw = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            L.redraw = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be let go over another window, and that release would not be reported
            // here.
            L.pointer.cancel();
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_DEVICE_RESET:
        // Every texture went with the device: pictures and texts are made again as they draw.
        log::info("the render device was reset; textures are made again");
        // Both caches hold textures of the lost device, so both have to forget them before the
        // next draw.
        platform->textures->deviceReset();
        platform->text->deviceReset();
        L.redraw = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
        L.redraw = true;
        break;
    case SDL_KEYDOWN:
        handleKey(e);
        break;
    case SDL_TEXTINPUT:
        if (field) field->insert(e.text.text);
        break;
    case SDL_TEXTEDITING:
        if (field) field->setCompositionText(e.edit.text);
        break;
    case SDL_TEXTEDITING_EXT:
        if (field) field->setCompositionText(e.editExt.text ? e.editExt.text : "");
        // SDL allocates the text of this event and leaves it to the receiver, so it is freed even
        // when no field took it.
        SDL_free(e.editExt.text);
        break;
    default:
        break;
    }
}

// The order of the tests decides who gets a key: the window (fullscreen), the back button, the
// focused field, and only then an open dropdown and the shortcuts.
void SdlRuntime::handleKey(const SDL_Event& e) {
    Loop& L = *loop_;
    SDL_Keycode k = e.key.keysym.sym;
    bool repeat = e.key.repeat != 0;
    bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
        // A held key repeats, which would flip the window back and forth.
        if (!repeat) platform->window->toggleFullscreen();
        L.redraw = true;
        return;
    }
    if (k == SDLK_AC_BACK) {
        if (!repeat) L.backKey = true;
        return;
    }
    InputField* field = componentAt<InputField>(world(), L.focusedField);
    if (field && field->focused()) {
        // While typing, keys edit the text (characters come as text input) and press nothing.
        bool composing = !field->compositionText().empty();
        // While the input method is composing, Enter, Escape and the deleting keys belong to its
        // unfinished text, so the field leaves them alone.
        switch (k) {
        case SDLK_ESCAPE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!composing) field->endEdit();
            break;
        case SDLK_BACKSPACE:
            if (!composing) field->backspace();
            break;
        case SDLK_DELETE:
            if (!composing) field->deleteForward();
            break;
        case SDLK_a:
            // Without Ctrl or the GUI key this is an ordinary letter, which arrives as
            // SDL_TEXTINPUT.
            if ((e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0 && !composing) field->selectAll();
            break;
        case SDLK_LEFT:
            field->setCaret(field->caret() - 1);
            break;
        case SDLK_RIGHT:
            field->setCaret(field->caret() + 1);
            break;
        case SDLK_HOME:
            field->setCaret(0);
            break;
        case SDLK_END:
            // Far beyond the length of a real text, so nothing has to be counted here; it relies
            // on setCaret() to stop at the end.
            field->setCaret(1 << 30);
            break;
        case SDLK_v:
            // Paste: the clipboard's text at the caret, as if typed (line breaks are dropped).
            if ((e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0 && !composing && SDL_HasClipboardText()) {
                char* text = SDL_GetClipboardText();
                if (text) field->insert(text);
                // The copy from SDL_GetClipboardText belongs to the caller; SDL_free accepts null.
                SDL_free(text);
            }
            break;
        default:
            break;
        }
        // Returns for unused keys as well, or typing a letter would also tap the button that has
        // it as its shortcut.
        return;
    }
    if (repeat) return;
    // Escape closes an open dropdown first; only without one does it count as back.
    if (k == SDLK_ESCAPE) {
        if (Dropdown* d = componentAt<Dropdown>(world(), L.openDropdown); d && d->expanded())
            d->setExpanded(false);
        else
            L.backKey = true;
        return;
    }
    std::string name = shortcutName(k);
    if (!name.empty()) L.shortcutKeys.push_back(std::move(name));
}

// Builds the input of one frame, before the model sees it. The pointer's changes come first, then
// dropdowns and the text field may take the press away, and a shortcut may add a tap only if
// nothing else happened.
void SdlRuntime::applyInput() {
    Loop& L = *loop_;
    Input& in = input();
    L.pointer.apply(in);
    // This release ends a press that an open list took in an earlier frame; passed on alone, it
    // would reach the model without its press.
    if (L.swallowRelease && in.pointerReleased && !in.pointerPressed) {
        in.pointerReleased = false;
        L.swallowRelease = false;
    }
    if (in.pointerPressed) {
        // An open dropdown's list takes the press: an option is chosen, and a press anywhere
        // else only closes it. A press on the dropdown itself closes it the model's way.
        if (Dropdown* d = componentAt<Dropdown>(world(), L.openDropdown); d && d->expanded()) {
            int option = DropdownList::optionAt(*d, in.pointerPosition);
            // A press on the dropdown's own box is left in the input, so the model closes the list
            // itself. Closing it here too would let the model open it again with the same press.
            if (option >= 0 || !d->node().canvasRect().contains(in.pointerPosition)) {
                d->setExpanded(false);
                if (option >= 0) d->setValue(option);
                // Taken out of the input, so that a button lying under the list is not pressed as
                // well.
                in.pointerPressed = false;
                // A quick click brings both halves in one frame and both are cleared now;
                // otherwise the release is still to come and is marked for swallowing.
                if (in.pointerReleased)
                    in.pointerReleased = false;
                else
                    L.swallowRelease = true;
            }
        }
        InputField* field = componentAt<InputField>(world(), L.focusedField);
        // pointerPressed is read again, since the dropdown may just have taken the press; in that
        // case the field keeps the focus.
        if (field && field->focused() && in.pointerPressed &&
            !field->node().canvasRect().contains(in.pointerPosition))
            field->endEdit();
    }
    if (L.backKey) {
        in.backPressed = true;
        L.backKey = false;
    }
    // A shortcut taps its button in a frame of its own, when the pointer is free.
    if (!L.shortcutKeys.empty() && !in.pointerPressed && !in.pointerReleased && !in.pointerDown &&
        !L.pointer.pending()) {
        // One key for each frame; the others wait in the queue. A key for which tapPoint() finds
        // no place is dropped.
        std::string key = std::move(L.shortcutKeys.front());
        L.shortcutKeys.erase(L.shortcutKeys.begin());
        if (auto point = KeyShortcut::tapPoint(world(), key)) {
            in.pointerPosition = *point;
            // Press and release in the same frame make a complete tap at the button's place.
            in.pointerPressed = true;
            in.pointerReleased = true;
        }
    }
}

// Looks at the tree as the frame left it and brings sound, keyboard focus and the open dropdown in
// line with it. step() calls it straight after frame(), so the pointers gathered here are fresh.
void SdlRuntime::afterFrame() {
    Loop& L = *loop_;
    // The frame may have destroyed nodes, so the old pointers are dropped before anything reads
    // them.
    L.players.clear();
    L.fields.clear();
    L.dropdowns.clear();
    Found found{L.players, L.fields, L.dropdowns};
    for (Node* root : world().roots())
        collect(*root, found);
    L.animating = found.animating;
    // The sound device opens after the first frame is on the screen: finding out that there is
    // none can take a tenth of a second, which the first frame does not wait for.
    if (!platform->audio && L.drawn > 0) platform->audio = std::make_unique<MixerAudio>();
    if (platform->audio) platform->audio->sync(L.players);

    // One input field has the focus: the one focused last.
    InputField* previous = componentAt<InputField>(world(), L.focusedField);
    // A focused field other than the previous one must be newer and wins: if A had the focus and
    // the frame gave it to B, B is chosen and A ends its edit below. If several are new, the last
    // in the tree wins.
    InputField* chosen = nullptr;
    for (InputField* f : L.fields)
        if (f->focused() && f != previous) chosen = f;
    // Nothing new took the focus, so the previous field keeps it, if it still has it.
    if (!chosen && previous && previous->focused()) chosen = previous;
    for (InputField* f : L.fields)
        if (f->focused() && f != chosen) f->endEdit();
    // The blink starts over with each new field, so the caret is visible at once.
    if (chosen && chosen != previous) L.clockAtFocus = seconds(Clock::now().time_since_epoch());
    L.focusedField = chosen ? chosen->nodeHandle() : NodeHandle{};
    // Text input is switched only when the need changes, not in every frame; on a phone this also
    // brings up or hides the on-screen keyboard.
    if (chosen && !L.textInputOn) {
        SDL_StartTextInput();
        L.textInputOn = true;
    } else if (!chosen && L.textInputOn) {
        SDL_StopTextInput();
        L.textInputOn = false;
    }
    L.openDropdown = {};
    // If several are expanded, the last one in the tree is the one that takes presses and Escape.
    for (Dropdown* d : L.dropdowns)
        if (d->expanded() && d->isActive()) L.openDropdown = d->nodeHandle();
}

// ---- frames -------------------------------------------------------------------------------------

bool SdlRuntime::step(double dt, bool forceDraw) {
    Loop& L = *loop_;
    SDL_Event e;
    // Events are handled before the lock is taken; they leave their marks in Loop for applyInput()
    // to use.
    while (SDL_PollEvent(&e))
        handle(e);
    bool hadInput;
    {
        // Input, frame and gathering share one lock, so a flush from the system's thread finds the
        // preferences before or after a frame, never halfway through.
        std::lock_guard lock(L.frameMutex);
        applyInput();
        const Input& in = input();
        hadInput = in.pointerPressed || in.pointerReleased || in.backPressed;
        frame(dt);
        afterFrame();
    }
    int phase = -1;
    // Counts half blinks since the focus came and keeps whether the number is odd. After 0.6
    // seconds that is 1 and the caret is hidden; after 1.1 seconds it is 2, phase 0, and it shows
    // again.
    if (!L.focusedField.isNull())
        phase = static_cast<int>(
                    std::floor((seconds(Clock::now().time_since_epoch()) - L.clockAtFocus) / kCaretBlink)) %
                2;
    // takeDirty() stands first because the `||` chain stops at the first true term: further back,
    // the world's mark would sometimes stay unread and cause one more drawing later.
    bool changed = world().takeDirty() || forceDraw || !L.captures.empty() || phase != L.caretPhase ||
                   platform->scene->settling();
    L.caretPhase = phase;
    if (changed) L.redraw = true;
    // Sound plays on the mixer's own thread: a screen that waits while music plays may sleep,
    // waking often enough to see a sound end (audioHeartbeat).
    L.soundPlaying =
        std::any_of(L.players.begin(), L.players.end(), [](AudioPlayer* p) { return p->isPlaying(); });
    // Whatever needs another frame soon has to be listed here, or the loop falls asleep with it
    // unfinished and wakes only for an event or the next heartbeat.
    bool busy = changed || hadInput || input().pointerDown || L.pointer.pending() || L.animating ||
                world().tasks().count() > 0 || world().tweens().count() > 0 ||
                platform->http->pending() > 0 || !L.shortcutKeys.empty() || L.backKey;
    L.quietFrames = busy ? 0 : L.quietFrames + 1;
    // In the background or hidden the mark is kept, and the first visible step draws.
    if (L.redraw && !L.background && !L.hidden) {
        draw();
        L.redraw = false;
        return true;
    }
    return false;
}

bool SdlRuntime::idle() const {
    return loop_->quietFrames >= kQuietFramesBeforeIdle;
}
bool SdlRuntime::closed() const {
    return loop_->closed;
}

// Runs until the window closes or the game asks to quit, or for maxFrames steps if that is not
// zero.
std::uint64_t SdlRuntime::run(std::uint64_t maxFrames) {
    Loop& L = *loop_;
    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    auto last = Clock::now();
    auto next = last;
    std::uint64_t frames = 0;
    while (!L.closed && !quitRequested()) {
        auto now = Clock::now();
        // A run of a fixed number of frames (a tester's) keeps the frame rate: no idle sleep.
        bool sleeping = (idle() && maxFrames == 0) || L.background;
        // Time left until the next frame is due; zero or less means the frame is late and no
        // waiting is done.
        double wait = seconds(next - now);
        if (sleeping) {
            // Sound is held in the background, so the slow heartbeat is enough there even if a
            // player counts as playing.
            wait = L.soundPlaying && !L.background ? kAudioHeartbeat : kIdleHeartbeat;
            if (!L.focusedField.isNull() && !L.background) {
                // Wake for the caret's next blink.
                double since = seconds(now.time_since_epoch()) - L.clockAtFocus;
                // With 0.7 seconds since the focus, 0.17 of the current half blink has passed, so
                // the wait is 0.361. The extra millisecond makes sure the phase has changed on
                // waking.
                wait = kCaretBlink - std::fmod(since, kCaretBlink) + 0.001;
            }
        }
        SDL_Event e;
        // Rounded up, so that the wait does not end just before the frame is due: 16.7 ms becomes
        // 17. An event that ends the wait is already taken from the queue and has to be handled
        // here.
        if (wait > 0 && SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(std::ceil(wait * 1000))))) {
            handle(e);
        }
        while (SDL_PollEvent(&e)) {
            handle(e);
        }
        if (L.closed || quitRequested()) break;
        now = Clock::now();
        if (!sleeping && now < next) continue; // an early event: the frame keeps its time
        // After an idle second the model moves on by 0.1 only, so animations do not jump to their
        // end on waking.
        double dt = std::clamp(seconds(now - last), 0.0, kMaxFrameSeconds);
        last = now;
        step(dt);
        // Counted from the planned time and not from now, so small delays do not add up. Due at
        // 100 ms and run at 103, the next frame is due at 116.7; run at 130, the plan is already
        // missed and starts again at 146.7, without a burst of frames to catch up.
        next += frameTime;
        if (next < now) next = now + frameTime;
        if (maxFrames && ++frames >= maxFrames) break;
    }
    return frames;
}

// ---- drawing and capture -------------------------------------------------------------------------

namespace {
// An empty image stands for failure, whether the rectangle was empty or SDL could not read it; the
// code that saves or encodes images tests for empty pixels.
CapturedImage readPixels(SDL_Renderer* renderer, SDL_Rect rect) {
    CapturedImage image;
    if (rect.w <= 0 || rect.h <= 0) return image;
    image.width = rect.w;
    image.height = rect.h;
    image.rgba.resize(static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h) * 4);
    // RGBA32: the bytes R, G, B, A in memory, whatever the byte order.
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), rect.w * 4) != 0) {
        log::warning("cannot read the frame's pixels: ", SDL_GetError());
        return CapturedImage{};
    }
    // Every fourth byte, starting at 3, is a pixel's alpha.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255; // the screen is opaque
    return image;
}

bool writePng(const CapturedImage& image, const fs::path& file) {
    if (image.rgba.empty()) return false;
    // The surface only borrows the image's pixels, so the image has to live until the surface is
    // freed. The cast drops const for SDL's signature; saving just reads them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // Written aside and renamed into place: whoever waits for the file sees it whole.
    fs::path part = file;
    part += ".part";
    bool ok = IMG_SavePNG(surface, part.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code ec;
    if (ok) fs::rename(part, file, ec);
    if (!ok || ec) {
        log::warning("cannot write the screenshot ", file.string(), ": ", ok ? ec.message() : IMG_GetError());
        // Removes the unfinished file, after the message above has used the error code that this
        // call overwrites.
        fs::remove(part, ec);
        return false;
    }
    return true;
}

// An SDL_RWops that appends what is written to a byte vector.
struct ByteSink {
    // Appends and reports all `count` items as written. data1 has to point to the receiving
    // vector, which encodePng() sets before it saves.
    static size_t SDLCALL write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), from, from + size * count);
        return count;
    }
    static int SDLCALL close(SDL_RWops* rw) {
        // SDL_AllocRW made the structure, so SDL_FreeRW gives it back; the vector is not touched.
        SDL_FreeRW(rw);
        return 0;
    }
};

SDL_Rect pixelRect(const RectF& r) {
    return SDL_Rect{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                    static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}
} // namespace

void SdlRuntime::draw() {
    Loop& L = *loop_;
    SDL_Renderer* renderer = platform->window->renderer();
    L.letterbox = platform->window->letterbox(world().canvasSize());
    // Phase -1 (no field) and 0 both pass true; only phase 1 hides the caret.
    platform->scene->draw(world(), L.letterbox, L.caretPhase <= 0);
    std::vector<CapturedImage> images;
    // Read between drawing and presenting, because SDL does not promise what the back buffer holds
    // after a present. Only the canvas is taken, without the bars.
    if (!L.captures.empty()) images.push_back(readPixels(renderer, pixelRect(L.letterbox.viewport)));
    SDL_RenderPresent(renderer);
    ++L.drawn;
    if (!L.firstPresent) L.firstPresent = Clock::now();
    if (L.textInputOn) {
        if (auto caret = platform->scene->caretRect()) {
            RectF px = L.letterbox.toPixels(*caret);
            Vec2 ppp = platform->window->pixelsPerPoint();
            // SDL wants this rectangle in window points, not pixels: at two pixels per point a
            // caret at pixel 300 lies at 150. It tells the input method where to put its window.
            SDL_Rect r{static_cast<int>(px.x / ppp.x), static_cast<int>(px.y / ppp.y),
                       std::max(1, static_cast<int>(px.width / ppp.x)), static_cast<int>(px.height / ppp.y)};
            SDL_SetTextInputRect(&r);
        }
    }
    deliverCaptures(images);
}

// Serves all waiting requests from one image. If the pixels could not be read the image is empty:
// no file is written, but a callback still runs and has to check for that.
void SdlRuntime::deliverCaptures(std::vector<CapturedImage>& images) {
    Loop& L = *loop_;
    if (L.captures.empty() || images.empty()) return;
    std::vector<Loop::Capture> captures;
    // The list is emptied before any callback runs, so a callback that asks for another capture
    // queues it for the next drawn frame and does not change the list being walked.
    captures.swap(L.captures);
    for (Loop::Capture& c : captures) {
        if (!c.file.empty()) writePng(images.front(), c.file);
        if (c.done) c.done(images.front());
    }
}

// True means the request is queued, not that the file exists: it is written after the next drawn
// frame, and a failure then shows only in the log.
bool SdlRuntime::captureToFile(const fs::path& file) {
    if (file.empty()) return false;
    loop_->captures.push_back(Loop::Capture{file, {}});
    loop_->redraw = true;
    return true;
}

void SdlRuntime::captureToImage(std::function<void(const CapturedImage&)> done) {
    loop_->captures.push_back(Loop::Capture{{}, std::move(done)});
    // A capture needs a fresh frame, so one is asked for even if nothing on the screen has
    // changed.
    loop_->redraw = true;
}

// Encodes in memory; an empty result means failure.
std::vector<std::uint8_t> SdlRuntime::encodePng(const CapturedImage& image) {
    std::vector<std::uint8_t> bytes;
    // SDL reads width times height times 4 bytes without knowing the vector's length, so an image
    // whose size does not match is refused here.
    if (image.rgba.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) *
                                                       static_cast<std::size_t>(image.height) * 4)
        return bytes;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* sink = surface ? SDL_AllocRW() : nullptr;
    if (!sink) {
        if (surface) SDL_FreeSurface(surface);
        log::warning("cannot encode the screenshot: ", SDL_GetError());
        return bytes;
    }
    sink->type = SDL_RWOPS_UNKNOWN;
    // The sink can only be written to: it reports no size, refuses to seek and reads nothing.
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = ByteSink::write;
    sink->close = ByteSink::close;
    sink->hidden.unknown.data1 = &bytes;
    // The 1 makes SDL2_image close the sink, which runs ByteSink::close and frees it, so it is not
    // freed again here.
    bool ok = IMG_SavePNG_RW(surface, sink, 1) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        log::warning("cannot encode the screenshot: ", IMG_GetError());
        // What was written before the failure is no usable PNG, so the caller gets nothing.
        bytes.clear();
    }
    return bytes;
}

bool SdlRuntime::saveWindowScreenshot(const fs::path& file) {
    Loop& L = *loop_;
    SDL_Renderer* renderer = platform->window->renderer();
    // The model has not changed since the last frame: drawing it again gives that frame.
    L.letterbox = platform->window->letterbox(world().canvasSize());
    platform->scene->draw(world(), L.letterbox, L.caretPhase <= 0);
    Vec2 out = platform->window->outputSize();
    // Takes the whole output, bars included, unlike the queued captures, which take the canvas
    // alone.
    CapturedImage image =
        readPixels(renderer, SDL_Rect{0, 0, static_cast<int>(out.x), static_cast<int>(out.y)});
    SDL_RenderPresent(renderer);
    ++L.drawn;
    return writePng(image, file);
}

// ---- queries ---------------------------------------------------------------------------------------

SdlDevice& SdlRuntime::device() {
    return *platform->device;
}
std::string SdlRuntime::rendererName() const {
    return platform->window->rendererName();
}
bool SdlRuntime::softwareRenderer() const {
    return platform->window->software();
}
// False until the first frame has been drawn, because the mixer is made only after that.
bool SdlRuntime::audioAvailable() const {
    return platform->audio && platform->audio->available();
}
std::uint64_t SdlRuntime::framesDrawn() const {
    return loop_->drawn;
}
int SdlRuntime::textRenders() const {
    return platform->text->renders();
}
std::optional<Clock::time_point> SdlRuntime::firstPresented() const {
    return loop_->firstPresent;
}
std::optional<RectF> SdlRuntime::caretRect() const {
    return platform->scene->caretRect();
}

// Turns canvas units into the points in which the mouse is reported: first into pixels through the
// current letterbox, then divided by the pixels per point.
Vec2 SdlRuntime::canvasToWindow(Vec2 canvasPoint) const {
    Letterbox box = platform->window->letterbox(const_cast<SdlRuntime*>(this)->world().canvasSize());
    Vec2 px = box.toPixels(canvasPoint);
    Vec2 ppp = platform->window->pixelsPerPoint();
    return Vec2{px.x / ppp.x, px.y / ppp.y};
}

} // namespace tavik
