// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

namespace lupora {

// A tool-bar button that stays down or up as the program says: a click emits clicked() and
// leaves the Down state to the handler, so that the action behind it decides the source.
class ToggleSpeedButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ToggleSpeedButton(QWidget *parent = nullptr);

    bool isDown() const { return isChecked(); }
    void setDown(bool down) { setChecked(down); }

protected:
    void nextCheckState() override {}
};

} // namespace lupora
