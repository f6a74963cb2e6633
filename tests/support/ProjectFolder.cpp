/*
 * Both paths come from macros, so they are fixed at compile time.
 */
#include "support/ProjectFolder.h"

std::filesystem::path ProjectFolder() {
    return CARROWIND_PROJECT_FOLDER;
}

std::filesystem::path FlagContentFolder() {
    return CARROWIND_FLAG_CONTENT;
}
