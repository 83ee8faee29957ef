#pragma once

// The start-up step that makes every button and toggle click. It must come before the language is chosen,
// which is when the framework gathers its sounds.
void InstallClickSound();
