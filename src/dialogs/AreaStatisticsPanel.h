// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "color/AreaStatistics.h"

#include <QDialog>

#include <functional>

class QGridLayout;

namespace lupora {

// "Area Statistics": what the area marked in the view holds, a line each (size, mean, median,
// most common colour and its share, darkest and brightest), each with a Copy button; "Grab"
// hands the mean to the Color Info dialog as if it had been grabbed. It stays open beside the
// main window and shows each new area marked.
class AreaStatisticsPanel : public QDialog
{
public:
    AreaStatisticsPanel(QWidget *parent, std::function<void(ColorRef mean)> grab);

    void show(const AreaStatistics &stats);
    // Beside `window` (right of it, or left where the screen has no room), so that it leaves
    // the view and the area marked in it in sight.
    void placeBeside(const QWidget &window);

private:
    QGridLayout *m_lines;
    std::function<void(ColorRef)> m_grab;
    ColorRef m_mean;
};

} // namespace lupora
