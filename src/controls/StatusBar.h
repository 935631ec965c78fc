// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/StatusPanelWidths.h"

#include <QColor>
#include <QWidget>

#include <array>

class QLabel;

namespace lupora {

// A status bar of three panels on a background colour of its own: the first shows plain text
// in a label (which screen readers and tests read); the second is drawn in the bar's colour,
// which is how the main window shows notices ("Frozen Image" on the highlight colour); the
// third, at the end, as wide as a pixel's coordinates and colour need, shows them in a label
// too. The panels share the bar's width as statusPanelWidths says; a text longer than its
// panel is shortened in the middle, and its tooltip is then the whole text.
class TStatusBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFirstPanelWidth = 200;

    explicit TStatusBar(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // The whole text of a panel, as it was set.
    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);

    // What the panel shows of its text, and the tooltip it has: the whole text when it shows
    // less, else none.
    QString shownText(int index) const;
    QString panelToolTip(int index) const;

    QRect panelRect(int index) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layOutPanels();
    void paintNoticePanel(QPainter &painter, const QRect &rect) const;
    int pixelPanelNeed() const;

    QColor m_color;
    QLabel *m_firstPanel;
    QLabel *m_lastPanel;
    std::array<QString, 3> m_texts;
    std::array<QString, 3> m_shown;
    StatusPanelWidths m_widths;
};

} // namespace lupora
