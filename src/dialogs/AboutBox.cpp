// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AboutBox.h"

#include "Version.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <memory>

namespace lupora {

namespace {

// Builds and runs a modal about window with a variable number of clickable link lines.
// aboutBoxLayout works out the vertical positions, FormCreate places the fixed controls as for no
// links, and showEvent has FormShow add the link labels, enlarge the window and centre it. Mouse
// events on the links pass through eventFilter, which recolours them or opens their address.
constexpr int kLabelLeft = 56;
constexpr int kCompanyLabelTop = 64;
constexpr int kFirstLinkBelowCompany = 25;
constexpr int kDesignedLinkRoom = 20; // one line at a spacing of 20 fits the designed window
constexpr int kSeparatorTop = 121;
constexpr int kSeparatorWidth = 280;
constexpr int kHotLinkTop = 140;
constexpr int kOkButtonTop = 133;
constexpr QSize kOkButtonSize{75, 25};
// The button ends at 261 + 75 = 336, as does the separator at 56 + 280, so both keep a common
// right edge when widened by the same amount.
constexpr int kOkButtonLeft = 261;
constexpr int kRightMargin = 9; // between the OK button and the window's edge

QLabel *label(QWidget *parent, const char *name, QPoint at, const QString &text)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    result->move(at);
    // No layout manager sizes these labels, so each one must be fitted to its text.
    result->adjustSize();
    return result;
}

void paintAsLink(QLabel *link, const QColor &color)
{
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, color);
    link->setPalette(palette);
}

QLabel *linkLabel(QWidget *parent, const char *name, QPoint at, const QString &address)
{
    QLabel *link = label(parent, name, at, address);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    // The label was measured before the font changed, so it is fitted again.
    link->adjustSize();
    link->setCursor(Qt::PointingHandCursor);
    paintAsLink(link, TAboutBox::linkColor());
    return link;
}

} // namespace

// Everything below the links moves down by the same growth. With three links at a spacing of 20,
// growth is 60 - 20 = 40: the links start at 89, 109 and 129, the separator is at 161, the hot
// link at 180 and the button at 173. One link at that spacing, or none, adds nothing.
AboutBoxLayout aboutBoxLayout(int linkCount, int spacing)
{
    AboutBoxLayout layout;
    const qint64 needed = qint64(std::max(linkCount, 0)) * spacing - kDesignedLinkRoom;
    // A silly count or spacing must not wrap around the int.
    const int growth = int(std::clamp<qint64>(needed, 0, 1 << 20));
    layout.clientHeight = kAboutBoxHeight + growth;
    for (int i = 0; i < linkCount; ++i) {
        // The product is taken in 64 bits and limited afterwards, as an int could overflow. A
        // negative spacing adds no height, but places later links higher.
        const qint64 top = kCompanyLabelTop + kFirstLinkBelowCompany + qint64(i) * spacing;
        layout.linkTops.append(int(std::clamp<qint64>(top, INT_MIN, INT_MAX)));
    }
    layout.separatorTop = kSeparatorTop + growth;
    // The hot link follows the bottom edge too, so that the last link line never covers it.
    layout.hotLinkTop = kHotLinkTop + growth;
    layout.okButtonTop = kOkButtonTop + growth;
    return layout;
}

TAboutBox::TAboutBox(QStringList links, int spacing, const QIcon &icon, QWidget *parent)
    : QDialog(parent), FLinks(std::move(links)), FLinkSpacing(spacing)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About ..."));
    FormCreate(icon);
}

void TAboutBox::FormCreate(const QIcon &icon)
{
    const int iconSize = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    IconPaintBox = new QLabel(this);
    IconPaintBox->setObjectName(QStringLiteral("IconPaintBox"));
    IconPaintBox->setGeometry(8, 8, iconSize, iconSize);
    IconPaintBox->setPixmap(icon.pixmap(iconSize, iconSize));
    IconPaintBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ProductNameLabel =
        label(this, "ProductNameLabel", {kLabelLeft, 16}, QString::fromUtf8(kProductName));
    QFont bold = ProductNameLabel->font();
    bold.setBold(true);
    ProductNameLabel->setFont(bold);
    // Bold text is usually wider than the size measured at creation.
    ProductNameLabel->adjustSize();
    VersionLabel = label(this, "VersionLabel", {kLabelLeft, 40},
                         QStringLiteral("Version: %1").arg(QString::fromUtf8(kVersion)));
    CompanyLabel = label(this, "CompanyLabel", {kLabelLeft, kCompanyLabelTop},
                         QString::fromUtf8(kLegalCopyright));

    // A count of zero gives no growth whatever the spacing, so these are the designed positions;
    // FormShow moves the controls once the links count.
    const AboutBoxLayout designed = aboutBoxLayout(0, FLinkSpacing);
    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Bevel1"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(kLabelLeft, designed.separatorTop, kSeparatorWidth, 2);

    const QString maker = QString::fromUtf8(kMakerAddress);
    HotLink = linkLabel(this, "HotLink", {8, designed.hotLinkTop}, maker);
    HotLink->setToolTip(maker);
    // The hot link shares the filter but is not in m_linkLabels, so it opens on a click without
    // changing colour on hover.
    HotLink->installEventFilter(this);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setGeometry(QRect(QPoint(kOkButtonLeft, designed.okButtonTop), kOkButtonSize));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(kAboutBoxWidth, designed.clientHeight);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // Filled labels mark the work as done, so showing the window again adds no duplicates. With no
    // links the list stays empty and the placement runs at each show.
    if (m_linkLabels.isEmpty())
        FormShow();
    QDialog::showEvent(event);
}

