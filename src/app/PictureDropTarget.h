// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

namespace lupora {

// Lets picture files be dropped on a window: a drag that brings local picture files is
// accepted, any other (text, web addresses, folders) shows as not accepted. The files dropped go
// to `open` once the drop is over, so that a message about them never holds up the program the
// drag came from.
class PictureDropTarget : public QObject
{
    Q_OBJECT

public:
    PictureDropTarget(QWidget *window, std::function<void(const QStringList &)> open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QStringList &)> m_open;
};

} // namespace lupora
