#pragma once
// The signals that would end the process (SIGTERM, SIGINT and SIGHUP: a session ending, Ctrl+C;
// SIGUSR1, SIGUSR2 and SIGALRM, which end it silently by default) end the app through its event
// loop as 退出 does, so the pet still says goodbye to its partner: at any moment, also while a
// message is open and before the main loop has started. SIGPIPE is ignored: a write to a closed
// pipe fails instead of ending the pet.

namespace pets {

// Call once, after the application object exists.
void quitOnTerminationSignals();

}  // namespace pets
