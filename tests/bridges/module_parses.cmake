# cmake -DGJS=<gjs> -DEXTENSION=<extension.js> -P module_parses.cmake
# Runs the module under GJS outside GNOME Shell: it must parse, and fail only at importing the
# shell's own modules (resource:///org/gnome/shell/…).
if(NOT GJS)
    message(FATAL_ERROR "no gjs here: scripts/install-deps.sh --test installs it")
endif()
execute_process(COMMAND ${GJS} -m ${EXTENSION} RESULT_VARIABLE result OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
if(out MATCHES "SyntaxError")
    message(FATAL_ERROR "the module does not parse:\n${out}")
endif()
if(NOT out MATCHES "Unable to load file from: resource:///org/gnome/shell/")
    message(FATAL_ERROR "the module failed other than at the shell's modules:\n${out}")
endif()
