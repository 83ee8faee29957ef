/*
 * Collects the model and place sheets, shoots the wanted ones through one shared Studio, and
 * writes each as a PNG named after its sheet. It stops with exit code 1 at the first picture that
 * cannot be written.
 */
#include <CLI/CLI.hpp>

#include "engine/core/files.h"
#include "engine/graphics/picture_file.h"
#include "gallery/sheets.h"

int main(int count, char** arguments) {
    std::vector<ContactSheet> sheets = ModelSheets();
    std::ranges::move(PlaceSheets(), std::back_inserter(sheets));
    std::vector<std::string> names, wanted;
    // Gathered before parsing, so that a misspelt sheet name is refused before anything is drawn.
    for (const ContactSheet& sheet : sheets) names.push_back(sheet.name);

    std::string folder;
    CLI::App program("Writes contact sheets of Gearyard's models and places.");
    program.add_option("folder", folder, "Where the pictures go")->required();
    program.add_option("sheets", wanted, "Which ones (all)")->check(CLI::IsMember(names));
    // Returns from main by itself on bad arguments or a call for help.
    CLI11_PARSE(program, count, arguments);

    Renderer::TuneAllocator();
    Studio studio;
    for (const ContactSheet& sheet : sheets) {
        // With no names given, no sheet is skipped.
        if (!wanted.empty() && std::ranges::count(wanted, sheet.name) == 0) continue;
        studio.BeginSheet(sheet.pictureSize, sheet.columns);
        sheet.shoot(studio);
        const std::filesystem::path file = std::filesystem::path(folder) / (sheet.name + ".png");
        if (!WriteFile(file, EncodePng(studio.Sheet()))) {
            fmt::print(stderr, "Cannot write {}\n", file.string());
            return 1;
        }
        fmt::print("{}\n", file.string());
    }
}
