// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Prints the keys the main window stores values under, as the settings file spells them
// ("SaveHistory1_Checked"), one a line in the file's order: what the end-to-end check expects.
#include "window/WindowSettings.h"

#include <cstdio>
#include <string>

int main()
{
    for (const char *key : lupora::WindowSettings::keys()) {
        if (lupora::WindowSettings::storesList(key))
            continue;
        std::string spelled(key);
        for (char &c : spelled)
            c = c == '.' ? '_' : c;
        std::puts(spelled.c_str());
    }
}
