# pets_select_character(<target> <nuonuo|duoduo>): gives <target> the built-in character
# `id` as theChar(). The same sources then build into either pet.
function(pets_select_character target id)
    if(NOT id MATCHES "^(nuonuo|duoduo)$")
        message(FATAL_ERROR "unknown character '${id}' for ${target}")
    endif()
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:the_char_${id}>)
    target_link_libraries(${target} PRIVATE character)
    target_compile_definitions(${target} PRIVATE PETS_CHARACTER_ID="${id}")
endfunction()
