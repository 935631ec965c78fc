// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AreaStatisticsPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace lupora {

namespace {

// Shows the figures of a marked area as rows of caption, swatch, value and Copy button, in a
// window placed next to another. The constructor builds an empty grid above the Grab button;
// show() clears that grid and fills it from the statistics it is given, keeping the mean for Grab
// to read when clicked. placeBeside() measures the panel with the rows the grid holds at that
// moment.
constexpr int kSwatchSide = 16;

} // namespace

AreaStatisticsPanel::AreaStatisticsPanel(QWidget *parent, std::function<void(ColorRef)> grab)
    : QDialog(parent), m_lines(new QGridLayout), m_grab(std::move(grab))
{
    setObjectName(QStringLiteral("AreaStatisticsPanel"));
    setWindowTitle(QStringLiteral("Area Statistics"));
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_lines);
    auto *grabMean = new QPushButton(QStringLiteral("Grab"), this);
    grabMean->setObjectName(QStringLiteral("btnGrabMean"));
    grabMean->setToolTip(QStringLiteral("Show the mean colour in Color Info"));
    connect(grabMean, &QPushButton::clicked, this, [this] { m_grab(m_mean); });
    layout->addWidget(grabMean, 0, Qt::AlignRight);
}

void AreaStatisticsPanel::placeBeside(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QScreen *screen = window.screen();
    const QRect room = screen ? screen->availableGeometry() : outer;
    const QSize size = sizeHint();
    // QRect::right() is the last pixel inside, hence the + 1. On a screen 1920 wide, a window at
    // 1200 and 700 wide gives right = 1900; a panel 300 wide would end at 2200, so it goes left,
    // to 900.
    const int right = outer.right() + 1;
    const int left = outer.left() - size.width();
    const int x = right + size.width() <= room.right() + 1 ? right : std::max(room.left(), left);
    move(x,
         std::clamp(outer.top(), room.top(), std::max(room.top(), room.bottom() - size.height())));
}

void AreaStatisticsPanel::show(const AreaStatistics &stats)
{
    m_mean = stats.mean;
    // takeAt() leaves the label or button a child of the panel, so it is deleted along with its
    // item; otherwise old rows would stay visible under the new ones.
    while (QLayoutItem *item = m_lines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int row = 0;
    for (const AreaStatisticsLine &line : areaStatisticsLines(stats)) {
        m_lines->addWidget(new QLabel(line.caption + QLatin1Char(':'), this), row, 0);
        if (line.colour) {
            auto *swatch = new QLabel(this);
            swatch->setFixedSize(kSwatchSide, kSwatchSide);
            swatch->setAutoFillBackground(true);
            QPalette palette = swatch->palette();
            palette.setColor(QPalette::Window,
                             QColor(line.colour->red(), line.colour->green(), line.colour->blue()));
            swatch->setPalette(palette);
            m_lines->addWidget(swatch, row, 1);
        }
        auto *value = new QLabel(line.value, this);
        value->setObjectName(QStringLiteral("lblArea") +
                             QString(line.caption).remove(QLatin1Char(' ')));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_lines->addWidget(value, row, 2);
        auto *copy = new QPushButton(QStringLiteral("Copy"), this);
        copy->setObjectName(QStringLiteral("btnCopyArea") +
                            QString(line.caption).remove(QLatin1Char(' ')));
        // The text is captured by value because the lines are gone once the loop ends.
        connect(copy, &QPushButton::clicked, this,
                [text = line.copied] { QApplication::clipboard()->setText(text); });
        m_lines->addWidget(copy, row, 3);
        ++row;
    }
    QDialog::show();
    raise();
}

} // namespace lupora
