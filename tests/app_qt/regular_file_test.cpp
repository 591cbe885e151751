// Reading files from outside: only regular files are read, whole and within a size; nothing
// else is opened, so nothing blocks.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "files/regular_file.h"

namespace pets {
namespace {

// Each case puts something else at the same path, reads it with a limit of 8 bytes and clears the
// path again.
TEST(RegularFile, OnlyRegularFilesWithinTheSizeAreRead) {
    QTemporaryDir dir;
    const QString at = dir.path() + "/f";
    const auto write = [&](const QByteArray& bytes) {
        QFile file(at);
        // The file closes as the lambda returns, so the bytes are on disk before they are read.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    struct Case {
        const char* what;
        std::function<bool()> make;
        // Null means refused, which differs from the empty array an empty file gives.
        std::optional<QByteArray> read;  // with a limit of 8 bytes
    };
    // Eight bytes are read whole, while nine are refused rather than cut to eight. Opening a FIFO
    // without a writer could block, and /dev/zero never ends.
    for (const Case& tc : {
             Case{"a regular file", [&] { return write("12345678"); }, QByteArray("12345678")},
             Case{"an empty file", [&] { return write(""); }, QByteArray("")},
             Case{"a file over the limit", [&] { return write("123456789"); }, std::nullopt},
             Case{"a link to a regular file",
                  [&] {
                      // The file moves aside and a link takes its place.
                      return write("abc") && QFile::rename(at, at + ".t") &&
                             QFile::link(at + ".t", at);
                  },
                  QByteArray("abc")},
             Case{"nothing", [] { return true; }, std::nullopt},
             Case{"a directory", [&] { return QDir().mkdir(at); }, std::nullopt},
             Case{"a FIFO", [&] { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; },
                  std::nullopt},
             Case{"a link to a device", [&] { return QFile::link("/dev/zero", at); }, std::nullopt},
         }) {
        ASSERT_TRUE(tc.make()) << tc.what;
        EXPECT_EQ(readRegularFile(at, 8), tc.read) << tc.what;
        // QFile::remove() does not delete directories, and anything left behind would make the
        // next mkdir, mkfifo or link fail.
        QDir(at).removeRecursively();
        QFile::remove(at);
        QFile::remove(at + ".t");
    }
}

}  // namespace
}  // namespace pets
