# pets_export_headers(<target> <PUBLIC|PRIVATE|INTERFACE> [<folder>]): lets <target> (and,
# unless PRIVATE, whatever links it) include the headers of <folder> (a path from the
# repository root; default: the current source folder) by that path, as in "pet/pet.h".
# Each folder is reached through an include root of its own, a directory in the build tree
# holding one link to it, so a target reaches exactly the folders of the libraries it links.
function(pets_export_headers target scope)
    if(ARGC GREATER 2)
        set(folder ${ARGV2})
    else()
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(root ${PROJECT_BINARY_DIR}/include_roots/${folder})
    if(NOT IS_SYMLINK ${root}/${folder})
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} ${root})
endfunction()
