// Finding apps by their desktop entries and starting them detached, with real files and
// processes: the started program must not share our standard streams or our startup token.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <filesystem>

#include "shell/detached_start.h"
#include "shell/qt_workspace.h"

namespace pets {
namespace {

using namespace std::chrono_literals;

// Starts real programs through QtWorkspace and checks what they inherit. The Probe fixture writes
// a shell script that records its streams, arguments and startup token in a report; a test wraps
// it in a bundle or a desktop entry, opens that, and compares the report from awaitFile with the
// expected text. Other tests cover bundles and paths that must not start, and the lookup of an app
// by its identifier.
void writeFile(const QString& path, const QByteArray& text, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// The text `path` holds once it has been written and closed (at most 5 s).
std::string awaitFile(const QString& path) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The script touches the .done file after its report is complete, so waiting for the report
    // itself could catch it half written. After the deadline the read is tried anyway, and a
    // missing report gives an empty string.
    while (!QFile::exists(path + ".done") && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(20);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// A program that reports where its streams go, its arguments and its startup token.
class Probe : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        report = dir_.path() + "/report";
        // The space and the non-ASCII letters in the folder name make every start depend on
        // correct quoting and encoding of the path.
        program = dir_.path() + "/带空格 bundle.app/probe";
        // $$ is the shell's own process, so readlink shows the streams of the script and not its
        // own, whose output is the pipe of the substitution.
        writeFile(program,
                  "#!/bin/sh\n"
                  "for fd in 0 1 2; do streams=\"$streams$(readlink /proc/$$/fd/$fd)\n\"; done\n"
                  "printf \"${streams}args:$*\\ntoken:${DESKTOP_STARTUP_ID:-none}\\n\" > '" +
                      report.toUtf8() + "'\ntouch '" + report.toUtf8() + ".done'\n",
                  true);
        // Set before the start so that the child would inherit it; a token that is unset or empty
        // is reported as none.
        qputenv("DESKTOP_STARTUP_ID", "ours");
    }
    void TearDown() override { qunsetenv("DESKTOP_STARTUP_ID"); }
    QString bundle() const { return QFileInfo(program).path(); }

    QTemporaryDir dir_;
    QString program;
    QString report;
    QtWorkspace workspace;
};

// Where this process's standard error goes, as the probe reports its own.
std::string ourStandardError() {
    // The newline matches the script's report, which puts each stream on a line of its own.
    return std::filesystem::read_symlink("/proc/self/fd/2").string() + "\n";
}

TEST_F(Probe, ABundleStartsDetachedOnTheNullDeviceButOurErrorsWithoutOurToken) {
    writeFile(bundle() + "/bundle.ini", "[Bundle]\nExecutable=probe\n");
    ASSERT_TRUE(workspace.openApp(bundle().toStdString()));
    EXPECT_EQ(awaitFile(report),
              "/dev/null\n/dev/null\n" + ourStandardError() + "args:\ntoken:none\n");
}

TEST_F(Probe, ADesktopEntryRunsItsExecLineWithoutAShell) {
    const QString entry = dir_.path() + "/com.mosswick.probe.desktop";
    // The double quotes keep the path with its space as one argument. The single quotes must
    // arrive unchanged in the report, where a shell would have removed them, and %U disappears
    // because no files are passed.
    writeFile(entry, "[Desktop Entry]\nType=Application\nExec=\"" + program.toUtf8() +
                         "\" one 'two;three' %U\n");
    ASSERT_TRUE(workspace.openApp(entry.toStdString()));
    EXPECT_EQ(awaitFile(report),
              "/dev/null\n/dev/null\n" + ourStandardError() + "args:one 'two;three'\ntoken:none\n");
}

TEST_F(Probe, NothingStartsFromABundleWithoutAPlainExecutableName) {
    // A name with a path in it, no name at all, and a name that is the parent folder: both
    // bundleCommand and openApp have to refuse them.
    for (const QByteArray& info :
         {QByteArray("[Bundle]\nExecutable=../probe\n"), QByteArray("[Bundle]\nName=x\n"),
          QByteArray("[Bundle]\nExecutable=..\n")}) {
        writeFile(bundle() + "/bundle.ini", info);
        EXPECT_FALSE(bundleCommand(bundle())) << info.toStdString();
        EXPECT_FALSE(workspace.openApp(bundle().toStdString()));
    }
    EXPECT_FALSE(workspace.openApp((dir_.path() + "/missing.app").toStdString()));
    EXPECT_FALSE(workspace.openApp((dir_.path() + "/missing.desktop").toStdString()));
    EXPECT_FALSE(startDetached({dir_.path() + "/no such program"}));
}

TEST(Workspace, FindsAppsByTheirDesktopEntryInTheUsersApplications) {
    const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    writeFile(apps + "/com.mosswick.duoduopet.desktop", "[Desktop Entry]\nExec=/bin/true\n");
    QtWorkspace workspace;
    EXPECT_EQ(workspace.appForIdentifier("com.mosswick.duoduopet"),
              (apps + "/com.mosswick.duoduopet.desktop").toStdString());
    // An identifier without a desktop entry gives an empty result, not a path that does not exist.
    EXPECT_FALSE(workspace.appForIdentifier("com.mosswick.lanlanpet"));
}

}  // namespace
}  // namespace pets
