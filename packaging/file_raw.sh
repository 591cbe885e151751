#!/bin/sh
# `file` printing file names as they are: CPack's Debian generator reads the names of the
# binaries to pass to dpkg-shlibdeps from this output, and plain `file` writes the bytes of
# the bundles' Chinese names as octal escapes.
exec file -r "$@"
