find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# What every target is compiled with, and the precompiled header that they all reuse.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Precompiled.cpp" CONTENT "")
add_library(common STATIC "${PROJECT_BINARY_DIR}/Precompiled.cpp")
target_include_directories(common PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/cmake")
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(common PUBLIC fmt::fmt glm::glm Threads::Threads)
target_precompile_headers(common PRIVATE <Precompiled.h>)

# Gives `target` every .cpp file under `folder` but a main.cpp, and the common settings.
function(carrowind_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(REMOVE_ITEM sources "${folder}/main.cpp")
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC common)
    target_precompile_headers(${target} REUSE_FROM common)
endfunction()

# carrowind_layer(<name> [<layer it stands on>...]): a static library of the folder <name>.
function(carrowind_layer name)
    add_library(${name} STATIC)
    carrowind_sources(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# carrowind_wraps(<layer> <pkg-config module>...): libraries that only the layer's own .cpp files see.
function(carrowind_wraps layer)
    pkg_check_modules(${layer}_libraries REQUIRED ${ARGN})
    target_include_directories(${layer} SYSTEM PRIVATE ${${layer}_libraries_INCLUDE_DIRS})
    target_link_libraries(${layer} PRIVATE ${${layer}_libraries_LINK_LIBRARIES})
endfunction()

# carrowind_program(<name> <main file> <library>...)
function(carrowind_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()
