#pragma once

// Builds a scene with one of every widget, to judge the theme by. No player sees it.
void BuildThemeSampler();
