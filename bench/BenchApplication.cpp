// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchApplication.h"

#include <QCoreApplication>

namespace lupora::bench {

// Does nothing when an application already exists; otherwise builds one from static argc and argv,
// since QCoreApplication keeps references to both while it lives.
void ensureCoreApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "lupora_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace lupora::bench
