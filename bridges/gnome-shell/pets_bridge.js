// The pets' bridge in GNOME Shell, the same for either form of the extension (legacy.js for
// GNOME Shell 43 and 44, module.js for 45 and later), which gives it Gio, GLib, Meta, Shell,
// Main and PointerWatcher.
// It tells the running desktop pets where the pointer is, that keys were typed and whether the
// active window is fullscreen, which on Wayland they cannot see for themselves over the
// desktop's windows. While no pet owns its bus name nothing is watched or sent. Keys are never
// named: a key press is inferred from input that came after a short quiet spell with the
// pointer where it was and no button held. While a pet's menu is open, Escape is the menu's:
// it asks the pet to close the menu and goes to no window.

const PET_NAMES = ['com.mosswick.nuonuopet', 'com.mosswick.duoduopet'];
const BRIDGE_PATH = '/com/mosswick/pet/bridge';
const BRIDGE_INTERFACE = 'com.mosswick.pets.Bridge';
const POINTER_INTERVAL_MS = 1000 / 60;
// Input after this long without any counts as a new key press (a key held down repeats
// without new presses; typing leaves gaps longer than this between keys).
const KEY_GAP_MS = 40;
const BUTTONS = 0x1f00;  // Clutter's BUTTON1_MASK … BUTTON5_MASK
const RELEASE_CHECK_MS = 150;
const SETTLE_MS = 60;

class PetsBridge {
    enable() {
        this._pets = new Map();  // well-known name → unique name
        this._pids = new Map();  // unique name → process id
        this._menus = new Map();  // a pet's open menu window → the pet's unique name
        this._escapeAction = 0;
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
        Gio.DBus.session.call('org.freedesktop.DBus', '/org/freedesktop/DBus',
            'org.freedesktop.DBus', 'GetConnectionUnixProcessID',
            new GLib.Variant('(s)', [owner]), new GLib.VariantType('(u)'),
            Gio.DBusCallFlags.NONE, -1, null, (bus, result) => {
                try {
                    const [pid] = bus.call_finish(result).deepUnpack();
                    this._pids.set(owner, pid);
                } catch (e) {
                    // gone again
                }
            });
        this._startWatchingInput();
        const [x, y] = global.get_pointer();
        this._sendPointer(x, y);
        this._lastFullscreen = null;  // the newcomer hears it
        this._sendFullscreen();
    }

    _petVanished(name) {
        this._pids.delete(this._pets.get(name));
        this._pets.delete(name);
        if (this._pets.size === 0) this._stopWatchingInput();
    }

    _startWatchingInput() {
        if (this._pointerWatch) return;
        this._focusWatch = global.display.connect('notify::focus-window',
            () => this._followFocus());
        this._followFocus();
        this._windowWatch = global.display.connect('window-created',
            (display, window) => this._windowCreated(window));
        this._escapeWatch = global.display.connect('accelerator-activated',
            (display, action) => this._acceleratorActivated(action));
        // The watcher polls only while the user is active, and calls back on a change only.
        this._pointerWatch = PointerWatcher.getPointerWatcher().addWatch(POINTER_INTERVAL_MS,
            (x, y) => this._sendPointer(x, y));
        const monitor = global.backend.get_core_idle_monitor();
        this._idleWatch = monitor.add_idle_watch(KEY_GAP_MS, () => this._quietSpellBegan());
    }

    _stopWatchingInput() {
        if (!this._pointerWatch) return;
        this._pointerWatch.remove();
        this._pointerWatch = null;
        global.display.disconnect(this._focusWatch);
        this._focusWatch = 0;
        this._unfollowFocused();
        global.display.disconnect(this._windowWatch);
        global.display.disconnect(this._escapeWatch);
        this._windowWatch = this._escapeWatch = 0;
        this._menus.clear();
        this._holdEscape();
        const monitor = global.backend.get_core_idle_monitor();
        monitor.remove_watch(this._idleWatch);
        if (this._activeWatch) monitor.remove_watch(this._activeWatch);
        this._idleWatch = this._activeWatch = 0;
        if (this._releaseCheck) GLib.source_remove(this._releaseCheck);
        if (this._settleCheck) GLib.source_remove(this._settleCheck);
        this._releaseCheck = this._settleCheck = 0;
    }

    // No input for KEY_GAP_MS: the next input is a new one.
    _quietSpellBegan() {
        [this._quietX, this._quietY] = global.get_pointer();
        if (!this._activeWatch) {
            const monitor = global.backend.get_core_idle_monitor();
            this._activeWatch = monitor.add_user_active_watch(() => this._inputAfterQuiet());
        }
    }

