#pragma once

#include <filesystem>
#include <string>

// Where this user's saves belong: $XDG_DATA_HOME/gearyard, or else ~/.local/share/gearyard.
std::filesystem::path DefaultDataDir();

// Has the desktop open a link or a file in the program that the user prefers. Does not wait for it.
void OpenOnDesktop(const std::string& target);
