/*
 * Reads the switches once, at construction, and writes the whole set back on each change. load()
 * settles what later calls may do: without a usable file file_ stays empty and changes live in
 * memory; otherwise the values are taken over, or content that did not parse is held in foreign_.
 * save() runs only with file_ set, and has keepForeignAside() put the held content away before
 * anything is written over it. Notices go through say_, so that is filled in before load() runs.
 */
#include "shell/qt_settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

#include "files/regular_file.h"
#include "shell/config_home.h"

namespace pets {

namespace {

constexpr qint64 kLargestFile = 64 * 1024;  // larger is not the pet's

// The file that `path` leads to through any links (up to 16), existing or not.
QString linkTarget(const QString& path) {
    // symLinkTarget() gives an absolute path, so a relative link can be followed from wherever it
    // lies. The hop limit ends a loop of links, returning whichever link was reached.
    QString at = path;
    for (int hop = 0; hop < 16; ++hop) {
        const QFileInfo info(at);
        if (!info.isSymLink()) return at;
        at = info.symLinkTarget();
    }
    return at;
}

// <file>.bak, <file>.bak.1, …: the first that holds `bytes` already, else the first that
// does not exist.
QString backupName(const QString& file, const QByteArray& bytes) {
    QString name = file + ".bak";
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well and
    // such a name counts as taken. With other content in .bak and no .bak.1, the result is .bak.1.
    for (int n = 1; QFileInfo(name).exists() || QFileInfo(name).isSymLink(); ++n) {
        if (readRegularFile(name, kLargestFile) == bytes) return name;
        name = file + ".bak." + QString::number(n);
    }
    return name;
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString& error) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that takes the place of `path` only in commit(), so a
    // failed open or a short write leaves the old content whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

QtSettingsStore::QtSettingsStore(const QString& appName, Say say)
    : app_(appName), say_(std::move(say)) {
    if (!say_) {
        say_ = [app = appName.toStdString()](const std::string& notice) {
            std::fprintf(stderr, "%s: %s\n", app.c_str(), notice.c_str());
        };
    }
    load();
}

void QtSettingsStore::load() {
    const std::optional<QString> home = configHome();
    if (!home) {
        say_("neither XDG_CONFIG_HOME nor HOME is set: the settings last until the pet ends.");
        return;
    }
    const QString file = *home + "/mosswick/" + app_ + ".ini";
    const QString target = linkTarget(file);
    const QFileInfo info(target);
    const std::string shown = file.toStdString();
    // A missing file is no failure: with file_ set, the first setBool() creates it.
    if (!info.exists()) {
        file_ = file;
        target_ = target;
        return;
    }
    if (!isRegularFile(target)) {
        say_(shown +
             " is not a regular file (a directory, pipe or device): running with default "
             "settings, which last until the pet ends.");
        return;
    }
    const std::optional<QByteArray> bytes = readRegularFile(target, kLargestFile);
    // A file above kLargestFile that gave no bytes goes on and is treated as foreign content. One
    // within the limit could not be read, so file_ stays unset and nothing is ever written over
    // it.
    if (!bytes && info.size() <= kLargestFile) {
        say_("cannot read " + shown +
             ": running with default settings, which last until the "
             "pet ends; the file is left as it is.");
        return;
    }
    file_ = file;
    target_ = target;
    const std::optional<SettingsValues> values =
        bytes ? parseSettingsFile(bytes->toStdString()) : std::nullopt;
    if (values) {
        values_ = *values;
    } else {
        // An empty array also stands for a file too large to read; keepForeignAside() tells that
        // case by the size on disk.
        foreign_ = bytes ? *bytes : QByteArray();
    }
}

bool QtSettingsStore::boolFor(const std::string& key) const {
    // A key that was never stored reads as false.
    const auto found = values_.find(key);
    return found != values_.end() && found->second;
}

void QtSettingsStore::setBool(const std::string& key, bool value) {
    values_[key] = value;
    if (file_) save();
}

// Moves what did not read as settings aside; false when that failed, and then nothing is
// written over it.
bool QtSettingsStore::keepForeignAside() {
    if (!foreign_) return true;
    QString error;
    bool kept = false;
    QString backup;
    if (foreign_->isEmpty() && QFileInfo(target_).size() > kLargestFile) {
        backup = backupName(target_, {});
        kept = QFile::rename(target_, backup);  // too large to have been read: moved whole
        if (!kept) error = "cannot move it";
    } else {
        // The same content is kept once, however often it comes back.
        backup = backupName(target_, *foreign_);
        // backupName() returns an existing name only if it holds these bytes already, so nothing
        // needs writing then. Otherwise a copy is made and the original stays in place until
        // save() replaces it.
        kept = QFileInfo::exists(backup) || writeAtomically(backup, *foreign_, error);
    }
    if (!kept) {
        sayOnce(saidUnsaved_,
                "cannot keep " + file_->toStdString() +
                    ", which does not read as "
                    "the settings, aside as " +
                    backup.toStdString() + " (" + error.toStdString() +
                    "): it is left as it is and the settings last until the pet ends.");
        return false;
    }
    say_(file_->toStdString() + " did not read as the settings: it is kept as " +
         backup.toStdString() + ", and the settings start anew.");
    // Cleared only once the content is kept, so after a failure the next save() tries again before
    // it writes.
    foreign_.reset();
    return true;
}

void QtSettingsStore::save() {
    const QFileInfo target(target_);
    QString error;
    if (target.exists() && !target.isWritable()) {
        error = "it is read-only";  // nothing is written over it: nothing to keep aside
    } else if (!keepForeignAside()) {
        return;  // said already
    } else if (!QDir().mkpath(target.absolutePath())) {
        error = "cannot make its folder";
    } else if (writeAtomically(target_, QByteArray::fromStdString(formatSettingsFile(values_)),
                               error)) {
        return;
    }
    sayOnce(saidUnsaved_, "cannot save the settings to " + file_->toStdString() + " (" +
                              error.toStdString() + "): they last until the pet ends.");
}

void QtSettingsStore::sayOnce(bool& said, const std::string& notice) {
    // Both callers pass saidUnsaved_, so the first failure notice silences later ones for the life
    // of the store, though each change still tries to save.
    if (said) return;
    said = true;
    say_(notice);
}

}  // namespace pets
