// The floor of what a pet's window costs the X server and a compositor: the least a client can
// do to show an animation in a transparent window. It opens a window of a 32-bit ARGB visual
// (TrueColor, depth 32, a colormap of its own, border pixel 0, override-redirect) at the bottom
// right of the screen, uploads a few frames once as server-side pixmaps (a soft-edged disc that
// circles a few pixels, drawn into XImages at start) and then, once a tick, copies one of them to
// the window with a single XCopyArea and flushes: no round trip and no reply per frame. Ticks
// follow an absolute schedule on the monotonic clock (clock_nanosleep); a tick missed by more
// than a period is dropped, not made up.
//
//   x_floor [--fps N] [--size WxH] [--window WxH] [--frames K]
//     --fps     frames shown a second (28; any positive number)
//     --size    the region copied each frame, pixels, at the bottom centre of the window (340x380)
//     --window  the window, pixels (340x380, the pet's window at device pixel ratio 1)
//     --frames  distinct frames uploaded and shown in turn (8)
//
// Prints "ready" on standard output once its first frame has reached the X server (the one
// round trip after start-up). Ends with status 0 on SIGTERM or SIGINT, and with status 0 and a
// line on standard error when its X server goes away; with status 2 on bad arguments or when
// the display has no ARGB visual.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <numbers>
#include <vector>

namespace pets {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

// Xlib calls this when the connection breaks (on a failed write: SIGPIPE is ignored); it must
// not return.
int serverGone(Display*) {
    std::fprintf(stderr, "x_floor: the X server went away\n");
    std::exit(0);
}

struct Options {
    double fps = 28;
    int width = 340, height = 380;              // the region copied, pixels
    int windowWidth = 340, windowHeight = 380;  // pixels
    int frames = 8;
};

bool parseSize(const char* text, int& width, int& height) {
    char tail = 0;
    return std::sscanf(text, "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0 &&
           width <= 8192 && height <= 8192;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) return false;
        if (std::strcmp(argv[i], "--fps") == 0) {
            char* end = nullptr;
            options.fps = std::strtod(value, &end);
            if (*end != 0 || !(options.fps > 0 && options.fps <= 1000)) return false;
        } else if (std::strcmp(argv[i], "--size") == 0) {
            if (!parseSize(value, options.width, options.height)) return false;
        } else if (std::strcmp(argv[i], "--window") == 0) {
            if (!parseSize(value, options.windowWidth, options.windowHeight)) return false;
        } else if (std::strcmp(argv[i], "--frames") == 0) {
            char* end = nullptr;
            const long frames = std::strtol(value, &end, 10);
            if (*end != 0 || frames < 1 || frames > 64) return false;
            options.frames = static_cast<int>(frames);
        } else {
            return false;
        }
        ++i;
    }
    options.width = std::min(options.width, options.windowWidth);
    options.height = std::min(options.height, options.windowHeight);
    return true;
}

// Frame `index` of `count`, `width` × `height` premultiplied ARGB pixels: a pink disc with a
// one-pixel soft edge and a darker rim, its centre on a circle of 3 pixels' radius.
XImage* drawFrame(Display* display, Visual* visual, int width, int height, int index, int count) {
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    char* data = static_cast<char*>(std::calloc(bytes, 1));
    XImage* image =
        XCreateImage(display, visual, 32, ZPixmap, 0, data, static_cast<unsigned>(width),
                     static_cast<unsigned>(height), 32, 0);
    if (!image) {
        std::free(data);
        return nullptr;
    }
    const double turn = 2 * std::numbers::pi * index / count;
    const double cx = width / 2.0 + 3 * std::cos(turn);
    const double cy = height / 2.0 + 3 * std::sin(turn);
    const double radius = 0.4 * std::min(width, height) - 3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const double alpha = std::clamp(radius - d + 0.5, 0.0, 1.0);
            if (alpha <= 0) continue;
            const double shade =
                1 - 0.35 * std::clamp((d - 0.7 * radius) / (0.3 * radius), 0.0, 1.0);
            const auto channel = [&](double value) {
                return static_cast<unsigned long>(std::lround(255 * value * shade * alpha));
            };
            const auto a = static_cast<unsigned long>(std::lround(255 * alpha));
            XPutPixel(image, x, y,
                      a << 24 | channel(1.0) << 16 | channel(0.72) << 8 | channel(0.78));
        }
    }
    return image;
}

