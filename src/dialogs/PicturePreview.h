// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodeThreads.h"

#include <QImage>
#include <QWidget>

class QFileDialog;
class QLabel;

namespace lupora {

// A small preview of a picture file beside an open dialog: the picture as the view would show
// it, fitted into a square, with its size in pixels, or the reason it cannot be shown. Files are
// decoded by the program's own decoders on a worker thread, only the one chosen last (a JPEG
// reduced to about the preview's size), so that moving through a folder never stalls the dialog.
class PicturePreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSide = 160;

    explicit PicturePreview(QWidget *parent = nullptr);

    // Puts a preview at the right of a dialog that is not the desktop's own (its layout is
    // Qt's), following the file the user points at.
    static PicturePreview *attachTo(QFileDialog &dialog);

    // Shows the picture file at `path`; anything that is not a file clears the preview.
    void showFile(const QString &path);

    // What is on show: the fitted picture (null while there is none) and the line under it.
    QImage picture() const { return m_picture; }
    QString caption() const;

signals:
    // A chosen file has been decoded and is on show (or its reason is).
    void shown();

private:
    void present(const QImage &picture, const QString &caption);

    QLabel *m_image;
    QLabel *m_caption;
    QImage m_picture;
    quint64 m_request = 0;      // the last file asked for; older results are dropped
    DecodeThreads m_threads{1}; // one: a newer choice waits only for the decode under way
};

} // namespace lupora
