/*
 * Checks a path's file type and loads a file whole, giving content only when type, size and byte
 * count all hold on the opened descriptor.
 */
#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pets {

bool isRegularFile(const QString& path) {
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    if (!isRegularFile(path)) return std::nullopt;
    // Non-blocking, in case something else took the file's place since.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info = {};
    std::optional<QByteArray> content;
    // The size is checked before the buffer is allocated, so maxBytes also bounds the memory used.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxBytes) {
        QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
        qsizetype got = 0;
        // One read may return fewer bytes than asked. A file that shrank meanwhile ends the loop
        // early and yields none; an empty file yields an empty array.
        while (got < bytes.size()) {
            const ssize_t n =
                ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
            if (n <= 0) break;
            got += n;
        }
        if (got == bytes.size()) content = std::move(bytes);
    }
    ::close(fd);
    return content;
}

}  // namespace pets
