// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QInputDialog;
class QWidget;

namespace lupora {

// Dialogs place their controls at fixed spots sized for a small font. Where the desktop's font
// is wider, each label, check box and radio button of `window` that is narrower than its text
// grows to the right rather than cutting the text off. Push buttons keep their size. Call it
// when the window is about to show, once the style has set the fonts.
void widenTextsToFit(QWidget &window);

// A text input dialog is as wide as its prompt; the window manager then cuts its title short.
// Makes `dialog` wide enough for its title in a bold font beside a title bar's icon and buttons.
void widenForTitle(QInputDialog &dialog);

} // namespace lupora
