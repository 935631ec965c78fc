// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureDropTarget.h"

#include "pictures/DroppedPictures.h"

#include <QDropEvent>
#include <QTimer>
#include <QWidget>

namespace lupora {

// Handles the window's drag and drop events ahead of the window itself. An enter is accepted only
// if droppedPictureFiles finds something in its data; a drop looks the files up again and hands
// them to m_open.
PictureDropTarget::PictureDropTarget(QWidget *window, std::function<void(const QStringList &)> open)
    : QObject(window), m_open(std::move(open))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool PictureDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    // The moves after an accepted enter stay accepted: the files are looked at once per drag.
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (enter->mimeData() && !droppedPictureFiles(*enter->mimeData()).isEmpty())
            enter->acceptProposedAction();
        else
            enter->ignore();
        // True for a refused drag too, so the window's own handlers never see the event.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList files =
            drop->mimeData() ? droppedPictureFiles(*drop->mimeData()) : QStringList();
        if (files.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // The list is captured by value, since the event's data may be gone when the timer fires
        // from the event loop.
        QTimer::singleShot(0, this, [this, files] { m_open(files); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lupora
