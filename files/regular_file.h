#pragma once
// Reading files that come from outside the program (artwork, sounds, settings, bundle files,
// desktop entries): only regular files are ever opened. A FIFO would block the reader for
// good, a device could never end, a directory has no content; all of them read as missing.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace pets {

// Whether `path` names a regular file (after following links).
bool isRegularFile(const QString& path);

// The whole content of the regular file `path`, if it has at most `maxBytes` bytes and can be
// read; none otherwise. Never blocks on what is not a regular file: it is not opened, and the
// file is checked again once open.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

}  // namespace pets
