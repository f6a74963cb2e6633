# Runs before project(): picks clang unless a compiler was asked for.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(CARROWIND_CLANG NAMES clang++-19 clang++)
    if(CARROWIND_CLANG)
        set(CMAKE_CXX_COMPILER "${CARROWIND_CLANG}")
    endif()
endif()

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG" CACHE STRING "Flags of the optimised build")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS \
-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
    CACHE STRING "Flags of the sanitizer build")
# The same sanitizers, with every library instrumented for the fuzz targets of tests/fuzz.
set(CMAKE_CXX_FLAGS_FUZZ
    "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS \
-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all"
    CACHE STRING "Flags of the fuzz build")
