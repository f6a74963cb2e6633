# Builds the typefaces into the game, from where their packages put them.

# Gives `target` the definitions of engine/text/FontFiles.h.
function(carrowind_fonts target)
    set(folders /usr/share/fonts/truetype/quicksand /usr/share/fonts/truetype/dejavu)
    find_file(CARROWIND_FONT_BOLD Quicksand-Bold.ttf PATHS ${folders})
    find_file(CARROWIND_FONT_MEDIUM Quicksand-Medium.ttf PATHS ${folders})
    find_file(CARROWIND_FONT_FALLBACK DejaVuSans-Bold.ttf PATHS ${folders})
    if(NOT CARROWIND_FONT_BOLD OR NOT CARROWIND_FONT_MEDIUM OR NOT CARROWIND_FONT_FALLBACK)
        message(FATAL_ERROR "The fonts are missing: install fonts-quicksand and fonts-dejavu-core (tools/setup.sh).")
    endif()

    # The compiler cache does not see the files that the assembler reads, but it does see their hashes.
    set(font_hashes "")
    foreach(font "${CARROWIND_FONT_BOLD}" "${CARROWIND_FONT_MEDIUM}" "${CARROWIND_FONT_FALLBACK}")
        file(SHA1 "${font}" hash)
        string(APPEND font_hashes " ${hash}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${font}")
    endforeach()

    set(generated "${PROJECT_BINARY_DIR}/FontFiles.cpp")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/FontFiles.cpp.in" "${generated}" @ONLY)
    target_sources(${target} PRIVATE "${generated}")
endfunction()
