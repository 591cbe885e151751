#pragma once
// SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C) end the app through its event loop as
// 退出 does, so the pet still says goodbye to its partner.

namespace pets {

// Call once, after the application object exists.
void quitOnTerminationSignals();

}  // namespace pets
