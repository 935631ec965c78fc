// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/PicturePreview.h"

#include "codecs/PictureDecoder.h"
#include "graphics/FitThumbnailRect.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

namespace lupora {

namespace {

struct Preview
{
    QImage picture;
    QString caption;
};

// Decodes and fits one file; runs on the worker.
Preview previewOf(const QString &path)
{
    DecodeOptions options;
    options.minHeight = PicturePreview::kSide;
    const DecodedPicture decoded = decodePictureFile(path, options);
    if (decoded.image.isNull())
        return {QImage(), decoded.error};
    const QRect box =
        FitThumbnailRect(decoded.image.size(), PicturePreview::kSide, PicturePreview::kSide);
    // Never enlarged: a small picture shows at its own size.
    const QSize fitted =
        decoded.image.width() > box.width() || decoded.image.height() > box.height()
            ? box.size()
            : decoded.image.size();
    QString caption =
        QStringLiteral("%1 x %2").arg(decoded.fileSize.width()).arg(decoded.fileSize.height());
    if (!decoded.error.isEmpty())
        caption += QLatin1Char('\n') + decoded.error;
    return {decoded.image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), caption};
}

} // namespace

PicturePreview::PicturePreview(QWidget *parent)
    : QWidget(parent), m_image(new QLabel(this)), m_caption(new QLabel(this))
{
    setObjectName(QStringLiteral("PicturePreview"));
    m_image->setFixedSize(kSide, kSide);
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setFrameShape(QFrame::StyledPanel);
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_caption->setWordWrap(true);
    m_caption->setFixedWidth(kSide);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_image);
    column->addWidget(m_caption);
    column->addStretch();
}

PicturePreview *PicturePreview::attachTo(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *preview = new PicturePreview(&dialog);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    connect(&dialog, &QFileDialog::currentChanged, preview, &PicturePreview::showFile);
    // A name typed (or completed) in the name field chooses a file too, without making it the
    // list's current one.
    if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        connect(name, &QLineEdit::textChanged, preview,
                [preview, &dialog] { preview->showFile(dialog.selectedFiles().value(0)); });
    }
    return preview;
}

QString PicturePreview::caption() const
{
    return m_caption->text();
}

void PicturePreview::showFile(const QString &path)
{
    const quint64 request = ++m_request;
    m_threads.pool().clear(); // a choice not yet begun is not wanted any more
    if (!QFileInfo(path).isFile()) {
        present(QImage(), QString());
        return;
    }
    // The worker may outlive the widget (DecodeThreads): it holds only a guarded pointer to it,
    // which the result checks on the widget's thread, where the widget goes.
    m_threads.pool().start([widget = QPointer<PicturePreview>(this), path, request] {
        Preview preview = previewOf(path);
        // A result that is no longer the last asked for is dropped.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [widget, request, preview = std::move(preview)] {
                if (widget && request == widget->m_request) {
                    widget->present(preview.picture, preview.caption);
                    emit widget->shown();
                }
            },
            Qt::QueuedConnection);
    });
}

void PicturePreview::present(const QImage &picture, const QString &caption)
{
    m_picture = picture;
    m_image->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    m_caption->setText(caption);
}

} // namespace lupora
