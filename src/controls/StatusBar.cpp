// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StatusBar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace lupora {

namespace {
constexpr int kHeight = 19;
constexpr int kTextInset = 2;
// The text the last panel is made wide enough for at least: a pixel of a desktop or picture up
// to 9999 pixels and its colour. Its width follows the number of digits shown, not the digits
// themselves, so that it stays put as the pointer moves.
constexpr const char *kPixelTextShape = "0000, 0000  #DDDDDD";

// `text` with every digit a zero and every hexadecimal letter a D, the widest of them.
QString shapeOf(QString text)
{
    for (QChar &c : text) {
        if (c.isDigit())
            c = u'0';
        else if (c >= u'A' && c <= u'F')
            c = u'D';
    }
    return text;
}
} // namespace

TStatusBar::TStatusBar(QWidget *parent)
    : QWidget(parent), m_color(palette().color(QPalette::Button)), m_firstPanel(new QLabel(this)),
      m_lastPanel(new QLabel(this))
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_firstPanel->setObjectName(QStringLiteral("Panel0"));
    m_lastPanel->setObjectName(QStringLiteral("PixelPanel"));
    for (QLabel *label : {m_firstPanel, m_lastPanel}) {
        label->setForegroundRole(QPalette::ButtonText);
        // The bar gives the tooltips of all three panels alike.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    layOutPanels();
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
    return m_texts.at(index);
}

void TStatusBar::setPanelText(int index, const QString &text)
{
    if (m_texts.at(index) == text)
        return;
    m_texts.at(index) = text;
    if (index == 1)
        setAccessibleDescription(text);
    layOutPanels();
}

QString TStatusBar::shownText(int index) const
{
    return m_shown.at(index);
}

QString TStatusBar::panelToolTip(int index) const
{
    return m_shown.at(index) == m_texts.at(index) ? QString() : m_texts.at(index);
}

QRect TStatusBar::panelRect(int index) const
{
    if (index == 0)
        return {0, 0, m_widths.first, height()};
    if (index == 1)
        return {m_widths.first + 1, 0, m_widths.notice, height()};
    return {width() - m_widths.pixel, 0, m_widths.pixel, height()};
}

int TStatusBar::pixelPanelNeed() const
{
    const QFontMetrics metrics = fontMetrics();
    return std::max(metrics.horizontalAdvance(shapeOf(m_texts[2])),
                    metrics.horizontalAdvance(QLatin1String(kPixelTextShape))) +
           2 * kTextInset;
}

void TStatusBar::layOutPanels()
{
    const QFontMetrics metrics = fontMetrics();
    auto need = [&metrics](const QString &text) {
        return text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + 2 * kTextInset;
    };
    const StatusPanelWidths before = m_widths;
    const QString noticeBefore = m_shown[1];
    m_widths = statusPanelWidths(width(), {.firstDesigned = kFirstPanelWidth,
                                           .first = need(m_texts[0]),
                                           .notice = need(m_texts[1]),
                                           .pixel = pixelPanelNeed()});
    for (int index = 0; index < 3; ++index) {
        const QString &text = m_texts.at(index);
        const int room = panelRect(index).width() - 2 * kTextInset;
        m_shown.at(index) = metrics.horizontalAdvance(text) <= room
                                ? text
                                : metrics.elidedText(text, Qt::ElideMiddle, room);
    }
    const std::pair<QLabel *, int> labels[] = {{m_firstPanel, 0}, {m_lastPanel, 2}};
    for (const auto &[label, index] : labels) {
        label->setGeometry(panelRect(index).adjusted(kTextInset, 0, 0, 0));
        label->setText(m_shown.at(index));
        if (label->accessibleName() != m_texts.at(index)) // a change is told to screen readers
            label->setAccessibleName(m_texts.at(index));
    }
    // The labels repaint themselves; the bar only where its lines or its notice changed.
    if (m_widths != before || m_shown[1] != noticeBefore)
        update();
}

bool TStatusBar::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    for (int index = 0; index < 3; ++index) {
        if (panelRect(index).contains(help->pos()) && !panelToolTip(index).isEmpty()) {
            QToolTip::showText(help->globalPos(), panelToolTip(index), this, panelRect(index));
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void TStatusBar::resizeEvent(QResizeEvent *)
{
    layOutPanels();
}

void TStatusBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        layOutPanels();
    QWidget::changeEvent(event);
}

void TStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    painter.setPen(palette().color(QPalette::Mid));
    const int firstLine = panelRect(0).right() + 1;
    painter.drawLine(firstLine, 1, firstLine, height() - 2);
    const int lastLine = panelRect(2).left() - 1;
    painter.drawLine(lastLine, 1, lastLine, height() - 2);
    paintNoticePanel(painter, panelRect(1));
}

void TStatusBar::paintNoticePanel(QPainter &painter, const QRect &rect) const
{
    // On the plain background the text is the button text; on a notice's highlight it is the
    // highlighted text, so it stays readable either way.
    const bool plain = m_color == palette().color(QPalette::Button);
    painter.setPen(palette().color(plain ? QPalette::ButtonText : QPalette::HighlightedText));
    painter.setClipRect(rect);
    const QRect text = rect.adjusted(kTextInset, 0, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_shown[1]);
}

} // namespace lupora
