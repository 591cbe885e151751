# pets_install_desktop_entry(<template> <file name> <executable, relative to the prefix>):
# configures the template (its @VARIABLES@ from the caller's scope) and installs it under
# share/applications with @EXEC@ replaced by the executable's full path under the prefix that
# `cmake --install --prefix` is given, which is known only at install time: quoted as the
# Exec key wants it, and listed in the install manifest like every other installed file.
function(pets_install_desktop_entry template name exec)
    set(EXEC "@EXEC@")
    set(STAGED ${CMAKE_CURRENT_BINARY_DIR}/${name}.in)
    set(ENTRY ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(EXEC_REL ${exec})
    set(DATADIR ${CMAKE_INSTALL_DATADIR})
    configure_file(${template} ${STAGED} @ONLY)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/install_${name}.cmake)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/install_desktop_entry.cmake.in ${script} @ONLY)
    install(SCRIPT ${script})
endfunction()
