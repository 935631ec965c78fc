// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureFormat.h"

#include <algorithm>

namespace lupora {

// Searches the table of formats by id or by first bytes, and builds the open dialog's filter from
// the same rows. The pointers returned lead into that table, so callers neither own nor free them.
const PictureFormat *pictureFormat(QLatin1StringView id)
{
    const QList<PictureFormat> &formats = pictureFormats();
    const auto found = std::find_if(formats.begin(), formats.end(),
                                    [id](const PictureFormat &format) { return format.id == id; });
    return found != formats.end() ? &*found : nullptr;
}

const PictureFormat *formatFromSignature(QByteArrayView head)
{
    for (const PictureFormat &format : pictureFormats()) {
        // Clamped because first() must not ask for more than there is; `matches` may thus see
        // fewer than headerBytes bytes of a short file. The earlier row wins if two match.
        if (format.matches(head.first(std::min(head.size(), format.headerBytes))))
            return &format;
    }
    return nullptr;
}

qsizetype signatureBytes()
{
    qsizetype longest = 0;
    for (const PictureFormat &format : pictureFormats())
        longest = std::max(longest, format.headerBytes);
    return longest;
}

QString openDialogFilter()
{
    // The dialog reads the patterns from the last parentheses, split at spaces. The first
    // choice's caption names each format by its usual extension.
    QStringList usual;
    QStringList all;
    QStringList choices;
    for (const PictureFormat &format : pictureFormats()) {
        QStringList patterns;
        for (const QString &extension : format.extensions)
            patterns << QStringLiteral("*.") + extension;
        // Needs at least one extension in every row, since constFirst() on an empty list is
        // invalid.
        usual << patterns.constFirst();
        all << patterns;
        choices << QStringLiteral("%1 (%2)").arg(format.caption, patterns.join(u' '));
    }
    // Rows with jpg, jpeg and png give "All (*.jpg;*.png) (*.jpg *.jpeg *.png)".
    choices.prepend(QStringLiteral("All (%1) (%2)").arg(usual.join(u';'), all.join(u' ')));
    return choices.join(QStringLiteral(";;"));
}

} // namespace lupora
