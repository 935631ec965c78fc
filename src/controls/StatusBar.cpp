// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StatusBar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace lupora {

namespace {
constexpr int kHeight = 19;
constexpr int kTextInset = 2;
// The text the last panel is made wide enough for: a pixel of a large desktop or picture and its
// colour. A wider one is cut off rather than taking room from the notices.
constexpr const char *kWidestPixelText = "00000, 00000  #DDDDDD";
// The longest notice the window gives: it is never cut short for the pixel panel's sake.
constexpr const char *kWidestNotice = "Frozen Image -0.00 s";
} // namespace

TStatusBar::TStatusBar(QWidget *parent)
    : QWidget(parent), m_color(palette().color(QPalette::Button)), m_firstPanel(new QLabel(this)),
      m_lastPanel(new QLabel(this))
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_firstPanel->setObjectName(QStringLiteral("Panel0"));
    m_firstPanel->setGeometry(panelRect(0).adjusted(kTextInset, 0, 0, 0));
    m_firstPanel->setForegroundRole(QPalette::ButtonText);
    m_lastPanel->setObjectName(QStringLiteral("PixelPanel"));
    m_lastPanel->setForegroundRole(QPalette::ButtonText);
}

void TStatusBar::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QString TStatusBar::panelText(int index) const
{
    if (index == 2)
        return m_lastPanel->text();
    return index == 0 ? m_firstPanel->text() : m_secondPanelText;
}

void TStatusBar::setPanelText(int index, const QString &text)
{
    if (index == 0 || index == 2) {
        (index == 0 ? m_firstPanel : m_lastPanel)->setText(text);
        return;
    }
    if (m_secondPanelText == text)
        return;
    m_secondPanelText = text;
    setAccessibleDescription(text);
    m_lastPanel->setGeometry(panelRect(2).adjusted(kTextInset, 0, 0, 0));
    update();
}

QRect TStatusBar::panelRect(int index) const
{
    if (index == 0)
        return {0, 0, kFirstPanelWidth, height()};
    const int lastWidth = lastPanelWidth();
    const int lastLeft = qMax(kFirstPanelWidth + 1, width() - lastWidth);
    if (index == 2)
        return {lastLeft, 0, width() - lastLeft, height()};
    return {kFirstPanelWidth + 1, 0, qMax(0, lastLeft - 1 - kFirstPanelWidth - 1), height()};
}

int TStatusBar::lastPanelWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    const int wanted = metrics.horizontalAdvance(QLatin1String(kWidestPixelText)) + 2 * kTextInset;
    // A notice takes the room it needs first (a longer text, such as a file's path, no more
    // than the longest notice); the pixel panel has what is left.
    const int notice = std::min(metrics.horizontalAdvance(m_secondPanelText),
                                metrics.horizontalAdvance(QLatin1String(kWidestNotice))) +
                       2 * kTextInset;
    return std::clamp(width() - kFirstPanelWidth - 2 - notice, 0, wanted);
}

void TStatusBar::resizeEvent(QResizeEvent *)
{
    m_lastPanel->setGeometry(panelRect(2).adjusted(kTextInset, 0, 0, 0));
}

void TStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    const QRect first = panelRect(0);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(first.right() + 1, 1, first.right() + 1, height() - 2);
    const int lastLeft = panelRect(2).left();
    painter.drawLine(lastLeft - 1, 1, lastLeft - 1, height() - 2);
    paintNoticePanel(painter, panelRect(1));
}

void TStatusBar::paintNoticePanel(QPainter &painter, const QRect &rect) const
{
    // On the plain background the text is the button text; on a notice's highlight it is the
    // highlighted text, so it stays readable either way.
    const bool plain = m_color == palette().color(QPalette::Button);
    painter.setPen(palette().color(plain ? QPalette::ButtonText : QPalette::HighlightedText));
    painter.setClipRect(rect);
    const QRect text = rect.adjusted(2, 0, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     m_secondPanelText);
}

} // namespace lupora
