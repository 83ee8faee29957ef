/*
 * Finds the folder for saves from the environment, and hands links and files to xdg-open in a
 * process of its own.
 */
#include "engine/window/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/core/log.h"

namespace {

// A relative path in one of these variables counts as none.
std::optional<std::filesystem::path> FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

} // namespace

std::filesystem::path DefaultDataDir() {
    if (const auto data = FolderIn("XDG_DATA_HOME")) return *data / "gearyard";
    if (const auto home = FolderIn("HOME")) return *home / ".local/share/gearyard";
    throw FatalError("There is no home folder to save in. Set HOME, or name a folder with --data-dir.");
}

void OpenOnDesktop(const std::string& target) {
    std::string program = "xdg-open";
    // A file called "-x" is passed as "./-x", which names the same file.
    std::string argument = target.starts_with('-') ? "./" + target : target; // never an option
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return Log::Warning("Cannot open {}. Install the package xdg-utils.", target);
    }
    // A child that has ended stays a zombie until someone waits for it. A detached thread does so,
    // which keeps the caller from blocking while the program runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
