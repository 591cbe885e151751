// Built with the core's settings by the core_has_no_qt test, which expects it not to compile.
#include <QtCore/QString>
