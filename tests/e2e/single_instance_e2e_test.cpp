// One pet of each kind per user, with or without a session bus and after the bus daemon died;
// a copy that does not start says why.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>

#include "tests/e2e/x_session.h"

namespace pets::e2e {
namespace {

// Overrides the address instead of leaving it out: ProcessGroup::start() can add or replace
// variables but not remove one.
QProcessEnvironment withoutBus() {
    QProcessEnvironment env;
    env.insert("DBUS_SESSION_BUS_ADDRESS", "");
    return env;
}

// Starts 糯糯 (its welcome shown before) and waits until it has painted.
QProcess* startPet(XSession& session, QProcessEnvironment env) {
    env.insert("PETS_PRINT_READY", "1");
    QProcess* pet = session.start(PETS_NUONUO_EXE, {}, env);
    // The wait's result is dropped, so a pet that never reports ready is returned all the same
    // after 15 s; callers have to check its windows or state.
    waitFor(
        [&] {
            // Takes in the pet's output while no event loop runs. readAll() then consumes it, so
            // the "ready" text cannot be read again later.
            pet->waitForReadyRead(20);
            return pet->readAll().contains("ready");
        },
        15s);
    return pet;
}

// Call this before the first start: a welcome window would upset the tests that count exactly one
// visible window.
void welcomeShownBefore(XSession& session) {
    markWelcomeShown(session.configHome(), "nuonuopet");
}

TEST(SingleInstance, ASecondCopyNeverStartsAndSaysWhy) {
    struct Case {
        const char* what;
        QProcessEnvironment first;
        bool busDies;
        QProcessEnvironment second;
    };
    for (const Case& tc : {
             Case{"the bus daemon died after the first started", {}, true, {}},
             Case{"the first runs without a bus", withoutBus(), false, {}},
             Case{"the second runs without a bus", {}, false, withoutBus()},
         }) {
        // A fresh session for each case, so a bus stopped in one is not missing in the next.
        XSession session;
        ASSERT_TRUE(session.ready()) << tc.what;
        welcomeShownBefore(session);
        QProcess* first = startPet(session, tc.first);
        ASSERT_EQ(session.visibleWindowsOf(first->processId()).size(), 1u) << tc.what;
        // Stopped only once the first pet has painted: that pet started with a bus, and the second
        // meets none.
        if (tc.busDies) session.stopBus();
        QProcess* second = session.start(PETS_NUONUO_EXE, {}, tc.second);
        EXPECT_TRUE(second->waitForFinished(10000)) << tc.what << ": a second 糯糯 runs";
        // Giving way to a running copy counts as success, unlike the taken bus name below, which
        // ends with 1.
        EXPECT_EQ(second->exitCode(), 0) << tc.what;
        const QString said = QString::fromUtf8(second->readAllStandardError());
        EXPECT_TRUE(said.contains("糯糯 is already running"))
            << tc.what << ": " << said.toStdString();
        EXPECT_EQ(first->state(), QProcess::Running) << tc.what;
        EXPECT_EQ(session.visibleWindowsOf(first->processId()).size(), 1u) << tc.what;
    }
}

// The lock file a killed pet leaves behind does not keep the next one from starting.
TEST(SingleInstance, AfterACrashThePetStartsAgain) {
    XSession session;
    ASSERT_TRUE(session.ready());
    welcomeShownBefore(session);
    QProcess* crashed = startPet(session, {});
    // SIGKILL cannot be caught, so the pet gets no chance to tidy up its lock file.
    crashed->kill();
    // The old process must be gone before the next starts, or this would test a second copy
    // instead of a restart.
    ASSERT_TRUE(crashed->waitForFinished(5000));
    QProcess* next = startPet(session, {});
    EXPECT_EQ(next->state(), QProcess::Running) << next->readAllStandardError().toStdString();
    EXPECT_TRUE(waitFor([&] { return session.visibleWindowsOf(next->processId()).size() == 1; }));
}

TEST(SingleInstance, ABusNameTakenByAnotherProgramIsSaidAndThePetEnds) {
    XSession session;
    ASSERT_TRUE(session.ready());
    welcomeShownBefore(session);
    // The test process itself owns the name, which is why the message must carry this
    // application's PID. It registers before the pet starts, so the pet finds the name taken.
    QDBusConnection squatter = QDBusConnection::connectToBus(
        session.environment().value("DBUS_SESSION_BUS_ADDRESS"), "squatter");
    ASSERT_TRUE(squatter.registerService("com.mosswick.nuonuopet"));
    QProcess* pet = session.start(PETS_NUONUO_EXE, {});
    EXPECT_TRUE(pet->waitForFinished(10000));
    EXPECT_EQ(pet->exitCode(), 1);
    const QString said = QString::fromUtf8(pet->readAllStandardError());
    const QString owner = QString("belongs to process %1").arg(QCoreApplication::applicationPid());
    EXPECT_TRUE(said.contains(owner)) << said.toStdString();
    EXPECT_TRUE(said.contains("which is not this pet")) << said.toStdString();
    QDBusConnection::disconnectFromBus("squatter");
}

}  // namespace
}  // namespace pets::e2e