void TAboutBox::FormShow()
{
    const AboutBoxLayout layout = aboutBoxLayout(int(FLinks.size()), FLinkSpacing);
    setFixedSize(kAboutBoxWidth, layout.clientHeight);
    // The separator and the button have no member of their own; they are found by the object names
    // set in FormCreate, which must stay the same in both places.
    findChild<QFrame *>(QStringLiteral("Bevel1"))->move(kLabelLeft, layout.separatorTop);
    // In a font taller than the design's the hot link rises, so that its bottom stays inside.
    HotLink->move(HotLink->x(),
                  std::min(layout.hotLinkTop, layout.clientHeight - HotLink->height() - 2));
    findChild<QPushButton *>(QStringLiteral("OkBtn"))->move(kOkButtonLeft, layout.okButtonTop);

    for (int i = 0; i < FLinks.size(); ++i) {
        // Names count from 1, in step with the tag that LinkLabelClick takes.
        const QByteArray name = "LinkLabel" + QByteArray::number(i + 1);
        QLabel *link =
            linkLabel(this, name.constData(), {CompanyLabel->x(), layout.linkTops[i]}, FLinks[i]);
        link->setToolTip(FLinks[i]);
        link->installEventFilter(this);
        // The window already counts as visible during its show event, so a child added now has to
        // be shown explicitly.
        link->show();
        m_linkLabels.append(link);
    }

    // A font wider than the design's widens the window so that no text is cut off; the
    // separator and the button follow its right edge.
    int rightmost = 0;
    // QRect's right() is the last column inside, hence the added one. All labels directly in the
    // window count, the icon and hot link included.
    for (const QLabel *text : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        rightmost = std::max(rightmost, text->geometry().right() + 1);
    // Extra width is the room the widest label lacks once the margin is added; zero or less keeps
    // the designed width.
    if (const int extra = rightmost + kRightMargin - kAboutBoxWidth; extra > 0) {
        setFixedSize(kAboutBoxWidth + extra, layout.clientHeight);
        findChild<QFrame *>(QStringLiteral("Bevel1"))->resize(kSeparatorWidth + extra, 2);
        findChild<QPushButton *>(QStringLiteral("OkBtn"))
            ->move(kOkButtonLeft + extra, layout.okButtonTop);
    }

    if (QScreen *screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        // Placed last, because centring needs the final size. The window goes to the middle of the
        // parent's screen, not of the parent itself, or of the primary screen without a parent.
        QRect placed = frameGeometry();
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    auto *link = qobject_cast<QLabel *>(watched);
    // The index is -1 for the hot link and for anything that is not a label, which keeps the hover
    // cases to the numbered links.
    const qsizetype index = m_linkLabels.indexOf(link);
    switch (event->type()) {
    case QEvent::Enter:
        if (index >= 0)
            paintAsLink(link, hoverColor());
        break;
    case QEvent::Leave:
        if (index >= 0)
            paintAsLink(link, linkColor());
        break;
    case QEvent::MouseButtonRelease:
        // A label pressed with the mouse also gets the release when the pointer has left it, so
        // letting go outside cancels the click. Such releases and other buttons go on to the base
        // class.
        if (link == nullptr || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton ||
            !link->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            break;
        if (index >= 0)
            LinkLabelClick(int(index) + 1);
        else if (link == HotLink)
            OpenLink(HotLink->text());
        // A handled click stops here and does not reach the label.
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::LinkLabelClick(int tag)
{
    // Tags start at 1, so tag 1 opens FLinks[0]; a tag outside the list does nothing.
    if (tag >= 1 && tag <= FLinks.size())
        OpenLink(FLinks[tag - 1]);
}

void TAboutBox::OpenLink(const QString &address)
{
    // Whether a browser opened it is not looked at: there is nothing the window could do.
    QDesktopServices::openUrl(QUrl(address));
}

void ShowAboutBox(QWidget *parent, const QStringList &links, int spacing, const QIcon &icon)
{
    // Destroyed when the modal loop ends, however it ends.
    const auto box = std::make_unique<TAboutBox>(links, spacing, icon, parent);
    // Blocks until the window is closed; its result is not used.
    box->exec();
}

} // namespace lupora
