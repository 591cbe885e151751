// The pet's frames as the X server holds them once they are sent, read back from it: through
// the shared memory ring, and by the window's presenter on a server with MIT-SHM and on one
// without it.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <random>
#include <vector>

#include "shell/x11_frame_presenter.h"
#include "shell/x11_shared_upload.h"
#include "shell/xcb_tools.h"
#include "tests/e2e/x_session.h"

namespace pets::e2e {
namespace {

// A frame of opaque pixels of colours drawn from `seed`.
QImage noise(QSize size, unsigned seed) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random() & 0xffffffu);
    }
    return image;
}

// The colours of `rect` of `image`, row after row, without alpha (a depth-24 drawable has none).
std::vector<std::uint32_t> colours(const QImage& image, const QRect& rect) {
    std::vector<std::uint32_t> out;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            out.push_back(line[x] & 0xffffffu);
    }
    return out;
}

// … and of `rect` of `drawable` on the server.
std::vector<std::uint32_t> colours(xcb_connection_t* c, xcb_drawable_t drawable,
                                   const QRect& rect) {
    const auto reply = owned(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, static_cast<std::int16_t>(rect.x()),
                      static_cast<std::int16_t>(rect.y()), static_cast<std::uint16_t>(rect.width()),
                      static_cast<std::uint16_t>(rect.height()), ~0u),
        nullptr));
    if (!reply) return {};
    const auto* words = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
    std::vector<std::uint32_t> out(words, words + rect.width() * rect.height());
    for (std::uint32_t& word : out)
        word &= 0xffffffu;
    return out;
}

class Display {
  public:
    explicit Display(const XSession& session) {
        c = xcb_connect(session.environment().value("DISPLAY").toUtf8().constData(), nullptr);
        screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    }
    ~Display() { xcb_disconnect(c); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_pixmap_t pixmap(QSize size) {
        const xcb_pixmap_t id = xcb_generate_id(c);
        xcb_create_pixmap(c, screen->root_depth, id, screen->root,
                          static_cast<std::uint16_t>(size.width()),
                          static_cast<std::uint16_t>(size.height()));
        return id;
    }
    xcb_gcontext_t gc(xcb_drawable_t drawable) {
        const xcb_gcontext_t id = xcb_generate_id(c);
        xcb_create_gc(c, id, drawable, 0, nullptr);
        return id;
    }

    xcb_connection_t* c;
    xcb_screen_t* screen;
};

TEST(FrameUpload, TheRingNeverWritesOverPixelsTheServerHasNotTakenYet) {
    XSession session(false);
    ASSERT_TRUE(session.ready());
    Display x(session);
    const auto ring = X11SharedUpload::attach(x.c, 64 * 1024);
    ASSERT_TRUE(ring) << "no MIT-SHM 1.2 on the test server";

    // Twelve frames of 40 000 bytes, each into its own pixmap, all sent before the server has
    // read any of them (nothing is flushed): the ring goes round six times.
    const QSize size(100, 100);
    std::vector<xcb_pixmap_t> pixmaps;
    std::vector<QImage> frames;
    const xcb_gcontext_t gc = x.gc(x.screen->root);
    for (unsigned i = 0; i < 12; ++i) {
        frames.push_back(noise(size, i));
        pixmaps.push_back(x.pixmap(size));
        ASSERT_TRUE(ring->put(pixmaps.back(), gc, x.screen->root_depth, frames.back(),
                              QRect(QPoint(0, 0), size), QPoint(0, 0)));
    }
    for (unsigned i = 0; i < 12; ++i) {
        EXPECT_EQ(colours(x.c, pixmaps[i], QRect(QPoint(0, 0), size)),
                  colours(frames[i], QRect(QPoint(0, 0), size)))
            << "frame " << i;
    }

    // A part larger than the ring goes in bands, from where it is in its frame to where it is
    // asked to go.
    const QImage large = noise(QSize(300, 200), 99);
    const QRect part(30, 20, 250, 170);  // 170 000 bytes: three bands
    const xcb_pixmap_t target = x.pixmap(QSize(300, 200));
    ASSERT_TRUE(ring->put(target, gc, x.screen->root_depth, large, part, QPoint(5, 7)));
    EXPECT_EQ(colours(x.c, target, QRect(QPoint(5, 7), part.size())), colours(large, part));

    EXPECT_FALSE(ring->put(target, gc, x.screen->root_depth, noise(QSize(17000, 1), 1),
                           QRect(0, 0, 17000, 1), QPoint(0, 0)))
        << "a row larger than the ring";
}

TEST(FrameUpload, ThePresenterShowsFramesAndKeptFramesWithAndWithoutSharedMemory) {
    struct Case {
        const char* what;
        QStringList serverArgs;
        bool shared;
    };
    const Case cases[] = {
        {"with MIT-SHM", {}, true},
        {"without MIT-SHM", {"-extension", "MIT-SHM"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        XSession session(false, XSession::kWidth, XSession::kHeight, k.serverArgs);
        ASSERT_TRUE(session.ready());
        Display x(session);
        EXPECT_EQ(X11SharedUpload::attach(x.c, 4096) != nullptr, k.shared);

        const QSize size(340, 380);
        const xcb_window_t window = xcb_generate_id(x.c);
        xcb_create_window(x.c, XCB_COPY_FROM_PARENT, window, x.screen->root, 0, 0,
                          static_cast<std::uint16_t>(size.width()),
                          static_cast<std::uint16_t>(size.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, x.screen->root_visual, 0, nullptr);
        xcb_map_window(x.c, window);
        auto presenter = X11FramePresenter::forWindow(x.c, window);
        ASSERT_TRUE(presenter);

        // The frame's device pixel (10, 20) at the window's top-left.
        const QPoint windowAt(10, 20);
        const QImage frame = noise(QSize(360, 400), 1);
        const QRect area(60, 80, 200, 150);
        presenter->present(frame, area, windowAt);
        EXPECT_EQ(colours(x.c, window, area.translated(-windowAt)), colours(frame, area));

        // Six whole frames kept (three times the ring round), then shown in turn.
        std::vector<QImage> frames;
        std::vector<std::uint32_t> ids;
        const QRect whole(windowAt, size);
        for (unsigned i = 0; i < 6; ++i) {
            frames.push_back(noise(QSize(360, 400), 10 + i));
            ids.push_back(presenter->keep(frames.back(), whole));
            ASSERT_NE(ids.back(), 0u);
        }
        for (std::size_t i = 0; i < ids.size(); ++i) {
            presenter->showKept(ids[i], windowAt);
            EXPECT_EQ(colours(x.c, window, QRect(QPoint(0, 0), size)), colours(frames[i], whole))
                << "kept frame " << i;
        }
    }
}

}  // namespace
}  // namespace pets::e2e
