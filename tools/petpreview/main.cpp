// petpreview: renders a character's frames to PNG for a person to look at, either one frame
// (a mode or pose at a time, facing and gaze), a contact sheet of every pose and scene, or
// what the frame gate shows of a moment.
// Run it with --help for the options.
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "character/builtin_chars.h"
#include "pet/random.h"
#include "render/art_store.h"
#include "render/frame_renderer.h"
#include "tools/petpreview/contact_sheet.h"
#include "tools/petpreview/gate_sheet.h"
#include "tools/petpreview/shot.h"

namespace pets::preview {
namespace {

// Ids match exactly, case included; none tells run() to stop with an error.
std::optional<Char> characterNamed(const QString& id) {
    if (id == "nuonuo") return nuonuoChar();
    if (id == "duoduo") return duoduoChar();
    return std::nullopt;
}

// The character's folder in the source tree when it is there, else ".".
QString defaultResources(const QString& id) {
    // The source path is fixed at build time, so its art folder is looked for at run time before
    // the path is used.
    const QString dir = QStringLiteral(PETS_SOURCE_RESOURCES) + "/" + id;
    return QDir(dir + "/art").exists() ? dir : QStringLiteral(".");
}

// Returns the exit status, so that callers can report and leave in one statement.
int fail(const QString& message) {
    std::fprintf(stderr, "petpreview: %s\n", qPrintable(message));
    return 2;
}

// Builds the moment that --frame and --gated share. On failure it returns none and sets `error`,
// which is untouched otherwise.
std::optional<Shot> shotFrom(const QCommandLineParser& args, QString& error) {
    Shot shot;
    const std::optional<Activity> activity = activityNamed(args.value("mode").toStdString());
    if (!activity) {
        error = "unknown mode " + args.value("mode");
        return std::nullopt;
    }
    // --mode has a default, so only isSet tells whether it was typed. --pose alone selects the
    // pose activity, while --mode walk --pose NAME still walks.
    shot.activity = args.isSet("pose") && !args.isSet("mode") ? Activity::pose : *activity;
    shot.pose = args.value("pose").toStdString();
    shot.time = args.value("time").toDouble();
    // Left unset without --turn, which lets the pet choose its own facing; a turn of 0 would
    // instead hold it at 0.
    if (args.isSet("turn")) shot.turn = args.value("turn").toDouble();
    const QStringList gaze = args.value("gaze").split(',');
    if (gaze.size() != 2) {
        error = "--gaze takes X,Y";
        return std::nullopt;
    }
    shot.gaze = {gaze[0].toDouble(), gaze[1].toDouble()};
    return shot;
}

// Writes one image per run and returns the exit status. --sheet wins over --gated, and --gated
// over --frame, when several are given.
int run(const QCommandLineParser& args) {
    const std::optional<Char> c = characterNamed(args.value("char"));
    if (!c) return fail("unknown character " + args.value("char"));
    const QString resources =
        args.isSet("resources") ? args.value("resources") : defaultResources(args.value("char"));
    ArtStore store(resources);
    // The front artwork serves as a probe: a wrong resource folder ends the run here, before
    // anything is rendered.
    if (!store.art(c->front)) return fail("no artwork in " + resources + "/art");
    const double ratio = args.value("ratio").toDouble();
    if (!(ratio >= 1)) return fail("--ratio must be at least 1");

    if (args.isSet("sheet")) {
        const double scale = args.value("scale").toDouble();
        if (!(scale > 0)) return fail("--scale must be positive");
        const QImage sheet = contactSheet(*c, store, sheetShots(*c), ratio, scale);
        return sheet.save(args.value("sheet")) ? 0 : fail("cannot write " + args.value("sheet"));
    }
    // Checked before the shot is parsed, so a call without any output file gets this message and
    // not one about the mode or gaze.
    if (!args.isSet("frame") && !args.isSet("gated"))
        return fail("say --sheet FILE, --frame FILE or --gated FILE");
    QString error;
    const std::optional<Shot> shot = shotFrom(args, error);
    if (!shot) return fail(error);
    if (args.isSet("gated")) {
        const QStringList a = args.value("area").split(',');
        // The same --scale that sizes contact sheet cells acts here as the zoom of the cut-out
        // area.
        const double zoom = args.value("scale").toDouble();
        const int ticks = args.value("ticks").toInt();
        // toInt gives 0 for text that is no number, so the test for less than one tick refuses
        // that as well.
        if (a.size() != 4 || !(zoom > 0) || ticks < 1)
            return fail("--gated takes --area X,Y,W,H, a positive --scale and --ticks");
        const QImage sheet = gateSheet(
            *c, store, *shot, ticks, ratio,
            QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()), zoom);
        return sheet.save(args.value("gated")) ? 0 : fail("cannot write " + args.value("gated"));
    }
    // A single frame shows the pet just as stage() leaves it: 30 steps in at --time 0.5. The first
    // column of a --gated sheet for the same shot is one step further on.
    Pet pet(*c, std::make_shared<StdRandom>(7));
    attachArtwork(pet, store);
    stage(pet, *shot);
    QImage frame;
    renderFrame(frame, pet, store, ratio);
    return frame.save(args.value("frame")) ? 0 : fail("cannot write " + args.value("frame"));
}

}  // namespace
}  // namespace pets::preview

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QGuiApplication is constructed, so this has to come
    // first. Offscreen lets the tool run without a display; a platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser args;
    args.setApplicationDescription("Renders a pet's frames to PNG.");
    args.addHelpOption();
    args.addOptions({
        {"char", "Character: nuonuo or duoduo.", "id", "nuonuo"},
        {"resources", "Resource directory holding art/ (default: the source tree's).", "dir"},
        {"ratio", "Device pixels per point, at least 1.", "ratio", "1"},
        {"sheet", "Write the contact sheet to <file>.", "file"},
        {"scale", "Size of a sheet's cells relative to the window in points.", "scale", "0.5"},
        {"frame", "Write one frame to <file>.", "file"},
        {"gated", "Write <file>: what the frame gate shows over --ticks ticks of the moment.",
         "file"},
        {"ticks", "Ticks a --gated sheet shows.", "count", "12"},
        {"area", "The part of the frame a --gated sheet shows, points.", "x,y,w,h", "0,0,340,380"},
        {"mode", "idle, walk, pose, drag, sleep or typing.", "mode", "idle"},
        {"pose", "The pose to play (implies --mode pose).", "name"},
        {"time", "Seconds into the mode or pose.", "seconds", "0.5"},
        {"turn", "Facing held fixed, -1 (left) … 1 (right).", "turn"},
        {"gaze", "Gaze X,Y, each -1 … 1, unless the pose sets its own.", "x,y", "0.3,0.2"},
    });
    // Handles --help and unknown options by itself, ending the process, so run() sees only
    // arguments that parsed.
    args.process(app);
    return pets::preview::run(args);
}
