// Input anywhere on the X server as the pet hears it on its own connection: a pointer a
// program moves (xdotool's absolute moves warp it, as remote desktops and scripts do, with no
// raw motion) is told at once, not at the next twice-a-second reading.
#include <gtest/gtest.h>

#include <poll.h>

#include "shell/x11_idle.h"
#include "tests/e2e/x_session.h"

namespace pets::e2e {
namespace {

// Whether the connection's socket has something to read, without waiting.
bool readable(int socket) {
    pollfd watch{socket, POLLIN, 0};
    return ::poll(&watch, 1, 0) == 1;
}

TEST(MachineInput, APointerAProgramMovesIsToldAtOnce) {
    XSession session(false);
    ASSERT_TRUE(session.ready());
    qputenv("DISPLAY", session.environment().value("DISPLAY").toUtf8());
    X11Idle idle;
    const int socket = idle.rawInputSocket();
    ASSERT_GE(socket, 0) << "no XInput 2 on the test server";
    ASSERT_TRUE(idle.pointerMayHaveMoved());  // nothing is known before the first reading
    ASSERT_FALSE(idle.pointerMayHaveMoved());
    ASSERT_TRUE(waitFor([&] { return idle.secondsSinceInput() >= 1.5; }));

    const std::pair<int, int> places[] = {{300, 200}, {310, 200}, {900, 640}};
    for (const auto& [x, y] : places) {
        // The alarm tells the first input after a few milliseconds of quiet.
        ASSERT_TRUE(waitFor([&] { return idle.secondsSinceInput() >= 0.05; }));
        session.xdotool({"mousemove", QString::number(x), QString::number(y)});
        ASSERT_TRUE(waitFor([&] { return readable(socket); })) << "nothing told of the move";
        idle.socketReadable();
        EXPECT_TRUE(idle.pointerMayHaveMoved()) << x << "," << y;
        EXPECT_LT(idle.secondsSinceInput(), 1.0) << x << "," << y;
        EXPECT_FALSE(idle.pointerMayHaveMoved());
    }
}

}  // namespace
}  // namespace pets::e2e
