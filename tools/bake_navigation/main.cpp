/*
 * Launches the town with a temporary data folder, bakes a navigation mesh with the settings of its
 * NavSurface, and writes the bytes to the given file. It exits with 2 for wrong usage and 1 for a
 * failed write.
 */
#include "content/world/town.h"
#include "engine/core/files.h"
#include "engine/core/temp_dir.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "Usage: bake_navigation FILE\n");
        return 2;
    }
    const TempDir data;
    Application app({data.Path()});
    app.Launch({.scenes = {{"Town", [] { BuildTown(); }}}});
    if (WriteFile(arguments[1], NavMesh::Bake(World::Find<NavSurface>()->settings)->ToBytes())) return 0;
    fmt::print(stderr, "Cannot write {}\n", arguments[1]);
    return 1;
}
