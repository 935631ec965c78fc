// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Shortcuts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace lupora {

namespace {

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

constexpr ShortcutGroup kGroups[] = {
    {"Zoom Control", 8, 129, kZoomControl},
    {"Clipboard / File", 144, 125, kClipboardFile},
    {"Settings", 276, 105, kSettings},
};

constexpr QSize kClientSize{330, 444};
constexpr int kGroupLeft = 13;
constexpr int kGroupWidth = 305;
constexpr int kKeyLeft = 12;
constexpr int kKeyWidth = 41;
constexpr int kDescriptionLeft = 64;
constexpr int kDescriptionWidth = 229;
constexpr int kFirstRowTop = 20;
constexpr int kRowPitch = 20;
constexpr QRect kOkButton{127, 404, 75, 25};

// A label of fixed width that does not size itself to its text.
QLabel *cell(QWidget *parent, const char *text, int left, int top, int width, bool bold)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->setGeometry(left, top, width, label->sizeHint().height());
    return label;
}

} // namespace

std::span<const ShortcutGroup> shortcutGroups()
{
    return kGroups;
}

TfrmShortcuts::TfrmShortcuts(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmShortcuts"));
    setWindowTitle(QStringLiteral("Lupora - Keyboard Shortcuts"));
    setFixedSize(kClientSize);

    for (const ShortcutGroup &group : shortcutGroups()) {
        auto *box = new QGroupBox(QString::fromUtf8(group.caption), this);
        // The frame's caption is bold; the rows choose their own weight.
        box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
        box->setGeometry(kGroupLeft, group.top, kGroupWidth, group.height);
        int top = kFirstRowTop;
        for (const ShortcutRow &row : group.rows) {
            cell(box, row.key, kKeyLeft, top, kKeyWidth, true);
            cell(box, row.description, kDescriptionLeft, top, kDescriptionWidth, false);
            top += kRowPitch;
        }
    }

    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setGeometry(kOkButton);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace lupora
