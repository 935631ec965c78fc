// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace lupora::testing {

// Answers the next modal dialog of type T that `matches` accepts, once, with `answer`. The poll
// stops then (see answered()), or ends when the returned timer is deleted.
template<class T>
QPointer<QTimer> answerNextModal(std::function<bool(T *)> matches, std::function<void(T *)> answer)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, matches, answer] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !matches(dialog))
            return;
        poll->stop();
        answer(dialog);
        poll->deleteLater();
    });
    poll->start();
    return poll;
}

// Whether the poll of answerNextModal has answered its dialog. (The timer itself goes only when
// an event loop runs again, which a test function may not do.)
inline bool answered(const QPointer<QTimer> &poll)
{
    return !poll || !poll->isActive();
}

// Chooses `paths` (all in one folder) in the next open dialog, in that order, and accepts it;
// an empty list cancels the dialog.
inline QPointer<QTimer> chooseFilesInNextOpenDialog(const QStringList &paths)
{
    return answerNextModal<QFileDialog>(
        [](QFileDialog *dialog) { return dialog->acceptMode() == QFileDialog::AcceptOpen; },
        [paths](QFileDialog *dialog) {
            if (paths.isEmpty()) {
                dialog->reject();
                return;
            }
            QStringList quoted;
            for (const QString &path : paths)
                quoted << QLatin1Char('"') + path + QLatin1Char('"');
            // Typed as a person would: selectFile() leaves the name field alone while it has
            // the focus.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name) {
                qWarning("the open dialog has no name field");
                dialog->reject();
                return;
            }
            name->setText(quoted.join(QLatin1Char(' ')));
            static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
        });
}

// Answers the next question box (any message box but the error box) with `button`, keeping its
// text in `text`.
inline QPointer<QTimer> answerNextQuestion(QMessageBox::StandardButton button, QString *text)
{
    return answerNextModal<QMessageBox>(
        [](QMessageBox *box) { return box->objectName() != QLatin1String("ErrorBox"); },
        [button, text](QMessageBox *box) {
            *text = box->text();
            box->button(button)->click();
        });
}

// Closes the next error box and keeps its text in `text`.
inline QPointer<QTimer> readNextErrorBox(QString *text)
{
    return answerNextModal<QMessageBox>(
        [](QMessageBox *box) { return box->objectName() == QLatin1String("ErrorBox"); },
        [text](QMessageBox *box) {
            *text = box->text();
            box->accept();
        });
}

} // namespace lupora::testing
