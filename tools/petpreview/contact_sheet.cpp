/*
 * Chooses the moments worth showing and paints them into a captioned grid. sheetShots lists the
 * poses first, four instants each, and the scenes after them; contactSheet then takes each shot in
 * that order, stages it on a new Pet, renders the window and scales it into its cell. Because no
 * pet outlives its cell, a shot looks the same wherever it stands in the list.
 */
#include "tools/petpreview/contact_sheet.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "pet/random.h"
#include "render/frame_renderer.h"

namespace pets::preview {

namespace {

// Poses the pet plays beyond its menu: by itself, on reminders, when stroked or clicked.
const char* const kExtraPoses[] = {"ponder",     "petted", "annoyed", "remindHour",
                                   "remindRest", "zap",    "meow",    "roar"};

constexpr int kCaptionHeight = 18;
const QColor kBackground(238, 235, 228);
const QColor kCellBackground(250, 248, 244);

// Starts the pose on a throwaway pet and reads the duration back, so the result follows whatever
// startPose sets for this character.
double poseLength(const Char& c, const std::string& pose) {
    Pet pet(c, std::make_shared<StdRandom>(1));
    pet.startPose(pose, false);
    return pet.poseDur;
}

// Poses are sampled at fractions of their own length, a quarter apart and clear of both ends: a 2
// s pose is shown at 0.24, 0.74, 1.24 and 1.74 s. "petted" uses fixed times instead, whatever
// length startPose gives it.
void addPose(std::vector<Shot>& shots, const Char& c, const std::string& pose) {
    if (pose == "petted") {
        for (double s : {0.3, 1.0, 2.5, 5.0})
            shots.push_back({.activity = Activity::pose, .pose = pose, .time = s});
        return;
    }
    const double length = poseLength(c, pose);
    for (double f : {0.12, 0.37, 0.62, 0.87})
        shots.push_back({.activity = Activity::pose, .pose = pose, .time = f * length});
}

void addScenes(std::vector<Shot>& shots) {
    // The close pair -0.49 and -0.5 stand side by side, so a change of view between them would
    // show.
    for (double turn : {0.0, -0.3, -0.49, -0.5, -1.0, 1.0, 0.6, 0.3})
        shots.push_back({.activity = Activity::idle, .time = 0.5, .turn = turn});
    // The facing is held at 0 so that only the gaze differs between these cells.
    for (const Vec2 gaze : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0.7, -0.7}})
        shots.push_back({.activity = Activity::idle, .time = 0.5, .turn = 0.0, .gaze = gaze});
    for (double s : {0.15, 0.5, 1.0, 1.6})
        shots.push_back({.activity = Activity::walk, .time = s});
    for (double s : {0.3, 1.0, 1.7, 2.4})
        shots.push_back({.activity = Activity::typing, .time = s});
    for (double s : {0.2, 0.5, 1.0, 4.0})
        shots.push_back({.activity = Activity::sleep, .time = s});
    shots.push_back({.activity = Activity::drag, .time = 0.3, .dragSpeed = 300});
    shots.push_back({.activity = Activity::drag, .time = 0.3, .dragSpeed = -300});
    // A positive turn makes stage() walk the pet the other way; the walks above leave it unset and
    // go in direction -1.
    shots.push_back({.activity = Activity::walk, .time = 1.0, .turn = 1.0});
}

}  // namespace

std::vector<Shot> sheetShots(const Char& c) {
    std::vector<Shot> shots;
    std::vector<std::string> poses;
    for (const PoseEntry& entry : c.poses)
        poses.push_back(entry.key);
    // A pose already on the menu keeps its place there and is not shown twice.
    for (const char* extra : kExtraPoses) {
        if (std::find(poses.begin(), poses.end(), extra) == poses.end()) poses.emplace_back(extra);
    }
    for (const std::string& pose : poses)
        addPose(shots, c, pose);
    addScenes(shots);
    return shots;
}

// columns must be at least 1, as it is a divisor. Rows are rounded up: 9 shots in 8 columns give
// (9 + 7) / 8 = 2 rows, and an empty list gives none, leaving a strip 4 pixels high.
QImage contactSheet(const Char& c, ArtStore& store, const std::vector<Shot>& shots, double ratio,
                    double scale, int columns) {
    const int cellW = static_cast<int>(std::ceil(kWinW * scale));
    const int cellH = static_cast<int>(std::ceil(kWinH * scale));
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    // Every cell has a 4-pixel gap before it, and the final + 4 closes the right and bottom edges.
    QImage sheet(columns * (cellW + 4) + 4, rows * (cellH + kCaptionHeight + 4) + 4,
                 QImage::Format_RGB32);
    sheet.fill(kBackground);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);

    QImage frame;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // The seed is the same for each cell, so random choices repeat from run to run.
        Pet pet(c, std::make_shared<StdRandom>(7));
        attachArtwork(pet, store);
        stage(pet, shots[i]);
        renderFrame(frame, pet, store, ratio);

        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const QRect cell(4 + col * (cellW + 4), 4 + row * (cellH + kCaptionHeight + 4), cellW,
                         cellH);
        painter.fillRect(cell, kCellBackground);
        // The painter has no smoothing hint set, so a frame of another size is filtered here
        // first; drawn straight into the cell it would look jagged.
        const QImage shown =
            frame.size() == cell.size()
                ? frame
                : frame.scaled(cell.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Naming both rectangles maps the whole image onto the cell, whatever device pixel ratio
        // the frame carries.
        painter.drawImage(QRectF(cell), shown, QRectF(shown.rect()));
        painter.setPen(QColor(70, 64, 60));
        // QRect::bottom() is the last row inside the cell, so the caption starts one below it.
        painter.drawText(QRect(cell.left(), cell.bottom() + 1, cellW, kCaptionHeight),
                         Qt::AlignCenter, QString::fromStdString(caption(shots[i])));
    }
    return sheet;
}

}  // namespace pets::preview
