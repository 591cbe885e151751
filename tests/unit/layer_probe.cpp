// Built with one library's settings by a layering test: compiles only when the library reaches
// its own headers (PETS_OWN_HEADER) and neither Qt nor a layer above it: for the platform-free
// core and the link the controller, the renderer and the shell, for the controller
// (PETS_PROBE_CONTROLLER) the renderer and the shell. It asks the preprocessor, so it holds
// under any compiler.
#if !__has_include(PETS_OWN_HEADER)
#error "the library's own headers are not reachable"
#endif
#if __has_include(<QtCore/QString>) || __has_include(<QString>)
#error "a Qt header is reachable"
#endif
#if __has_include("render/painter.h")
#error "a header of the renderer is reachable"
#endif
#if !defined(PETS_PROBE_CONTROLLER) && __has_include("app/app_delegate.h")
#error "a header of the app is reachable"
#endif
#if __has_include("shell/pet_window.h")
#error "a header of the shell is reachable"
#endif
