// Tells one running desktop pet where the pointer is, which on Wayland it cannot see for
// itself over the desktop's windows, and whether the active window is fullscreen. The pet
// loads this script into KWin when it starts (with its own bus name in place of PET_BUS_NAME)
// and unloads it when it ends. At most 60 pointer reports a second, only while the pointer
// moves; a fullscreen report only when the active window or its state changes. KWin's scripts
// hear nothing of keys.
const petBusName = "PET_BUS_NAME";
const bridgePath = "/com/mosswick/pet/bridge";
const bridgeInterface = "com.mosswick.pets.Bridge";
const minimumGapMs = 1000 / 60;
let lastSent = 0;

function report() {
    const now = Date.now();
    if (now - lastSent < minimumGapMs) return;
    lastSent = now;
    const at = workspace.cursorPos;
    const layout = workspace.virtualScreenSize;
    callDBus(petBusName, bridgePath, bridgeInterface, "PointerAt", at.x, at.y, layout.width,
             layout.height);
}

// KWin 6 names the active window `activeWindow` and its change `windowActivated`; 5.27 says
// client.
function activeWindow() {
    return workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient;
}
const activated = workspace.windowActivated || workspace.clientActivated;

let lastFullscreen = "";
function reportFullscreen() {
    const window = activeWindow();
    const frame = window && window.fullScreen ? window.frameGeometry : null;
    const layout = workspace.virtualScreenSize;
    const args = frame ? [Math.round(frame.x), Math.round(frame.y), Math.round(frame.width),
                          Math.round(frame.height)]
                       : [0, 0, 0, 0];
    const said = args.join(",") + "," + layout.width + "," + layout.height;
    if (said === lastFullscreen) return;
    lastFullscreen = said;
    callDBus(petBusName, bridgePath, bridgeInterface, "Fullscreen", args[0], args[1], args[2],
             args[3], layout.width, layout.height);
}

let followed = null;
function follow(window) {
    if (followed) {
        try {
            followed.fullScreenChanged.disconnect(reportFullscreen);
            followed.frameGeometryChanged.disconnect(reportFullscreen);
        } catch (closed) {
            // the window went, and its signals with it
        }
    }
    followed = window;
    if (followed) {
        followed.fullScreenChanged.connect(reportFullscreen);
        followed.frameGeometryChanged.connect(reportFullscreen);
    }
    reportFullscreen();
}

workspace.cursorPosChanged.connect(report);
activated.connect(follow);
report();
follow(activeWindow());
