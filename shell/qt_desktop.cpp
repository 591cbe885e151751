#include "shell/qt_desktop.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "shell/compositor_bridge.h"
#include "shell/do_not_disturb.h"
#include "shell/quiet_spell_keys.h"
#include "shell/session_idle.h"
#include "shell/wayland_idle.h"
#include "shell/x11_display.h"
#include "shell/x11_fullscreen.h"
#include "shell/x11_idle.h"
#include "shell/x11_struts.h"
#include "shell/x11_window_sight.h"

namespace pets {

namespace {

// Seconds since a key press when the session cannot tell: no keystroke is ever seen.
constexpr double kUnknownKeyDown = 1e9;
constexpr qint64 kPointerRefreshMs = 500;

ScreenRect rectToYUp(const QRect& r, double base) {
    return ScreenRect::of(r.x(), base - (r.y() + r.height()), r.width(), r.height());
}

}  // namespace

double primaryBottomEdge() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return 0;
    const QRect p = primary->geometry();
    return p.y() + p.height();
}

Vec2 toYUp(QPointF global) {
    return {global.x(), primaryBottomEdge() - global.y()};
}

QtDesktop::QtDesktop(std::shared_ptr<const CompositorBridge> bridge)
    : idle_(std::make_unique<X11Idle>()), bridge_(std::move(bridge)) {
    if (const int socket = idle_->rawInputSocket(); socket >= 0) {
        rawInput_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        // The notifier rests until the next tick has read what came (it rearms it).
        QObject::connect(rawInput_.get(), &QSocketNotifier::activated,
                         [notifier = rawInput_.get(), idle = idle_.get()] {
                             notifier->setEnabled(false);
                             idle->socketReadable();
                         });
    }
    if (x11::active() && !x11::underWayland()) struts_ = std::make_unique<X11Struts>();
    if (x11::active()) fullscreen_ = std::make_unique<X11Fullscreen>();
    quiet_ = std::make_unique<DoNotDisturb>(QDBusConnection::sessionBus());
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (wayland) waylandIdle_ = std::make_unique<WaylandIdle>();
    sessionIdle_ = std::make_unique<SessionIdle>(!wayland);
    if (wayland && !waylandIdle_->available() && !sessionIdle_->available()) {
        std::fprintf(stderr,
                     "%s: this Wayland session does not tell how long the user has been away "
                     "(no ext-idle-notify-v1, org_kde_kwin_idle or D-Bus idle monitor); the pet "
                     "will not fall asleep by itself.\n",
                     qPrintable(QCoreApplication::applicationName()));
    }
}
QtDesktop::~QtDesktop() = default;

std::vector<Screen> QtDesktop::screens() const {
    const double base = primaryBottomEdge();
    std::vector<Screen> out;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* s : QGuiApplication::screens()) {
        Screen screen{rectToYUp(s->geometry(), base), rectToYUp(availableArea(*s), base)};
        if (s == primary) {
            out.insert(out.begin(), screen);
        } else {
            out.push_back(screen);
        }
    }
    return out;
}

QRect QtDesktop::availableArea(const QScreen& screen) const {
    const QRect available = screen.availableGeometry();
    if (!struts_ || struts_->strips().empty()) return available;
    // The strips are in device pixels; Qt keeps a screen's top-left as the X server has it and
    // scales the rest.
    const qreal ratio = screen.devicePixelRatio();
    const QPoint origin = screen.geometry().topLeft();
    const QRect native(origin + (available.topLeft() - origin) * ratio, available.size() * ratio);
    const QRect left = withoutStrips(native, struts_->strips());
    return {origin + (left.topLeft() - origin) / ratio, left.size() / ratio};
}

