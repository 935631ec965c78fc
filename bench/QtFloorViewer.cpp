// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The least a Qt Widgets program does to show a picture: an application, one label holding the
// picture read by Qt's own reader, shown. first-paint-vs-feh.sh times it beside Lupora and feh,
// so that the toolkit's own start-up cost is measured rather than guessed.
//   lupora_qt_floor_viewer FILE
#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QLabel label;
    label.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    label.show();
    return QApplication::exec();
}
