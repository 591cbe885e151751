// Sound files as the Qt sound output finds them: missing, not a WAV, a WAV header over garbage,
// a real cue. Nothing crashes or blocks; what is not a WAV never plays.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "shell/qt_sound_out.h"

namespace pets {
namespace {

TEST(QtSoundOutFiles, OnlyWavFilesLoadAndNoneHangsOrCrashes) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.path() + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return (dir.path() + "/" + name).toStdString();
    };
    QtSoundOut out(&app);
    EXPECT_EQ(out.load((dir.path() + "/missing.wav").toStdString()), nullptr);
    EXPECT_EQ(out.load(write("text.wav", "not a sound at all")), nullptr);
    EXPECT_EQ(out.load(write("short.wav", "RIFF")), nullptr);

    const std::string garbage =
        write("garbage.wav", QByteArray("RIFF\x10\x00\x00\x00WAVE", 12) + QByteArray(64, '\x7f'));
    const std::string real = std::string(PETS_SOUNDS_DIR) + "/nn_hop.wav";
    for (const std::string& path : {garbage, real}) {
        std::shared_ptr<Sound> sound = out.load(path);
        ASSERT_NE(sound, nullptr) << path;
        sound->setVolume(0.8);
        sound->play();
        sound->stop();
        sound->play();
    }
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace pets
