#include "support/ProjectFolder.h"

std::filesystem::path ProjectFolder() {
    return CARROWIND_PROJECT_FOLDER;
}
