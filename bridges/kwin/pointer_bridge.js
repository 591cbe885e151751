// Tells one running desktop pet where the pointer is, which on Wayland it cannot see for
// itself over the desktop's windows. The pet loads this script into KWin when it starts (with
// its own bus name in place of PET_BUS_NAME) and unloads it when it ends. At most 60 reports a
// second, only while the pointer moves; KWin's scripts hear nothing of keys.
const petBusName = "PET_BUS_NAME";
const minimumGapMs = 1000 / 60;
let lastSent = 0;

function report() {
    const now = Date.now();
    if (now - lastSent < minimumGapMs) return;
    lastSent = now;
    const at = workspace.cursorPos;
    const layout = workspace.virtualScreenSize;
    callDBus(petBusName, "/com/mosswick/pet/bridge", "com.mosswick.pets.Bridge", "PointerAt",
             at.x, at.y, layout.width, layout.height);
}

workspace.cursorPosChanged.connect(report);
report();
