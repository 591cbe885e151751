// The Debian package on this machine: installed with apt-get, its launcher started on a
// private desktop, both pets seen, then removed with nothing of it left behind. Needs root and
// changes the system while it runs, so it has a test preset of its own ("package").
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <csignal>

#include "tests/e2e/x_session.h"

namespace pets::e2e {
namespace {

constexpr const char* kPackage = "mosswick-desktop-pets";
const QString kBundles = QString::fromUtf8("/usr/lib/desktop-pets/糯糯和朵朵.app");

struct Result {
    int exitCode = -1;
    QString output;
};

// Runs a command of this machine (not of the private desktop) to its end, at most 10 minutes.
Result runHere(const QString& program, const QStringList& args) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DEBIAN_FRONTEND", "noninteractive");
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(600000)) process.kill();
    process.waitForFinished();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

bool installed() {
    return runHere("dpkg-query", {"-W", "-f=${Status}", kPackage})
        .output.contains("install ok installed");
}

Result aptGet(const QStringList& args) {
    return runHere("apt-get", QStringList{"-o", "DPkg::Lock::Timeout=600", "-y"} + args);
}

// The newest package built into the run build.
QString builtPackage() {
    const QFileInfoList debs =
        QDir(PETS_PACKAGE_DIR)
            .entryInfoList({QString(kPackage) + "_*.deb"}, QDir::Files, QDir::Time);
    return debs.isEmpty() ? QString() : debs.front().absoluteFilePath();
}

// Removes the package if the test ends while it is installed, so the machine is left as found.
struct RemovedAtTheEnd {
    ~RemovedAtTheEnd() {
        if (installed()) aptGet({"remove", kPackage});
    }
};

// The process owning `name` on the private desktop's session bus; 0 when none does.
qint64 busOwner(const XSession& session, const QString& name) {
    const QString reply = session.run(
        "dbus-send",
        {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
         "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + name});
    return reply.section(' ', -1).trimmed().toLongLong();
}

TEST(DebianPackage, InstallsRunsBothPetsValidatesAndRemovesWithoutATrace) {
    ASSERT_EQ(::geteuid(), 0u) << "installing a package needs root";
    const QString deb = builtPackage();
    ASSERT_FALSE(deb.isEmpty()) << "no package in " << PETS_PACKAGE_DIR
                                << ": cmake --build --preset run && cpack --preset run";
    ASSERT_FALSE(installed()) << kPackage << " is installed already: remove it first";

    RemovedAtTheEnd cleanUp;
    const Result install = aptGet({"install", deb});
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    const QStringList files =
        runHere("dpkg-query", {"-L", kPackage}).output.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& path : files)
        EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << path.toStdString();

    for (const char* program : {"petlauncher", "nuonuopet", "duoduopet"}) {
        const QString bin = QString("/usr/bin/") + program;
        const QString type = runHere("file", {"-b", "-L", bin}).output;
        EXPECT_TRUE(type.contains("ELF") && type.contains(", stripped"))
            << program << ": " << type.toStdString();
    }
    const Result entries = runHere("desktop-file-validate",
                                   {"/usr/share/applications/com.mosswick.petlauncher.desktop",
                                    "/usr/share/applications/com.mosswick.nuonuopet.desktop",
                                    "/usr/share/applications/com.mosswick.duoduopet.desktop"});
    EXPECT_EQ(entries.exitCode, 0) << entries.output.toStdString();
    const Result metainfo = runHere(
        "appstreamcli",
        {"validate", "--no-net", "/usr/share/metainfo/com.mosswick.petlauncher.metainfo.xml"});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output.toStdString();

    {
        XSession session;
        ASSERT_TRUE(session.ready()) << "Xvfb, dbus-daemon or openbox did not start";
        for (const char* app : {"nuonuopet", "duoduopet"})
            markWelcomeShown(session.configHome(), app);
        session.start("petlauncher", {});  // found on PATH, as a user would start it
        for (const char* id : {"nuonuo", "duoduo"}) {
            qint64 pid = 0;
            EXPECT_TRUE(waitFor(
                [&] {
                    pid = busOwner(session, QString("com.mosswick.%1pet").arg(id));
                    return pid > 0 && session.visibleWindowsOf(pid).size() == 1;
                },
                20s))
                << id << " did not show";
            if (pid <= 0) continue;
            EXPECT_TRUE(QFileInfo(QString("/proc/%1/exe").arg(pid))
                            .symLinkTarget()
                            .startsWith(kBundles + "/Resources/Pets/"))
                << id;
            ::kill(static_cast<pid_t>(pid), SIGTERM);
            EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(QString("/proc/%1").arg(pid)); }));
        }
    }

    const Result remove = aptGet({"remove", kPackage});
    ASSERT_EQ(remove.exitCode, 0) << remove.output.toStdString();
    EXPECT_FALSE(installed());
    for (const QString& path : files) {
        const QFileInfo left(path);
        const bool ours = path.startsWith("/usr/lib/desktop-pets") ||
                          path.startsWith(QString("/usr/share/doc/") + kPackage);
        if (left.isDir() && !ours) continue;  // /usr, /usr/bin, … stay, shared with others
        EXPECT_FALSE(left.exists() || left.isSymLink()) << "left behind: " << path.toStdString();
    }
}

// Debian's own checks find nothing to fault (informational notes aside: the bundles keep their
// pictures beside their programs under /usr/lib).
TEST(DebianPackage, LintianFindsNoErrorOrWarning) {
    const QString deb = builtPackage();
    ASSERT_FALSE(deb.isEmpty()) << "no package in " << PETS_PACKAGE_DIR << ": cpack --preset run";
    const Result lintian = runHere("lintian", {"-EIL", "+pedantic", deb});
    QStringList faults;
    for (const QString& line : lintian.output.split('\n'))
        if (line.startsWith("E: ") || line.startsWith("W: ")) faults << line;
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_FALSE(lintian.output.contains("hardening-")) << lintian.output.toStdString();
}

}  // namespace
}  // namespace pets::e2e
