#pragma once

class Object;

// A screen with one of every widget, to judge the theme by. No player sees it.
void AddThemeSampler(Object& parent);
// A scene with nothing else.
void BuildThemeSampler();