    // The first input after a quiet spell: a key unless the pointer moved, or a button is down
    // or was at the last such input and has not been seen up since (its release).
    _inputAfterQuiet() {
        this._activeWatch = 0;
        const [, , mods] = global.get_pointer();
        const button = (mods & BUTTONS) !== 0;
        const buttonWasDown = this._buttonDown;
        this._buttonDown = button;
        // The idle monitor may tell of a move before the pointer is where it went: look at
        // the pointer once it must be there.
        const [quietX, quietY] = [this._quietX, this._quietY];
        if (!button && !buttonWasDown && !this._settleCheck) {
            this._settleCheck = GLib.timeout_add(GLib.PRIORITY_DEFAULT, SETTLE_MS, () => {
                this._settleCheck = 0;
                const [x, y] = global.get_pointer();
                if (x === quietX && y === quietY) this._call('KeysPressed', '(u)', [1]);
                return GLib.SOURCE_REMOVE;
            });
        }
        // A release that follows its press within KEY_GAP_MS makes no input after a quiet
        // spell: look again once it must have come.
        if (button && !this._releaseCheck) {
            this._releaseCheck = GLib.timeout_add(GLib.PRIORITY_DEFAULT, RELEASE_CHECK_MS, () => {
                this._releaseCheck = 0;
                const [, , now] = global.get_pointer();
                this._buttonDown = (now & BUTTONS) !== 0;
                return GLib.SOURCE_REMOVE;
            });
        }
    }

    // The focused window's fullscreen state and frame, told to the pets whenever they change.
    _followFocus() {
        this._unfollowFocused();
        const window = global.display.focus_window;
        if (window) {
            this._focused = window;
            this._focusedWatches = ['notify::fullscreen', 'position-changed', 'size-changed']
                .map(signal => window.connect(signal, () => this._sendFullscreen()));
            this._focusedWatches.push(window.connect('unmanaged', () => this._unfollowFocused()));
        }
        this._sendFullscreen();
    }

    _unfollowFocused() {
        if (!this._focused) return;
        this._focusedWatches.forEach(id => this._focused.disconnect(id));
        this._focused = null;
        this._focusedWatches = [];
    }

    _sendFullscreen() {
        const window = global.display.focus_window;
        const frame = window && window.is_fullscreen() ? window.get_frame_rect() : null;
        const args = frame ? [frame.x, frame.y, frame.width, frame.height] : [0, 0, 0, 0];
        args.push(global.screen_width, global.screen_height);
        const said = args.join(',');
        if (said === this._lastFullscreen) return;
        this._lastFullscreen = said;
        this._call('Fullscreen', '(iiiiii)', args);
    }

    // A pet's menu is the one window of its process that no window manager frames.
    _windowCreated(window) {
        if (!window.is_override_redirect()) return;
        const pid = window.get_pid();
        const owner = [...this._pids].find(([, petPid]) => petPid === pid)?.[0];
        if (!owner) return;
        this._menus.set(window, owner);
        window.connect('unmanaged', () => {
            this._menus.delete(window);
            this._holdEscape();
        });
        this._holdEscape();
    }

    // Escape is grabbed while a pet's menu is open, and only then.
    _holdEscape() {
        const open = this._menus.size > 0;
        if (open === (this._escapeAction !== 0)) return;
        if (open) {
            const action = global.display.grab_accelerator('Escape', Meta.KeyBindingFlags.NONE);
            if (action === Meta.KeyBindingAction.NONE) return;
            this._escapeAction = action;
            Main.wm.allowKeybinding(Meta.external_binding_name_for_action(action),
                Shell.ActionMode.ALL);
        } else {
            Main.wm.allowKeybinding(Meta.external_binding_name_for_action(this._escapeAction),
                Shell.ActionMode.NONE);
            global.display.ungrab_accelerator(this._escapeAction);
            this._escapeAction = 0;
        }
    }

    // Escape with a menu open: the pet of the menu opened last closes its innermost one.
    _acceleratorActivated(action) {
        if (action !== this._escapeAction || this._escapeAction === 0) return;
        const owner = [...this._menus.values()].pop();
        Gio.DBus.session.call(owner, BRIDGE_PATH, BRIDGE_INTERFACE, 'CloseMenu', null, null,
            Gio.DBusCallFlags.NO_AUTO_START, -1, null, null);
    }

    _sendPointer(x, y) {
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