// Asking for the pointer is a round trip to the server: ask when the X server told of input,
// on the next frame again while the pointer was found moving (a program may warp it in a
// stream with no quiet between its moves), and twice a second anyway. Where the compositor
// reports the pointer, its place stands: the X server's is stale over the compositor's windows.
Vec2 QtDesktop::pointer() const {
    const auto reported = bridge_ ? bridge_->pointer() : std::nullopt;
    if (const auto global = reported ? toQtGlobal(*reported) : std::nullopt) {
        rearm();
        return toYUp(*global);
    }
    if (idle_->pointerMayHaveMoved() || pointerMoving_ || !sincePointer_.isValid() ||
        sincePointer_.elapsed() >= kPointerRefreshMs) {
        const QPoint now = QCursor::pos();
        pointerMoving_ = now != pointer_;
        pointer_ = now;
        sincePointer_.restart();
    }
    rearm();
    return toYUp(pointer_);
}

void QtDesktop::rearm() const {
    if (rawInput_ && !rawInput_->isEnabled()) rawInput_->setEnabled(true);
}

double QtDesktop::secondsSinceInput() const {
    double idle = -1;
    if (waylandIdle_) {
        idle = waylandIdle_->available() ? waylandIdle_->secondsSinceInput()
                                         : sessionIdle_->secondsSinceInput(QCursor::pos());
    } else {
        idle = idle_->secondsSinceInput();
        if (idle < 0) idle = sessionIdle_->secondsSinceInput(QCursor::pos());
    }
    rearm();
    return std::max(idle, 0.0);
}

// Where the compositor tells of the active window (on a Wayland session), its word stands: it
// sees the desktop's own windows too. Else the active X window's rectangle, in device pixels: Qt
// keeps a screen's top-left as the X server has it and scales the rest.
std::optional<ScreenRect> QtDesktop::fullscreenWindow() const {
    std::optional<QRectF> global;
    if (bridge_ && bridge_->tellsFullscreen()) {
        const std::optional<ReportedWindow> reported = bridge_->fullscreenWindow();
        global = reported ? toQtGlobal(*reported) : std::nullopt;
    } else {
        global = activeFullscreenXWindow();
    }
    if (!global) return std::nullopt;
    const double base = primaryBottomEdge();
    return ScreenRect::of(global->x(), base - (global->y() + global->height()), global->width(),
                          global->height());
}

std::optional<QRectF> QtDesktop::activeFullscreenXWindow() const {
    const std::optional<QRect> window = fullscreen_ ? fullscreen_->window() : std::nullopt;
    if (!window) return std::nullopt;
    QRectF points(*window);
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        const qreal ratio = s->devicePixelRatio();
        if (!QRect(g.topLeft(), g.size() * ratio).contains(window->center())) continue;
        points = QRectF(QPointF(g.topLeft()) + (QPointF(window->topLeft()) - g.topLeft()) / ratio,
                        QSizeF(window->size()) / ratio);
        break;
    }
    return points;
}

bool QtDesktop::doNotDisturb() const {
    return quiet_->on();
}

bool QtDesktop::screenDark() const {
    return !waylandIdle_ && idle_->screenDark();
}

void QtDesktop::watchWindow(std::uintptr_t window, std::function<void()> overlapped,
                            std::function<void(std::uintptr_t frame)> framed) {
    if (!x11::active() || x11::underWayland()) return;
    if (!sight_) sight_ = std::make_unique<X11WindowSight>();
    sight_->onOverlapped = std::move(overlapped);
    sight_->onFramed = std::move(framed);
    sight_->watch(window);
}

bool QtDesktop::windowUnseen() const {
    return sight_ && sight_->unseen();
}

void QtDesktop::guessKeysFromQuietSpells() {
    if (waylandIdle_ && bridge_ && !quietSpellKeys_)
        quietSpellKeys_ = std::make_unique<QuietSpellKeys>(*waylandIdle_, bridge_);
}

double QtDesktop::secondsSinceKeyDown() const {
    double sinceKey = idle_->secondsSinceKeyDown();
    rearm();
    for (const double reported : {bridge_ ? bridge_->secondsSinceKeyDown() : -1,
                                  quietSpellKeys_ ? quietSpellKeys_->secondsSinceKeyDown() : -1}) {
        if (reported >= 0) sinceKey = sinceKey < 0 ? reported : std::min(sinceKey, reported);
    }
    return sinceKey < 0 ? kUnknownKeyDown : sinceKey;
}

}  // namespace pets
