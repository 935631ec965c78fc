// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Shortcuts.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace lupora {

namespace {

// Holds the reference card as constant tables and turns them into labels in framed boxes. The
// groups' vertical places are settled at compile time, while the column widths are measured from
// the font when the window is built. columnsFor() and the constructor both walk shortcutGroups(),
// so a row listed there is measured as well as drawn. The window's height follows from the last
// group, and its width from the widest key and description.
constexpr ShortcutRow kZoomControl[] = {
    {"\"+\"", "Increase zoom level"},
    {"\"-\"", "Decrease zoom level"},
    {"\"F\"", "Freeze viewport (only in Desktop mode)"},
    {"\"L\"", "Lock viewport (only in Desktop mode)"},
    {"\"C\"", "Color grab"},
};

constexpr ShortcutRow kClipboardFile[] = {
    {"Ctrl+O", "Open File..."},
    {"Ctrl+S", "Save Viewport"},
    {"Ctrl+C", "Copy viewport contents to clipboard"},
    {"Ctrl+V", "Paste Image"},
    {"Ctrl+D", "Desktop zoom mode"},
};

constexpr ShortcutRow kSettings[] = {
    {"Ctrl+H", "Toggles \"View Crosshairs\" setting"},
    {"Ctrl+T", "Toggles \"Stay on Top\" setting"},
    {"Ctrl+W", "Window mode"},
    {"Ctrl+P", "Viewport mode"},
};

// Keys for looking at single pixels. A row added here makes the group, and the window, taller.
constexpr ShortcutRow kPixelInspector[] = {
    {"\"G\"", "Toggles \"Pixel Grid\" (zoom 600 % or more)"},
    {"Ctrl+Shift+C", "Copy the inspected pixel's coordinates"},
    {"Arrows", "Move the pointer one pixel (locked or frozen: the view)"},
    {"Shift+Arrows", "Move it ten pixels"},
    {"\",\"", "Frozen: step back through the last seconds"},
    {"\".\"", "Frozen: step forward again"},
    {"Shift+Drag", "Statistics of the area dragged over"},
};

// Row positions are counted from the top of the group's box, not of the window.
constexpr int kFirstRowTop = 20;
constexpr int kRowPitch = 20;
constexpr int kGroupGap = 7;
constexpr int kRowsBottomMargin = 5;

// A group placed below the one at `above`, as tall as its rows need.
constexpr ShortcutGroup groupBelow(const ShortcutGroup &above, const char *caption,
                                   std::span<const ShortcutRow> rows)
{
    // For "Pixel Inspector" the top is 276 + 105 + 7 = 388, and its seven rows give a height of 20
    // + 7 * 20 + 5 = 165.
    return {caption, above.top + above.height + kGroupGap,
            kFirstRowTop + int(rows.size()) * kRowPitch + kRowsBottomMargin, rows};
}

// Named on its own because the group below is placed from it. Its top and height are literals,
// like those of the two groups before it: a row added to one of these three needs a new height
// there and new tops for the literal groups that follow.
constexpr ShortcutGroup kSettingsGroup{"Settings", 276, 105, kSettings};
constexpr ShortcutGroup kGroups[] = {
    {"Zoom Control", 8, 129, kZoomControl},
    {"Clipboard / File", 144, 125, kClipboardFile},
    kSettingsGroup,
    groupBelow(kSettingsGroup, "Pixel Inspector", kPixelInspector),
};

// The design's width, and the room below the last group for the "Ok" button.
constexpr int kClientWidth = 330;
constexpr int kOkButtonBelowGroups = 23;
constexpr int kClientBelowOkButton = 15;
constexpr int kGroupLeft = 13;
constexpr int kGroupWidth = 305;
constexpr int kKeyLeft = 12;
constexpr int kKeyWidth = 41;
constexpr int kDescriptionLeft = 64;
constexpr int kDescriptionWidth = 229;
constexpr QSize kOkButtonSize{75, 25};

// The card's columns: as designed, or wider where the desktop's font needs more room than the
// design's, so that no key or description is cut off.
struct Columns
{
    // The design's sizes are the starting values and therefore the minimum; measuring can only
    // widen them.
    int keyWidth = kKeyWidth;
    int descriptionLeft = kDescriptionLeft;
    int descriptionWidth = kDescriptionWidth;
    int groupWidth = kGroupWidth;
};

Columns columnsFor(const QFont &font)
{
    // Keys are drawn bold and descriptions are not, so each column is measured in its own weight.
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics keyMetrics(bold);
    const QFontMetrics descriptionMetrics(font);
    Columns columns;
    for (const ShortcutGroup &group : shortcutGroups()) {
        for (const ShortcutRow &row : group.rows) {
            // The maximum runs over all groups, not per group, so that the columns line up from
            // box to box. Two pixels are added to the measured text.
            columns.keyWidth = std::max(
                columns.keyWidth, keyMetrics.horizontalAdvance(QString::fromUtf8(row.key)) + 2);
            columns.descriptionWidth = std::max(
                columns.descriptionWidth,
                descriptionMetrics.horizontalAdvance(QString::fromUtf8(row.description)) + 2);
        }
    }
    // What the key column gains moves the descriptions right, and both gains widen the frame. A
    // key column of 72 is 31 over the design, so descriptions start at 95; with descriptions 20
    // wider as well, the frame becomes 305 + 31 + 20 = 356.
    columns.descriptionLeft = kDescriptionLeft + (columns.keyWidth - kKeyWidth);
    columns.groupWidth = kGroupWidth + (columns.descriptionLeft - kDescriptionLeft) +
                         (columns.descriptionWidth - kDescriptionWidth);
    return columns;
}

// A label of fixed width that does not size itself to its text.
QLabel *cell(QWidget *parent, const char *text, int left, int top, int width, bool bold)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    // The height is asked for after the weight is set, so that it belongs to the font drawn. The
    // row pitch does not follow it.
    label->setGeometry(left, top, width, label->sizeHint().height());
    return label;
}

} // namespace

