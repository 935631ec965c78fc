// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

namespace lupora {

// How the clipboard's owner answered a question.
enum class ClipboardAnswer {
    Given,
    // It has nothing of that type (or there is no owner).
    Refused,
    // More than the bytes asked for.
    TooLarge,
    // No answer within the reader's bound.
    Silent,
};

// Asks the program that holds the clipboard what it holds, without waiting for it: every
// question is answered by a signal from the event loop, within a bound even when that program
// never answers (toolkits wait for it on the GUI thread, seconds for each question). One
// question at a time: asking while one is in flight replaces it, whose answer never comes.
class ClipboardReader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks which types the clipboard offers; answered by typesOffered.
    virtual void askTypes() = 0;
    // Asks for the clipboard's content as `type`, at most `maxBytes` of it; answered by
    // dataRead.
    virtual void askData(const QString &type, qint64 maxBytes) = 0;

signals:
    // The types offered (none unless `answer` is Given).
    void typesOffered(const QStringList &types, lupora::ClipboardAnswer answer);
    // The content (empty unless `answer` is Given).
    void dataRead(const QByteArray &bytes, lupora::ClipboardAnswer answer);
};

} // namespace lupora
