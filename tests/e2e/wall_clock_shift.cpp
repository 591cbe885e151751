// Preloaded into a pet by the end-to-end tests: the system clock as the process sees it, moved
// by the whole seconds written in the file named by WALL_CLOCK_SHIFT_FILE (none when the file is
// absent or empty), as if the user or NTP had set the clock. The monotonic clocks are untouched.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>
#include <cstdlib>
#include <ctime>

namespace {

long shiftSeconds() {
    const char* path = std::getenv("WALL_CLOCK_SHIFT_FILE");
    if (!path) return 0;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return 0;
    char text[32] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    return n > 0 ? std::strtol(text, nullptr, 10) : 0;
}

bool isWallClock(clockid_t id) {
    return id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE || id == CLOCK_TAI;
}

}  // namespace

extern "C" {

int clock_gettime(clockid_t id, struct timespec* ts) {
    using Real = int (*)(clockid_t, struct timespec*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "clock_gettime"));
    const int result = real(id, ts);
    if (result == 0 && ts && isWallClock(id)) ts->tv_sec += shiftSeconds();
    return result;
}

int gettimeofday(struct timeval* tv, void* tz) {
    using Real = int (*)(struct timeval*, void*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "gettimeofday"));
    const int result = real(tv, tz);
    if (result == 0 && tv) tv->tv_sec += shiftSeconds();
    return result;
}

time_t time(time_t* out) {
    struct timespec ts = {};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (out) *out = ts.tv_sec;
    return ts.tv_sec;
}

}  // extern "C"