std::span<const ShortcutGroup> shortcutGroups()
{
    // The table has static storage, so the span stays valid for as long as the program runs.
    return kGroups;
}

TfrmShortcuts::TfrmShortcuts(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmShortcuts"));
    setWindowTitle(QStringLiteral("Lupora - Keyboard Shortcuts"));
    const Columns columns = columnsFor(font());
    const int width = kClientWidth + columns.groupWidth - kGroupWidth;
    const ShortcutGroup &last = shortcutGroups().back();
    const int okTop = last.top + last.height + kOkButtonBelowGroups;
    m_designed = QSize(width, okTop + kOkButtonSize.height() + kClientBelowOkButton);
    setFixedSize(m_designed);

    auto *card = new QWidget;
    card->resize(width, last.top + last.height + kGroupGap);
    for (const ShortcutGroup &group : shortcutGroups()) {
        auto *box = new QGroupBox(QString::fromUtf8(group.caption), card);
        // The frame's caption is bold; the rows choose their own weight.
        box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
        box->setGeometry(kGroupLeft, group.top, columns.groupWidth, group.height);
        int top = kFirstRowTop;
        for (const ShortcutRow &row : group.rows) {
            cell(box, row.key, kKeyLeft, top, columns.keyWidth, true);
            cell(box, row.description, columns.descriptionLeft, top, columns.descriptionWidth,
                 false);
            top += kRowPitch;
        }
    }
    m_groups = new QScrollArea(this);
    m_groups->setObjectName(QStringLiteral("ScrollBox1"));
    m_groups->setFrameShape(QFrame::NoFrame);
    m_groups->setWidget(card);

    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->resize(kOkButtonSize);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmShortcuts::showEvent(QShowEvent *event)
{
    // As large as designed where the screen has the room, frame included; the frame of the
    // window it is shown over stands for its own until the window manager has framed it.
    if (const QScreen *shown = screen()) {
        const QWidget *frameOf =
            frameGeometry() != geometry() || !parentWidget() ? this : parentWidget()->window();
        const QSize frame = frameOf->frameGeometry().size() - frameOf->geometry().size();
        const QSize room = shown->availableGeometry().size() - frame;
        QSize fitted = m_designed.boundedTo(room);
        // Groups that scroll up and down are as wide as ever beside their scroll bar.
        if (fitted.height() < m_designed.height()) {
            const int bar = m_groups->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            fitted.setWidth(std::min(m_designed.width() + bar, room.width()));
        }
        setFixedSize(fitted);
    }
    QDialog::showEvent(event);
}

void TfrmShortcuts::resizeEvent(QResizeEvent *event)
{
    // "Ok" keeps its place below the groups; they give up the height the window lacks.
    const int okTop = height() - kClientBelowOkButton - kOkButtonSize.height();
    m_ok->move((width() - kOkButtonSize.width()) / 2, okTop);
    m_groups->setGeometry(0, 0, width(), okTop - (kOkButtonBelowGroups - kGroupGap));
    QDialog::resizeEvent(event);
}

} // namespace lupora
