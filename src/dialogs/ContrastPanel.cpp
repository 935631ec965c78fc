// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ContrastPanel.h"

#include "color/ContrastMeasures.h"
#include "color/FavoriteList.h"
#include "controls/Named.h"
#include "dialogs/FavoriteColorsItemPainter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <tuple>

namespace lupora {

namespace {

// Shows how the colour given to setSelectedColor, taken as text, reads on the colour current in
// the drop-down list, taken as background. Both setters and the list's index signal lead to
// showMeasures, which works out the ratio, the marks, the APCA value and the samples afresh from
// these two colours. The list is the only store of the second colour: each entry carries it as a
// number in text form in its item data. The constructor has to create every label before it calls
// setFavorites, because that call already writes to them.
constexpr ColorRef kWhite = ColorRef::fromRgb(255, 255, 255);
constexpr ColorRef kBlack = ColorRef::fromRgb(0, 0, 0);

QLabel *sample(QWidget *parent, const char *name, const QString &text)
{
    auto *label = named(new QLabel(text, parent), name);
    // A label does not fill its own background by default, so without this the Window colour set
    // by paintSample would not show.
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(96);
    return label;
}

void paintSample(QLabel *sample, ColorRef text, ColorRef background)
{
    QPalette palette = sample->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(background.toQRgb()));
    palette.setColor(QPalette::WindowText, QColor::fromRgb(text.toQRgb()));
    sample->setPalette(palette);
}

void showLevel(QLabel *label, const char *level, bool passes)
{
    label->setText(QLatin1String(level) +
                   (passes ? QStringLiteral(": pass") : QStringLiteral(": fail")));
}

} // namespace

ContrastPanel::ContrastPanel(QWidget *parent) : QGroupBox(QStringLiteral("Contrast"), parent)
{
    setObjectName(QStringLiteral("gbContrast"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 2, 8, 6);
    grid->setVerticalSpacing(3);

    auto *against = named(new QLabel(QStringLiteral("Against"), this), "lblContrastAgainst");
    cbContrastColor = named(new QComboBox(this), "cbContrastColor");
    cbContrastColor->setItemDelegate(new FavoriteColorsItemPainter(
        FavoriteColorsItemPainter::EmptyName::Separator, cbContrastColor));
    against->setBuddy(cbContrastColor);
    // Connected while the list is still empty. The first filling runs under a signal blocker, so
    // the slot cannot reach labels that do not exist yet.
    connect(cbContrastColor, &QComboBox::currentIndexChanged, this, &ContrastPanel::showMeasures);
    grid->addWidget(against, 0, 0);
    grid->addWidget(cbContrastColor, 0, 1, 1, 2);

    grid->addWidget(named(new QLabel(QStringLiteral("WCAG 2"), this), "lblWcag"), 1, 0);
    lblWcagRatio = named(new QLabel(this), "lblWcagRatio");
    grid->addWidget(lblWcagRatio, 1, 1);
    // Normal and large text, since the levels differ between the two.
    pWcagSample = sample(this, "pWcagSample",
                         QStringLiteral("Text <span style=\"font-size:18px; font-weight:bold\">"
                                        "Large</span>"));
    grid->addWidget(pWcagSample, 1, 2, 3, 1);
    // Each level beside its large-text variant.
    const std::tuple<QLabel *&, const char *, int, int> levels[] = {
        {lblWcagAA, "lblWcagAA", 2, 0},
        {lblWcagAALarge, "lblWcagAALarge", 2, 1},
        {lblWcagAAA, "lblWcagAAA", 3, 0},
        {lblWcagAAALarge, "lblWcagAAALarge", 3, 1},
    };
    // The first element of each tuple is a reference to a field, so assigning to label sets the
    // panel's own pointer. The third entry, for example, creates lblWcagAAA and puts it in row 3,
    // column 0.
    for (const auto &[label, name, row, column] : levels) {
        label = named(new QLabel(this), name);
        grid->addWidget(label, row, column);
    }

    grid->addWidget(named(new QLabel(QStringLiteral("APCA"), this), "lblApca"), 4, 0);
    lblApcaLc = named(new QLabel(this), "lblApcaLc");
    grid->addWidget(lblApcaLc, 4, 1);
    pApcaSample = sample(this, "pApcaSample", QStringLiteral("Body text"));
    grid->addWidget(pApcaSample, 4, 2);
    grid->setColumnStretch(1, 1);

    // Even with no favourites this adds White and Black, so the panel has a second colour and
    // filled readings from the start.
    setFavorites(FavoriteList());
}

void ContrastPanel::addEntry(const QString &name, ColorRef color)
{
    cbContrastColor->addItem(name, QString::number(color.value()));
}

void ContrastPanel::setFavorites(const FavoriteList &favorites)
{
    // The choice has to be read before clear() discards it. Name and number are both kept, so a
    // favourite whose colour has changed under the same name does not count as the same choice.
    const QString chosenName = cbContrastColor->currentText();
    const QVariant chosenNumber = cbContrastColor->currentData();
    // Clearing, adding the first entry and setting the index would each emit a change. They stay
    // silent until the function returns, and showMeasures is called once by hand at the end.
    const QSignalBlocker quiet(cbContrastColor);
    cbContrastColor->clear();
    addEntry(QStringLiteral("White"), kWhite);
    addEntry(QStringLiteral("Black"), kBlack);
    for (int i = 0; i < favorites.count(); ++i) {
        const QString name = favorites.nameAt(i);
        const std::optional<ColorRef> color = favorites.colorAt(i);
        // Separators and entries without a colour are nothing to measure against.
        if (color && !name.isEmpty() && name != QLatin1String("-"))
            addEntry(name, *color);
    }
    // Row 0 is White, which stays the answer when no entry matches both name and number. Among
    // identical entries the first one wins.
    int again = 0;
    for (int i = 0; i < cbContrastColor->count(); ++i) {
        if (cbContrastColor->itemText(i) == chosenName &&
            cbContrastColor->itemData(i) == chosenNumber) {
            again = i;
            break;
        }
    }
    cbContrastColor->setCurrentIndex(again);
    showMeasures();
}

void ContrastPanel::setSelectedColor(ColorRef color)
{
    m_selected = color;
    showMeasures();
}

ColorRef ContrastPanel::againstColor() const
{
    // Reads back the number that addEntry stored as text; data that does not parse as a colour
    // counts as white.
    return parseColorNumber(cbContrastColor->currentData().toString()).value_or(kWhite);
}

void ContrastPanel::showMeasures()
{
    const ColorRef background = againstColor();
    const double ratio = wcagContrastRatio(m_selected, background);
    lblWcagRatio->setText(wcagRatioText(ratio));
    const WcagLevels levels = wcagLevels(ratio);
    showLevel(lblWcagAA, "AA", levels.aa);
    showLevel(lblWcagAALarge, "AA large", levels.aaLarge);
    showLevel(lblWcagAAA, "AAA", levels.aaa);
    showLevel(lblWcagAAALarge, "AAA large", levels.aaaLarge);
    // The argument order matters here: APCA depends on which colour is the text, so swapping the
    // two would change the value, while the WCAG ratio is the same both ways.
    lblApcaLc->setText(apcaText(apcaContrast(m_selected, background)));
    paintSample(pWcagSample, m_selected, background);
    paintSample(pApcaSample, m_selected, background);
}

} // namespace lupora
