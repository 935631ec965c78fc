// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/WidenTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace lupora {

namespace {

// A title bar's icon, buttons and margins, as common window managers draw them.
constexpr int kTitleBarRoom = 120;

} // namespace

void widenTextsToFit(QWidget &window)
{
    for (QWidget *text : window.findChildren<QWidget *>()) {
        const bool sized = qobject_cast<QLabel *>(text) || (qobject_cast<QAbstractButton *>(text) &&
                                                            !qobject_cast<QPushButton *>(text));
        if (!sized)
            continue;
        text->ensurePolished();
        if (text->sizeHint().width() > text->width())
            text->resize(text->sizeHint().width(), text->height());
    }
}

void widenForTitle(QInputDialog &dialog)
{
    QFont title = QApplication::font();
    title.setBold(true);
    const int needed = QFontMetrics(title).horizontalAdvance(dialog.windowTitle()) + kTitleBarRoom;
    // The dialog's layout (made when it shows) keeps it at its contents' size: the prompt is
    // what is widened, by as much as the layout's margins leave.
    auto *prompt = dialog.findChild<QLabel *>();
    if (!prompt)
        return;
    const QStyle *style = dialog.style();
    prompt->setMinimumWidth(needed - style->pixelMetric(QStyle::PM_LayoutLeftMargin) -
                            style->pixelMetric(QStyle::PM_LayoutRightMargin));
}

} // namespace lupora