std::int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// Sleeps until `deadline` (monotonic nanoseconds) or a stop is requested.
void sleepUntil(std::int64_t deadline) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(deadline / 1'000'000'000);
    t.tv_nsec = static_cast<long>(deadline % 1'000'000'000);
    while (!stopRequested &&
           clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

int run(const Options& options) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_floor: cannot open the display\n");
        return 2;
    }
    XSetIOErrorHandler(serverGone);
    const int screen = XDefaultScreen(display);
    const Window root = XRootWindow(display, screen);
    XVisualInfo info{};
    if (!XMatchVisualInfo(display, screen, 32, TrueColor, &info) || info.red_mask != 0xff0000 ||
        info.green_mask != 0xff00 || info.blue_mask != 0xff) {
        std::fprintf(stderr, "x_floor: the display has no 32-bit ARGB visual\n");
        XCloseDisplay(display);
        return 2;
    }
    const Colormap colormap = XCreateColormap(display, root, info.visual, AllocNone);
    XSetWindowAttributes attributes{};
    attributes.colormap = colormap;
    attributes.border_pixel = 0;
    attributes.background_pixmap = None;
    attributes.override_redirect = True;
    const int x = XDisplayWidth(display, screen) - options.windowWidth;
    const int y = XDisplayHeight(display, screen) - options.windowHeight;
    const Window window =
        XCreateWindow(display, root, x, y, static_cast<unsigned>(options.windowWidth),
                      static_cast<unsigned>(options.windowHeight), 0, 32, InputOutput, info.visual,
                      CWColormap | CWBorderPixel | CWBackPixmap | CWOverrideRedirect, &attributes);

    const auto width = static_cast<unsigned>(options.width);
    const auto height = static_cast<unsigned>(options.height);
    std::vector<Pixmap> frames;
    GC gc = nullptr;
    for (int i = 0; i < options.frames; ++i) {
        const Pixmap pixmap = XCreatePixmap(display, window, width, height, 32);
        if (!gc) {
            // No GraphicsExpose or NoExpose events: the server sends this client nothing.
            XGCValues values{};
            values.graphics_exposures = False;
            gc = XCreateGC(display, pixmap, GCGraphicsExposures, &values);
        }
        XImage* image =
            drawFrame(display, info.visual, options.width, options.height, i, options.frames);
        if (!image) {
            std::fprintf(stderr, "x_floor: out of memory\n");
            std::exit(2);
        }
        XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, width, height);
        XDestroyImage(image);
        frames.push_back(pixmap);
    }
    XMapWindow(display, window);
    // The window starts transparent; only the region is copied after this.
    XSetForeground(display, gc, 0);
    XFillRectangle(display, window, gc, 0, 0, static_cast<unsigned>(options.windowWidth),
                   static_cast<unsigned>(options.windowHeight));
    const int dx = (options.windowWidth - options.width) / 2;
    const int dy = options.windowHeight - options.height;

    const auto period = static_cast<std::int64_t>(std::llround(1e9 / options.fps));
    std::int64_t deadline = nowNs();
    std::size_t shown = 0;
    XCopyArea(display, frames[0], window, gc, 0, 0, width, height, dx, dy);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    while (!stopRequested) {
        deadline += period;
        const std::int64_t now = nowNs();
        if (now - deadline > period) deadline = now;
        sleepUntil(deadline);
        if (stopRequested) break;
        shown = (shown + 1) % frames.size();
        XCopyArea(display, frames[shown], window, gc, 0, 0, width, height, dx, dy);
        XFlush(display);
    }

    for (const Pixmap pixmap : frames)
        XFreePixmap(display, pixmap);
    XFreeGC(display, gc);
    XDestroyWindow(display, window);
    XFreeColormap(display, colormap);
    XCloseDisplay(display);
    return 0;
}

}  // namespace
}  // namespace pets

int main(int argc, char** argv) {
    pets::Options options;
    if (!pets::parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: x_floor [--fps N] [--size WxH] [--window WxH] [--frames K]\n");
        return 2;
    }
    struct sigaction stop {};
    stop.sa_handler = pets::requestStop;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    return pets::run(options);
}
