// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace lupora {

// Lets a window see the characters typed into any of its controls before the control does.
// The handler answers true for a character it has used up; others go on to the control.
class KeyPreview : public QObject
{
public:
    KeyPreview(QWidget *window, std::function<bool(QChar)> handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<bool(QChar)> m_handler;
};

} // namespace lupora
