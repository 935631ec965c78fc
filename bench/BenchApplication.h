// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lupora::bench {

// Makes a core application when there is no application yet: what work delivered through the
// event loop needs. (Another benchmark of this program may have made a widgets application.)
void ensureCoreApplication();

} // namespace lupora::bench
