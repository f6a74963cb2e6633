if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys a lambda's by-value captures twice inside a co_await "
        "expression, which corrupts the game's routines. Build with clang (clang++-19).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# Fused multiply-add would make the same seed play differently on different processors.
add_compile_options(-Wall -Wextra -ffp-contract=off)
# Exported symbols give the log's stack traces their names.
add_link_options(-rdynamic)

option(CARROWIND_FUZZERS "Build the fuzz targets of tests/fuzz: clang, with the Fuzz build type" OFF)

option(CARROWIND_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
if(CARROWIND_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # A designated initialiser names only the fields that differ from their defaults.
    add_compile_options(-Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(CARROWIND_CCACHE ccache)
# Paths inside the source tree are cached relative to it, so that every checkout shares one cache.
if(CARROWIND_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
        "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
        "${CARROWIND_CCACHE}")
endif()

find_program(CARROWIND_MOLD mold)
if(CARROWIND_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
