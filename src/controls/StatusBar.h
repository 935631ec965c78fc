// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace lupora {

// A status bar of three panels on a background colour of its own: the first, of fixed width,
// shows plain text in a label (which screen readers and tests read); the second takes what the
// others leave and is drawn in the bar's colour, which is how the main window shows notices
// ("Frozen Image" on the highlight colour); the third, at the end, as wide as a pixel's
// coordinates and colour need, shows them in a label too.
class TStatusBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFirstPanelWidth = 200;

    explicit TStatusBar(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);

    QRect panelRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintNoticePanel(QPainter &painter, const QRect &rect) const;
    int lastPanelWidth() const;

    QColor m_color;
    QLabel *m_firstPanel;
    QLabel *m_lastPanel;
    QString m_secondPanelText;
};

} // namespace lupora
