/*
 * Starts a program through env in a forked child whose standard streams are files in the folder,
 * so its output can be read at any time, even after its end. The exit status is collected once and
 * then kept.
 */
#include "journeys/support/Program.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Eventually.h"

namespace {

[[noreturn]] void Become(char* const* command, const char* folder) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A shell starts background jobs, such as a test run, with this ignored.
    std::signal(SIGINT, SIG_DFL);

    // The streams are opened by relative name and without creating them, so the folder must be
    // entered first and the files written before the fork.
    if (chdir(folder) == 0) {
        dup2(open("input", O_RDONLY), STDIN_FILENO);
        dup2(open("output", O_WRONLY), STDOUT_FILENO);
        dup2(open("errors", O_WRONLY), STDERR_FILENO);
        execvp(command[0], command);
    }
    _exit(127);
}

}  // namespace

Program::Program(std::vector<std::string> command, std::string_view input) {
    folder.Write("input", input);
    folder.Write("output", "");
    folder.Write("errors", "");

    command.insert(command.begin(), "env");
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);

    id = fork();
    if (id < 0) {
        throw std::runtime_error("Cannot start a process");
    }
    if (id == 0) {
        Become(words.data(), folder.Path().c_str());
    }
}

Program::~Program() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        Signal(signal);
        ExitStatus();
    }
}

std::string Program::Built(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void Program::Signal(int signal) const {
    // Once the status has been collected, the system may give the same id to another process.
    if (!exitStatus) {
        kill(id, signal);
    }
}

bool Program::IsRunning() {
    if (int status = 0; !exitStatus && waitpid(id, &status, WNOHANG) == id) {
        // A death by SIGTERM, signal 15, gives 143.
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !exitStatus;
}

int Program::ExitStatus() {
    return Eventually([this] { return !IsRunning(); }) ? *exitStatus : -1;
}
