/*
 * Reads the command line, then plays a script from a file or standard input against a fresh
 * playthrough. The exit status is 0 if the script succeeded, 1 if a line failed or an exception
 * got out, and kUsageStatus for wrong arguments.
 */
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "app/gearyard.h"
#include "app/host_options.h"
#include "engine/core/temp_dir.h"
#include "playtest/script.h"

namespace {

bool Play(Playthrough::Options options, const std::string& file) {
    // Declared before the game so that it is destroyed after it: the game may use the folder until
    // its end.
    const TempDir scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.Path();
    Playthrough game(std::move(options));
    Script script(game, std::cout);

    std::ifstream lines(file);
    // Someone typing at a terminal can go on after a mistake; a file or a pipe stops at the first.
    const bool typed = file.empty() && isatty(STDIN_FILENO);
    const bool succeeded = script.Run(file.empty() ? std::cin : lines, file.empty() ? "input" : file,
                                      typed ? Script::OnFailure::GoOn : Script::OnFailure::Stop);
    // The script may have quit the game itself. If not, errors logged while quitting still count:
    // CheckLog throws, and main returns 1.
    if (succeeded && game.Running()) {
        game.Quit();
        game.CheckLog();
    }
    return succeeded;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program(
        "Plays Gearyard from a script, with no display and on a virtual clock. See docs/playtest.md.",
        "playtest");
    HostOptions host;
    Playthrough::Options options{.game = &Gearyard};
    std::string file;
    host.AddTo(program);
    program.add_option("--fps", options.fps, "Frames to a second of play (60)")->check(CLI::Range(10, 1000));
    program.add_option("--seed", options.seed, "The seed of all chance (1)");
    program.add_option("script", file, "One command a line; without it, standard input")
        ->check(CLI::ExistingFile);
    try {
        program.parse(argc, argv);
        Renderer::TuneAllocator();
        options.dataDir = host.dataDir;
        options.device =
            host.Applied({}); // Not the host's language: a script gives the same answers everywhere.
        options.size = host.size;
        return Play(std::move(options), file) ? 0 : 1;
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but with exit code 0.
        return program.exit(error) == 0 ? 0 : HostOptions::kUsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
