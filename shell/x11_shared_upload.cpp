/*
 * Copies rows of 32-bit pixels into a memfd mapped both here and by the X server, then asks the
 * server to draw from it. attach() checks that the connection can carry a file descriptor before
 * it makes any memory, and hands back an object only once the server has accepted the segment.
 * Calls to put() share one write position, used_, which grows until the next band would not fit; a
 * round trip then lets it start again at 0. The connection is borrowed and must outlive the
 * object, whose destructor still sends on it.
 */
#include "shell/x11_shared_upload.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "shell/xcb_tools.h"

namespace pets {

namespace {

bool onLocalSocket(xcb_connection_t* c) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return ::getsockname(xcb_get_file_descriptor(c), reinterpret_cast<sockaddr*>(&address),
                         &length) == 0 &&
           address.ss_family == AF_UNIX;
}

bool sharesFileDescriptors(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shm_id);
    // Asking the version of an extension the server lacks would put the whole connection into an
    // error state.
    if (!extension || !extension->present) return false;
    const auto version = owned(xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr));
    return version && (version->major_version > 1 ||
                       (version->major_version == 1 && version->minor_version >= 2));
}

}  // namespace

std::unique_ptr<X11SharedUpload> X11SharedUpload::attach(xcb_connection_t* c, std::size_t bytes) {
    if (bytes == 0 || !onLocalSocket(c) || !sharesFileDescriptors(c)) return nullptr;
    const int fd = ::memfd_create("pet-frames", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    // A new memfd is empty, so it must get its size before the mapping can be touched.
    void* memory = ::ftruncate(fd, static_cast<off_t>(bytes)) == 0
                       ? ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                       : MAP_FAILED;
    if (memory == MAP_FAILED) {
        ::close(fd);
        return nullptr;
    }
    // The server maps it for reading only; xcb closes `fd` once it is sent.
    const xcb_shm_seg_t segment = xcb_generate_id(c);
    // No close here: xcb took the descriptor over with the request, even a refused one.
    if (owned(xcb_request_check(c, xcb_shm_attach_fd_checked(c, segment, fd, 1)))) {
        ::munmap(memory, bytes);
        return nullptr;
    }
    return std::unique_ptr<X11SharedUpload>(
        new X11SharedUpload(c, segment, static_cast<std::uint8_t*>(memory), bytes));
}

X11SharedUpload::X11SharedUpload(xcb_connection_t* c, xcb_shm_seg_t segment, std::uint8_t* memory,
                                 std::size_t bytes)
    : c_(c), segment_(segment), memory_(memory), bytes_(bytes) {}

X11SharedUpload::~X11SharedUpload() {
    // Puts sent earlier still draw: the server handles requests in order and through its own
    // mapping.
    xcb_shm_detach(c_, segment_);
    xcb_flush(c_);
    ::munmap(memory_, bytes_);
}

bool X11SharedUpload::put(xcb_drawable_t drawable, xcb_gcontext_t gc, std::uint8_t depth,
                          const QImage& image, const QRect& part, QPoint to) {
    const auto width = static_cast<std::size_t>(part.width());
    const std::size_t rowBytes = width * 4;
    if (rowBytes > bytes_) return false;
    // With a ring of 1000 bytes and a part 100 wide and 5 high, rowBytes is 400 and the bands have
    // 2, 2 and 1 rows. From used_ 0, the second (800 + 800) and third (800 + 400) each pass 1000
    // and wait first; used_ ends at 400.
    const int bandRows = static_cast<int>(bytes_ / rowBytes);
    for (int top = part.top(); top <= part.bottom(); top += bandRows) {
        const int rows = std::min(bandRows, part.bottom() + 1 - top);
        const std::size_t need = rowBytes * static_cast<std::size_t>(rows);
        if (used_ + need > bytes_) {
            // Every request sent before a reply has been carried out: the server is done with
            // the ring's pixels.
            free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
            used_ = 0;
        }
        for (int r = 0; r < rows; ++r) {
            const auto* line =
                image.constScanLine(top + r) + static_cast<std::size_t>(part.left()) * 4;
            std::memcpy(memory_ + used_ + static_cast<std::size_t>(r) * rowBytes, line, rowBytes);
        }
        xcb_shm_put_image(
            c_, drawable, gc, static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(rows),
            0, 0, static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(rows),
            static_cast<std::int16_t>(to.x()), static_cast<std::int16_t>(to.y() + top - part.top()),
            depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, static_cast<std::uint32_t>(used_));
        used_ += need;
    }
    return true;
}

}  // namespace pets
