/*
 * Reads the command line, runs the game in a window and turns the outcome into an exit status.
 */
#include "app/gearyard.h"
#include "app/host_options.h"
#include "engine/window/desktop.h"
#include "engine/window/window_host.h"

int main(int argc, char** argv) {
    CLI::App program("Gearyard: build cars, run a factory, drive around town.", "gearyard");
    HostOptions host;
    host.AddTo(program);
    try {
        program.parse(argc, argv);
        const std::filesystem::path dataDir =
            host.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(host.dataDir);
        RunInWindow({dataDir, host.Applied(DeviceProfile::OfHost()), host.size}, Gearyard());
        return 0;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but its exit code is 0; other parse
        // errors share one usage status.
        return program.exit(error) == 0 ? 0 : HostOptions::kUsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gearyard: {}\n", error.what());
        return 1;
    }
}
