# The settings that are compiled into the game. They go through a generated file, so that the save password
# shows on no command line; no message here may print it either.

set(CARROWIND_SAVE_PASSWORD "" CACHE STRING
    "Password of the encrypted save files, 16 Base64 characters. Empty: the user's own generated one.")
# Cached, so that a later build from a shell without the variable does not change the password.
if(CARROWIND_SAVE_PASSWORD STREQUAL "")
    set_property(CACHE CARROWIND_SAVE_PASSWORD PROPERTY VALUE "$ENV{CARROWIND_SAVE_PASSWORD}")
endif()

function(carrowind_random_password result)
    # string(RANDOM) has only a 32-bit seed.
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    file(READ /dev/urandom random LIMIT 16 HEX)
    set(password "")
    foreach(offset RANGE 0 30 2)
        string(SUBSTRING "${random}" ${offset} 2 byte)
        math(EXPR index "0x${byte} % 64")
        string(SUBSTRING "${alphabet}" ${index} 1 character)
        string(APPEND password "${character}")
    endforeach()
    set(${result} "${password}" PARENT_SCOPE)
endfunction()

# The generated password is kept outside the clone where possible, so that a new clone reads the old saves.
function(carrowind_password_folder result)
    set(${result} "${PROJECT_BINARY_DIR}" PARENT_SCOPE)
    if(IS_ABSOLUTE "$ENV{XDG_CONFIG_HOME}")
        set(folder "$ENV{XDG_CONFIG_HOME}/carrowind")
    elseif(IS_ABSOLUTE "$ENV{HOME}")
        set(folder "$ENV{HOME}/.config/carrowind")
    else()
        return()
    endif()

    execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}" ERROR_QUIET)
    execute_process(COMMAND test -w "${folder}" RESULT_VARIABLE unwritable)
    if(EXISTS "${folder}/save-password" OR NOT unwritable)
        set(${result} "${folder}" PARENT_SCOPE)
    endif()
endfunction()

function(carrowind_create_password_file path)
    carrowind_random_password(password)
    string(RANDOM suffix)
    set(draft "${path}.${suffix}")
    file(TOUCH "${draft}")
    file(CHMOD "${draft}" PERMISSIONS OWNER_READ OWNER_WRITE)
    file(APPEND "${draft}" "${password}\n")
    # Of two builds that are configured at once, the first one's password holds for both.
    file(RENAME "${draft}" "${path}" NO_REPLACE RESULT ignored)
    file(REMOVE "${draft}")
endfunction()

# Gives `target` the definitions of engine/base/BuildSettings.h.
function(carrowind_build_settings target)
    set(save_password "${CARROWIND_SAVE_PASSWORD}")
    set(origin "CARROWIND_SAVE_PASSWORD")
    if(save_password STREQUAL "")
        carrowind_password_folder(folder)
        set(origin "${folder}/save-password")
        if(NOT EXISTS "${origin}")
            carrowind_create_password_file("${origin}")
        endif()
        file(READ "${origin}" save_password)
        string(STRIP "${save_password}" save_password)
    endif()

    string(LENGTH "${save_password}" length)
    if(NOT length EQUAL 16 OR NOT save_password MATCHES "^[A-Za-z0-9+/]+=?=?$")
        message(FATAL_ERROR "${origin} must hold exactly 16 Base64 characters.")
    endif()

    set(generated "${PROJECT_BINARY_DIR}/BuildSettings.cpp")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BuildSettings.cpp.in" "${generated}"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE @ONLY)
    target_sources(${target} PRIVATE "${generated}")
endfunction()
