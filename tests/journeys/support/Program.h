#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/ProjectFolder.h"
#include "support/TempFolder.h"

/// The content that the tests of the programs lay over the game's own.
inline const std::string fixtureContent = ProjectFolder() / "tests/journeys/fixture";

/// Another program, running from an empty folder of its own. It is ended, if need be, when this goes.
class Program {
public:
    /// As env(1) takes it: changes of the environment ("-uNAME", then "NAME=value"), the program, and its
    /// arguments.
    explicit Program(std::vector<std::string> command, std::string_view input = {});
    ~Program();

    /// The path of one of the project's own programs, which are built beside the tests.
    static std::string Built(const std::string& name);

    void Signal(int signal) const;
    bool IsRunning();
    /// Waits for its end. A death by a signal gives 128 and its number; not ending at all, -1.
    int ExitStatus();

    std::string Output() const { return folder.Read("output"); }
    std::string Errors() const { return folder.Read("errors"); }

private:
    TempFolder folder;
    pid_t id = 0;
    std::optional<int> exitStatus;
};
