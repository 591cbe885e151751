# Warnings shared by every target of the project.
add_library(pets_warnings INTERFACE)
target_compile_options(pets_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion
        -Wno-sign-conversion -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
        -Wimplicit-fallthrough>)
if(PETS_WERROR)
    target_compile_options(pets_warnings INTERFACE -Werror)
endif()
