#include "shell/x11_frame_presenter.h"

#include <QtGlobal>
#include <algorithm>
#include <cstring>

#include "shell/xcb_tools.h"

namespace pets {

namespace {

// Whether the server keeps pixels of `depth` in 32-bit words of this machine's byte order.
bool wordPixels(const xcb_setup_t* setup, std::uint8_t depth) {
    const bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    if (setup->image_byte_order !=
        (littleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST)) {
        return false;
    }
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it)) {
        if (it.data->depth == depth)
            return it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
    }
    return false;
}

}  // namespace

std::unique_ptr<X11FramePresenter> X11FramePresenter::forWindow(xcb_connection_t* c,
                                                                std::uintptr_t window) {
    if (!c) return nullptr;
    const auto w = static_cast<xcb_window_t>(window);
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    if (!geometry || (geometry->depth != 24 && geometry->depth != 32) ||
        !wordPixels(xcb_get_setup(c), geometry->depth)) {
        return nullptr;
    }
    // Room for two whole frames of the window as it is now.
    const std::size_t frameBytes = std::size_t{geometry->width} * geometry->height * 4;
    return std::unique_ptr<X11FramePresenter>(
        new X11FramePresenter(c, w, geometry->depth, X11SharedUpload::attach(c, 2 * frameBytes)));
}

X11FramePresenter::X11FramePresenter(xcb_connection_t* c, xcb_window_t window, std::uint8_t depth,
                                     std::unique_ptr<X11SharedUpload> shared)
    : c_(c), window_(window), gc_(xcb_generate_id(c)), depth_(depth), shared_(std::move(shared)) {
    // Exposures are the window's own business: none for the copies made here.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    maxRequestBytes_ = xcb_get_maximum_request_length(c_) * 4;
}

X11FramePresenter::~X11FramePresenter() {
    shared_.reset();
    for (const auto& [id, kept] : kept_)
        xcb_free_pixmap(c_, id);
    for (const Pixmap& pixmap : spare_)
        xcb_free_pixmap(c_, pixmap.id);
    if (pixmapGc_) xcb_free_gc(c_, pixmapGc_);
    xcb_free_gc(c_, gc_);
    xcb_flush(c_);
}

void X11FramePresenter::present(const QImage& frame, const QRect& area, QPoint windowAt) {
    const QRect part = area & frame.rect();
    if (part.isEmpty()) return;
    put(window_, gc_, frame, part, part.topLeft() - windowAt);
    xcb_flush(c_);
}

// Through the shared memory, or else in as few PutImage requests as the server's request length
// allows, each a band of whole rows.
void X11FramePresenter::put(xcb_drawable_t drawable, xcb_gcontext_t gc, const QImage& frame,
                            const QRect& part, QPoint to) {
    if (shared_ && shared_->put(drawable, gc, depth_, frame, part, to)) return;
    constexpr std::uint32_t kHeader = 24;  // a PutImage request before its pixels
    const auto width = static_cast<std::uint32_t>(part.width());
    const int bandRows =
        static_cast<int>(std::max<std::uint32_t>(1, (maxRequestBytes_ - kHeader) / (width * 4)));
    for (int top = part.top(); top <= part.bottom(); top += bandRows) {
        const int rows = std::min(bandRows, part.bottom() + 1 - top);
        rows_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(frame.constScanLine(top + r));
            std::memcpy(&rows_[static_cast<std::size_t>(r) * width], line + part.left(), width * 4);
        }
        xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, gc,
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(rows),
                      static_cast<std::int16_t>(to.x()),
                      static_cast<std::int16_t>(to.y() + top - part.top()), 0, depth_,
                      static_cast<std::uint32_t>(rows_.size() * 4),
                      reinterpret_cast<const std::uint8_t*>(rows_.data()));
    }
}

// A pixmap let go is used again for a frame that fits in it (the smallest such): the frames of
// a pet vary little in size, and the server allocates nothing while they come and go.
std::uint32_t X11FramePresenter::keep(const QImage& frame, const QRect& area) {
    const QRect part = area & frame.rect();
    if (part.isEmpty()) return 0;
    auto fit = spare_.end();
    for (auto it = spare_.begin(); it != spare_.end(); ++it) {
        const bool fits = it->size.width() >= part.width() && it->size.height() >= part.height();
        if (fits && (fit == spare_.end() ||
                     it->size.width() * it->size.height() < fit->size.width() * fit->size.height()))
            fit = it;
    }
    Pixmap pixmap;
    if (fit != spare_.end()) {
        pixmap = *fit;
        spare_.erase(fit);
    } else {
        // Room for frames a little larger than this one.
        constexpr int kRound = 32;
        const auto up = [](int v) { return (v + kRound - 1) / kRound * kRound; };
        pixmap = {xcb_generate_id(c_), QSize(up(part.width()), up(part.height()))};
        xcb_create_pixmap(c_, depth_, pixmap.id, window_,
                          static_cast<std::uint16_t>(pixmap.size.width()),
                          static_cast<std::uint16_t>(pixmap.size.height()));
    }
    if (!pixmapGc_) {
        pixmapGc_ = xcb_generate_id(c_);
        const std::uint32_t noExposures = 0;
        xcb_create_gc(c_, pixmapGc_, pixmap.id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    put(pixmap.id, pixmapGc_, frame, part, QPoint(0, 0));
    xcb_flush(c_);
    kept_[pixmap.id] = {pixmap, part};
    return pixmap.id;
}

void X11FramePresenter::showKept(std::uint32_t id, QPoint windowAt) {
    const auto it = kept_.find(id);
    if (it == kept_.end()) return;
    const QRect& part = it->second.area;
    xcb_copy_area(c_, id, window_, gc_, 0, 0, static_cast<std::int16_t>(part.x() - windowAt.x()),
                  static_cast<std::int16_t>(part.y() - windowAt.y()),
                  static_cast<std::uint16_t>(part.width()),
                  static_cast<std::uint16_t>(part.height()));
    xcb_flush(c_);
}

void X11FramePresenter::drop(std::uint32_t id) {
    const auto it = kept_.find(id);
    if (it == kept_.end()) return;
    spare_.push_back(it->second.pixmap);
    kept_.erase(it);
    // The spares beyond a few go back to the server, the largest first.
    constexpr std::size_t kSpares = 2;
    while (spare_.size() > kSpares) {
        const auto largest =
            std::max_element(spare_.begin(), spare_.end(), [](const Pixmap& a, const Pixmap& b) {
                return a.size.width() * a.size.height() < b.size.width() * b.size.height();
            });
        xcb_free_pixmap(c_, largest->id);
        spare_.erase(largest);
    }
}

}  // namespace pets
