# Lays the country flags out as a second content folder beside the programs, from where their package puts
# them: art/flags/<code>.png, and the table of every country that has one, assets/profile/flag-table.yaml.

set(CARROWIND_FLAG_PICTURES /usr/share/iso-flags-png-320x240 CACHE PATH "Where the flags package puts its pictures")
set(CARROWIND_FLAG_CONTENT "${PROJECT_BINARY_DIR}/flag-content")

# Pictures with two-letter names that stand for no country: the blank flag and Esperanto's.
set(CARROWIND_FLAGS_OF_NO_COUNTRY zz eo)

function(carrowind_flag_content)
    set(pictures "${CARROWIND_FLAG_PICTURES}")
    if(NOT EXISTS "${pictures}/us.png")
        message(FATAL_ERROR "The flags are missing: install iso-flags-png-320x240 (tools/setup.sh).")
    endif()
    # A package that gains or loses a flag configures the build again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${pictures}")

    set(folder "${CARROWIND_FLAG_CONTENT}/art/flags")
    file(REMOVE_RECURSE "${folder}")
    file(MAKE_DIRECTORY "${folder}")

    set(table "# Made by the build from the flags package: every country that it has a flag of.\n")
    string(APPEND table "NationalFlagManagerSO:\n  countryInfoDictionary:\n")
    file(GLOB files RELATIVE "${pictures}" "${pictures}/*.png")
    list(SORT files)
    foreach(file IN LISTS files)
        if(NOT file MATCHES "^([a-z][a-z])\\.png$" OR CMAKE_MATCH_1 IN_LIST CARROWIND_FLAGS_OF_NO_COUNTRY)
            continue()
        endif()
        string(TOUPPER "${CMAKE_MATCH_1}" code)
        file(CREATE_LINK "${pictures}/${file}" "${folder}/${file}" SYMBOLIC)
        string(APPEND table "    \"${code}\": {nationalFlag: art/flags/${file}}\n")
    endforeach()

    # Written only when it changes, so that nothing that reads it is made again for no reason.
    file(CONFIGURE OUTPUT "${CARROWIND_FLAG_CONTENT}/assets/profile/flag-table.yaml" CONTENT "${table}" @ONLY)
endfunction()
