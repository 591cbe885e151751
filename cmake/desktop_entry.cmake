# pets_install_desktop_entry(<template> <file name> <executable, relative to the prefix>):
# configures the template (its @VARIABLES@ from the caller's scope) and installs it under
# share/applications with @EXEC@ replaced by the executable's full path under the prefix that
# `cmake --install --prefix` is given, which is known only at install time.
function(pets_install_desktop_entry template name exec)
    set(EXEC "@EXEC@")
    set(staged ${CMAKE_CURRENT_BINARY_DIR}/${name}.in)
    configure_file(${template} ${staged} @ONLY)
    set(dest "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${name}")
    install(CODE "
        file(READ \"${staged}\" entry)
        string(REPLACE \"@EXEC@\" \"\${CMAKE_INSTALL_PREFIX}/${exec}\" entry \"\${entry}\")
        message(STATUS \"Installing: ${dest}\")
        file(WRITE \"${dest}\" \"\${entry}\")")
endfunction()
