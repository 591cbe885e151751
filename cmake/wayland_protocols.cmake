# pets_wayland_client_protocols(<target> <xml>...): a static library of the client code that
# wayland-scanner generates from the given protocol files at build time. Its users include
# "<name>-client-protocol.h", <name> being the file's name without ".xml".
include_guard(GLOBAL)
enable_language(C)
find_package(PkgConfig REQUIRED)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET GLOBAL wayland-client)
pkg_get_variable(PETS_WAYLAND_SCANNER wayland-scanner wayland_scanner)
pkg_get_variable(PETS_WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
if(NOT PETS_WAYLAND_SCANNER OR NOT PETS_WAYLAND_PROTOCOLS_DIR)
    message(FATAL_ERROR "wayland-scanner and wayland-protocols are needed (scripts/install-deps.sh)")
endif()

function(pets_wayland_client_protocols target)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
    set(sources)
    foreach(xml ${ARGN})
        get_filename_component(name ${xml} NAME_WE)
        add_custom_command(
            OUTPUT ${dir}/${name}-client-protocol.h ${dir}/${name}-protocol.c
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
            COMMAND ${PETS_WAYLAND_SCANNER} client-header ${xml} ${dir}/${name}-client-protocol.h
            COMMAND ${PETS_WAYLAND_SCANNER} private-code ${xml} ${dir}/${name}-protocol.c
            DEPENDS ${xml}
            VERBATIM)
        list(APPEND sources ${dir}/${name}-client-protocol.h ${dir}/${name}-protocol.c)
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${dir})
    target_link_libraries(${target} PUBLIC PkgConfig::WAYLAND_CLIENT)
endfunction()
