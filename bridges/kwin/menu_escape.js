// Makes Escape close one running desktop pet's open menu, which on Wayland hears no key while
// another window has the keyboard. The pet loads this script into KWin when it opens its menu
// (with its own bus name in place of PET_BUS_NAME) and unloads it when the menu closes, so
// Escape is the menu's only while the menu is open, and goes to no window then.
registerShortcut("PET_BUS_NAME.menu-escape", "Close the desktop pet's menu", "Escape",
                 function () {
                     callDBus("PET_BUS_NAME", "/com/mosswick/pet/bridge",
                              "com.mosswick.pets.Bridge", "CloseMenu");
                 });
