// Tells the running desktop pets where the pointer is and that keys were typed, which on
// Wayland they cannot see for themselves over the desktop's windows. While no pet owns its bus
// name nothing is watched or sent. Keys are never named: a key press is inferred from input
// that came after a short quiet spell with the pointer where it was and no button held.
'use strict';

const { Gio, GLib } = imports.gi;
const PointerWatcher = imports.ui.pointerWatcher;

const PET_NAMES = ['com.mosswick.nuonuopet', 'com.mosswick.duoduopet'];
const BRIDGE_PATH = '/com/mosswick/pet/bridge';
const BRIDGE_INTERFACE = 'com.mosswick.pets.Bridge';
const POINTER_INTERVAL_MS = 1000 / 60;
// Input after this long without any counts as a new key press (a key held down repeats
// without new presses; typing leaves gaps longer than this between keys).
const KEY_GAP_MS = 40;
const BUTTONS = 0x1f00;  // Clutter's BUTTON1_MASK … BUTTON5_MASK

class PetsBridge {
    enable() {
        this._pets = new Map();  // well-known name → unique name
        this._watches = PET_NAMES.map(name => Gio.bus_watch_name(Gio.BusType.SESSION, name,
            Gio.BusNameWatcherFlags.NONE,
            (connection, _name, owner) => this._petAppeared(name, owner),
            () => this._petVanished(name)));
    }

    disable() {
        this._watches.forEach(id => Gio.bus_unwatch_name(id));
        this._watches = [];
        this._pets.clear();
        this._stopWatchingInput();
    }

    _petAppeared(name, owner) {
        this._pets.set(name, owner);
        this._startWatchingInput();
        const [x, y] = global.get_pointer();
        this._sendPointer(x, y);
    }

    _petVanished(name) {
        this._pets.delete(name);
        if (this._pets.size === 0) this._stopWatchingInput();
    }

    _startWatchingInput() {
        if (this._pointerWatch) return;
        // The watcher polls only while the user is active, and calls back on a change only.
        this._pointerWatch = PointerWatcher.getPointerWatcher().addWatch(POINTER_INTERVAL_MS,
            (x, y) => this._sendPointer(x, y));
        const monitor = global.backend.get_core_idle_monitor();
        this._idleWatch = monitor.add_idle_watch(KEY_GAP_MS, () => {
            if (!this._activeWatch)
                this._activeWatch = monitor.add_user_active_watch(() => this._inputAfterGap());
        });
    }

    _stopWatchingInput() {
        if (!this._pointerWatch) return;
        this._pointerWatch.remove();
        this._pointerWatch = null;
        const monitor = global.backend.get_core_idle_monitor();
        monitor.remove_watch(this._idleWatch);
        if (this._activeWatch) monitor.remove_watch(this._activeWatch);
        this._idleWatch = this._activeWatch = 0;
    }

    // The first input after a quiet spell: a key unless the pointer moved or a button is down
    // (or was, at the last input: its release).
    _inputAfterGap() {
        this._activeWatch = 0;
        const [x, y, mods] = global.get_pointer();
        const moved = x !== this._lastX || y !== this._lastY;
        const button = (mods & BUTTONS) !== 0;
        if (!moved && !button && !this._buttonWasDown) this._call('KeysPressed', '(u)', [1]);
        this._buttonWasDown = button;
        if (moved) this._sendPointer(x, y);
    }

    _sendPointer(x, y) {
        this._lastX = x;
        this._lastY = y;
        this._call('PointerAt', '(iiii)', [x, y, global.screen_width, global.screen_height]);
    }

    _call(method, signature, args) {
        for (const owner of this._pets.values()) {
            Gio.DBus.session.call(owner, BRIDGE_PATH, BRIDGE_INTERFACE, method,
                new GLib.Variant(signature, args), null, Gio.DBusCallFlags.NO_AUTO_START, -1,
                null, null);
        }
    }
}

function init() {
    return new PetsBridge();
}
