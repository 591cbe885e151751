#pragma once
// Pixels for the X server through memory it shares with the pet (MIT-SHM 1.2, the memory passed
// as a file descriptor): the rows of an image's part are copied into a ring of shared memory and
// the server is asked to put them from there into a drawable. The request is a few bytes
// whatever the part's size, where PutImage sends every pixel through the socket, copied by the
// kernel on both sides. The server reads a put's pixels while it carries out the request; the
// ring waits for that (one round trip) only before it writes over pixels it handed out since the
// last wait: once each time round.

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace pets {

class X11SharedUpload {
  public:
    // A ring of `bytes` on `c`; null where the server lacks MIT-SHM 1.2, `c` is not a local
    // socket (memory is shared only with a server on this machine) or the memory cannot be had.
    static std::unique_ptr<X11SharedUpload> attach(xcb_connection_t* c, std::size_t bytes);
    ~X11SharedUpload();
    X11SharedUpload(const X11SharedUpload&) = delete;
    X11SharedUpload& operator=(const X11SharedUpload&) = delete;

    // Puts `part` of `image` (32-bit pixels; inside it) into `drawable` of `depth` with the
    // part's top-left at `to`, in bands of rows where the part is larger than the ring. Does not
    // flush. False, with nothing sent, where one row is larger than the ring.
    bool put(xcb_drawable_t drawable, xcb_gcontext_t gc, std::uint8_t depth, const QImage& image,
             const QRect& part, QPoint to);

  private:
    X11SharedUpload(xcb_connection_t* c, xcb_shm_seg_t segment, std::uint8_t* memory,
                    std::size_t bytes);

    xcb_connection_t* c_;
    xcb_shm_seg_t segment_;
    std::uint8_t* memory_;
    std::size_t bytes_;
    std::size_t used_ = 0;  // bytes handed out since the server last caught up
};

}  // namespace pets
