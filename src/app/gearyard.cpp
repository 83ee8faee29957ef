#include "app/gearyard.h"

#include "content/screens/theme_sampler.h"

GameDefinition Gearyard() {
    return {
        .scenes = {{"ThemeSampler", &BuildThemeSampler}},
        .beforeFirstScene = {},
        .afterFirstScene = {},
    };
}
