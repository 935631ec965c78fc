// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ColorInfoForm.h"

#include "color/CopyFormats.h"
#include "controls/ColorPanel.h"
#include "controls/KeyPreview.h"
#include "controls/Named.h"
#include "dialogs/ContrastPanel.h"
#include "dialogs/ErrorBox.h"
#include "dialogs/FavoriteColorsComboBox.h"
#include "dialogs/FavoriteColorsForm.h"
#include "dialogs/GetColorNameForm.h"
#include "dialogs/WidenTexts.h"
#include "graphics/Bitmap.h"
#include "graphics/ColorMath.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace lupora {

namespace {

// The design's 325 x 300, and below it the contrast group.
constexpr QSize kClientSize{325, 440};
// Ends at 296 + 136 = 432, clear of the bottom border strip, which starts at 440 - 4 = 436.
constexpr QRect kContrastGeometry{14, 296, 299, 136};
constexpr int kSampleOptionsInset = 10;
constexpr int kBorderStrip = 4;
constexpr char kEscape = 27;
constexpr char kCtrlC = 3; // the character Ctrl+C types

// A box with a one-pixel frame around a 32 x 32 picture.
QWidget *pictureBox(QWidget *parent, const char *name, const char *imageName, QLabel *&image,
                    int left, int top)
{
    auto *box = named(new QFrame(parent), name);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setGeometry(left, top, 36, 36);
    image = named(new QLabel(box), imageName);
    // 2 + 32 + 2 fills the box's 36 pixels and leaves a one-pixel gap inside the frame.
    image->setGeometry(2, 2, kSampleSide, kSampleSide);
    return box;
}

// A sunken box filled with `color` through its palette: autofill paints the Window role, so
// setting that role again recolours the box, as ShowSelectedColor() does with the border strips.
QWidget *colorBox(QWidget *parent, const char *name, const QRect &geometry, const QColor &color)
{
    auto *box = named(new QFrame(parent), name);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setGeometry(geometry);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, color);
    box->setPalette(palette);
    return box;
}

} // namespace

// The storage takes its path from m_host, because `host` has already been moved from by then. This
// relies on m_host being declared before JvFormStorage1.
TForm2::TForm2(ColorInfoHost host, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint),
      m_host(std::move(host)), JvFormStorage1(m_host.settingsPath, QStringLiteral("ColorInfo"))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Color Info"));
    setFixedSize(kClientSize);
    // The controls stand where the design puts them, sized for its small dialog font.
    QFont small = font();
    // In pixels, like the fixed geometry, so that the texts keep to their places whatever the
    // screen's resolution makes of a point size.
    small.setPixelSize(11);
    setFont(small);
    createControls();
    // Has to follow createControls(), which makes the swatch and the three value labels handed
    // over here. m_host.mainForm is dereferenced and must not be null.
    m_readout.emplace(*m_host.mainForm, *pCurrentColor, lCurrentColorR, lCurrentColorG,
                      lCurrentColorB);
    registerStoredProperties();
    // FormCreate: an empty sample until a grab fills it.
    FSampleBitmap = NewBitmap24();
    new KeyPreview(this, [this](QChar key) { return FormKeyPress(key); });
}

// An error goes to the log here: a dialog being destroyed can no longer be the parent of an error
// box, as it is elsewhere.
TForm2::~TForm2()
{
    if (std::optional<QString> error = JvFormStorage1.windowDestroyed())
        qWarning("%s", qPrintable(*error));
}

void TForm2::createControls()
{
    auto *label5 = named(new QLabel(QStringLiteral("Favorites"), this), "Label5");
    label5->setGeometry(10, 12, 43, 13);
    cbFavoriteColors = named(new FavoriteColorsComboBox(this), "cbFavoriteColors");
    cbFavoriteColors->setGeometry(62, 8, 179, 22);
    // activated comes only from the user's choice. currentIndexChanged would also fire for the
    // setCurrentIndex() inside cbFavoriteColorsClick() and run it again.
    connect(cbFavoriteColors, &QComboBox::activated, this, [this] { cbFavoriteColorsClick(); });
    btnAdd = named(new QPushButton(QStringLiteral("Add"), this), "btnAdd");
    btnAdd->setGeometry(247, 6, 62, 25);
    btnAdd->setStatusTip(QStringLiteral("Add To Favorites"));
    // Push buttons in a dialog are auto-default unless told otherwise. With that off, Enter still
    // presses Button2, the default button, while this one has the focus.
    btnAdd->setAutoDefault(false);
    connect(btnAdd, &QPushButton::clicked, this, &TForm2::btnAddClick);
    btnManage = named(new QPushButton(QStringLiteral("Manage"), this), "btnManage");
    btnManage->setGeometry(247, 32, 62, 25);
    btnManage->setStatusTip(QStringLiteral("Manage favorite colors"));
    btnManage->setAutoDefault(false);
    connect(btnManage, &QPushButton::clicked, this, &TForm2::btnManageClick);

    GroupBox1 = named(new QGroupBox(QStringLiteral("Color Sample"), this), "GroupBox1");
    GroupBox1->setGeometry(14, 64, 299, 45);
    RadioButton1 = named(new QRadioButton(QStringLiteral("1 pixel"), GroupBox1), "RadioButton1");
    // Checked before toggled is connected below, so that it does not run sample(), whose swatch
    // and readout do not exist yet.
    RadioButton1->setChecked(true);
    RadioButton2 =
        named(new QRadioButton(QStringLiteral("3x3 average"), GroupBox1), "RadioButton2");
    RadioButton3 =
        named(new QRadioButton(QStringLiteral("5x5 average"), GroupBox1), "RadioButton3");
    // Laid out in the box's contents, below its title line whatever the style draws there.
    auto *sampleSizes = new QHBoxLayout(GroupBox1);
    sampleSizes->setContentsMargins(kSampleOptionsInset, 0, kSampleOptionsInset, 0);
    sampleSizes->addWidget(RadioButton1);
    sampleSizes->addStretch();
    sampleSizes->addWidget(RadioButton2);
    sampleSizes->addStretch();
    sampleSizes->addWidget(RadioButton3);
    // Each samples when clicked or set, the stored option being read included.
    const std::pair<QRadioButton *, SampleSize> options[] = {
        {RadioButton1, SampleSize::OnePixel},
        {RadioButton2, SampleSize::Average3x3},
        {RadioButton3, SampleSize::Average5x5}};
    for (const auto &[option, size] : options) {
        // Choosing another size toggles two buttons, the one going off and the one going on; only
        // the latter samples. `size` is copied into the lambda because the table it comes from
        // ends with this method.
        connect(option, &QRadioButton::toggled, this, [this, size = size](bool checked) {
            if (checked)
                sample(size);
        });
    }

    Label2 = named(new QLabel(QStringLiteral("Actual Size"), this), "Label2");
    Label2->setGeometry(80, 120, 53, 13);
    Panel2 = pictureBox(this, "Panel2", "Image2", Image2, 88, 135);
    Label4 = named(new QLabel(QStringLiteral("Magnified"), this), "Label4");
    Label4->setGeometry(144, 119, 46, 13);
    Panel1 = pictureBox(this, "Panel1", "Image1", Image1, 149, 135);
    Label3 = named(new QLabel(QStringLiteral("Selected"), this), "Label3");
    Label3->setGeometry(204, 119, 42, 13);
    pCurrentColor = named(new ColorPanel(this), "pCurrentColor");
    pCurrentColor->setFrameStyle(QFrame::Box | QFrame::Plain);
    pCurrentColor->setGeometry(207, 135, 36, 36);

    auto *label1 = named(new QLabel(QStringLiteral("Copy Format"), this), "Label1");
    label1->setGeometry(10, 186, 59, 13);
    cboCopyFormat = named(new QComboBox(this), "cboCopyFormat");
    cboCopyFormat->setGeometry(10, 202, 228, 22);
    // A screen reader names the list by the format it shows; its label describes it.
    cboCopyFormat->setAccessibleDescription(label1->text());
    cboCopyFormat->addItems(copyFormatCaptions());
    // Uses the same text that the hidden lblCurrentFormat is created with below, so that the list
    // and the label match until something is restored. The items must be in the list first, or
    // there would be no entry to select.
    cboCopyFormat->setCurrentIndex(restoredCopyFormat(QStringLiteral("lblCurrentFormat")));
    connect(cboCopyFormat, &QComboBox::activated, this, &TForm2::cboCopyFormatClick);
    cbxShowBorderColor =
        named(new QCheckBox(QStringLiteral("Show color on border"), this), "cbxShowBorderColor");
    cbxShowBorderColor->setGeometry(11, 253, 133, 17);
    connect(cbxShowBorderColor, &QCheckBox::toggled, this, &TForm2::cbxShowBorderColorClick);
    Button2 = named(new QPushButton(QStringLiteral("Copy"), this), "Button2");
    Button2->setGeometry(247, 201, 62, 25);
    Button2->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    // Ctrl+C is a shortcut, not a typed character, so the key preview never sees it: hand it on
    // to the main window as its character 3, where it copies the view, wherever the focus is in
    // the dialog ("Copy" and Enter copy the colour).
    auto *copyView = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), this);
    connect(copyView, &QShortcut::activated, this, [this] { FormKeyPress(QChar(kCtrlC)); });
    Button1 = named(new QPushButton(QStringLiteral("Cancel"), this), "Button1");
    Button1->setGeometry(247, 236, 62, 25);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPixelSize(11);
    // Where Courier New is not installed, the hint makes Qt look for another typewriter face.
    fixed.setStyleHint(QFont::TypeWriter);
    // The third element is a reference to the member pointer itself, so assigning `label` in the
    // loop fills lCurrentColorR, lCurrentColorG and lCurrentColorB, even though the tuple is
    // const.
    const std::tuple<const char *, const char *, QLabel *&, int, QColor> values[] = {
        {"Panel3", "lCurrentColorR", lCurrentColorR, 40, Qt::red},
        {"Panel4", "lCurrentColorG", lCurrentColorG, 124, Qt::green},
        {"Panel5", "lCurrentColorB", lCurrentColorB, 208, Qt::blue}};
    for (const auto &[marker, name, label, left, color] : values) {
        colorBox(this, marker, QRect(left, 275, 8, 11), color);
        label = named(new QLabel(QLatin1String(name), this), name);
        label->setFont(fixed);
        label->setGeometry(left + 9, 274, 69, 13);
    }

    gbContrast = new ContrastPanel(this);
    gbContrast->setGeometry(kContrastGeometry);

    // 440 - 4 = 436: the side strips stop where the bottom strip begins, and that one runs the
    // full width, so the three meet without overlapping.
    const int stripHeight = kClientSize.height() - kBorderStrip;
    pBorderLeft = colorBox(this, "pBorderLeft", QRect(0, 0, kBorderStrip, stripHeight), Qt::black);
    pBorderRight = colorBox(this, "pBorderRight",
                            QRect(kClientSize.width() - kBorderStrip, 0, kBorderStrip, stripHeight),
                            Qt::black);
    pBorderBottom = colorBox(this, "pBorderBottom",
                             QRect(0, stripHeight, kClientSize.width(), kBorderStrip), Qt::black);
    for (QWidget *strip : {pBorderLeft, pBorderRight, pBorderBottom}) {
        // The cast relies on colorBox() making a QFrame although it returns a QWidget. Without its
        // sunken frame the strip is colour from edge to edge.
        static_cast<QFrame *>(strip)->setFrameStyle(QFrame::NoFrame);
        strip->hide();
    }

    // Carries the chosen copy format's index as text: cboCopyFormatClick() writes it, the form
    // storage saves and restores it, and JvFormStorage1RestorePlacement() turns it back into a
    // list position.
    lblCurrentFormat =
        named(new QLabel(QStringLiteral("lblCurrentFormat"), this), "lblCurrentFormat");
    lblCurrentFormat->hide();

    // Each call puts its second widget right after its first, so the chain must be written from
    // front to back.
    setTabOrder(cbFavoriteColors, btnAdd);
    setTabOrder(btnAdd, btnManage);
    setTabOrder(btnManage, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RadioButton3);
    setTabOrder(RadioButton3, cboCopyFormat);
    setTabOrder(cboCopyFormat, cbxShowBorderColor);
    setTabOrder(cbxShowBorderColor, Button2);
    setTabOrder(Button2, Button1);
    setTabOrder(Button1, gbContrast->cbContrastColor);
}

// Gives the storage a getter and a setter for each value it keeps. The setters work on the live
// controls, so restoring a value also sets off the signals connected to them. Must run after
// createControls(), since the controls' names and pointers are read here.
void TForm2::registerStoredProperties()
{
    FormStorage &s = JvFormStorage1;
    s.addText(
        QStringLiteral("lblCurrentFormat.Caption"), [this] { return lblCurrentFormat->text(); },
        [this](const QString &text) { lblCurrentFormat->setText(text); });
    for (QAbstractButton *option : std::initializer_list<QAbstractButton *>{
             RadioButton1, RadioButton2, RadioButton3, cbxShowBorderColor}) {
        // The object name is part of the stored key, so renaming one of these controls would lose
        // its saved state.
        s.addBoolean(
            option->objectName() + QStringLiteral(".Checked"),
            [option] { return option->isChecked(); },
            [option](bool checked) { option->setChecked(checked); });
    }
    // Names and numbers are kept as two parallel lists and come back in separate calls. Between
    // the two the pairs do not match yet, so each setter refreshes the lists and the later one
    // leaves them right.
    s.addList(
        QStringLiteral("cbFavoriteColors.Items"), [this] { return m_favorites.names(); },
        [this](const QStringList &names) {
            m_favorites.setNames(names);
            showFavorites();
        });
    s.addList(
        QStringLiteral("cbFavoriteColorNumbers.Items"), [this] { return m_favorites.numbers(); },
        [this](const QStringList &numbers) {
            m_favorites.setNumbers(numbers);
            showFavorites();
        });
    s.onRestorePlacement = [this] { JvFormStorage1RestorePlacement(); };
}

// Only keeps and shows the pictures. The colour, the outline and the readout follow when sample()
// next runs, on activation or when another sample size is chosen.
void TForm2::setSample(const QImage &magnified, const QImage &actualSize)
{
    FSampleBitmap = CopyToBitmap24(magnified);
    Image1->setPixmap(QPixmap::fromImage(magnified));
    Image2->setPixmap(QPixmap::fromImage(actualSize));
}

// The size of the dialog with its frame, estimated from the owner's frame as long as the window
// system has not given the dialog one of its own.
QSize TForm2::expectedFrameSize() const
{
    const QSize framed = frameGeometry().size();
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    // A frame as large as the client area means that there is no frame yet. Without an owner to
    // judge by, that size has to do.
    if (framed != size() || !owner)
        return framed;
    // The owner's title bar and side borders; its bottom edge may carry a grip for resizing,
    // which a dialog of fixed size lacks, so the side border stands for it.
    const QRect outer = owner->frameGeometry();
    const QRect inner = owner->geometry();
    const int side = inner.left() - outer.left();
    const int title = inner.top() - outer.top();
    // With an owner whose side borders are 8 wide and whose title is 31 high, 325 x 440 becomes
    // 325 + 16 by 440 + 31 + 8, which is 341 x 479.
    return size() + QSize(outer.width() - inner.width(), title + side);
}

// The swatch itself holds the selected colour: copying, the border strips, the contrast group and
// a new favourite all read it through here.
ColorRef TForm2::selectedColor() const
{
    return pCurrentColor->color();
}

// Activation as the program counts it: coming from another of its windows, not from another
// program, and not back from a dialog this one opened over itself.
bool TForm2::event(QEvent *event)
{
    // m_focused keeps FormActivate() and FormDeactivate() in pairs. showEvent() and hideEvent()
    // set it too, so whichever comes first counts and the other does nothing.
    if (event->type() == QEvent::WindowActivate && !m_focused) {
        m_focused = true;
        FormActivate();
    } else if (event->type() == QEvent::WindowDeactivate && m_focused) {
        const QWidget *now = QApplication::activeWindow();
        // No active window means that another program has the focus. m_focused then stays set, so
        // coming back does not sample again.
        if (now && !ownsWindow(now)) {
            m_focused = false;
            FormDeactivate();
        }
    }
    return QDialog::event(event);
}

// Follows the parents across window borders, so a dialog opened from a dialog of this one counts
// as well, and so does this dialog itself.
bool TForm2::ownsWindow(const QWidget *window) const
{
    for (const QWidget *w = window; w; w = w->parentWidget()) {
        if (w == this)
            return true;
    }
    return false;
}

void TForm2::showEvent(QShowEvent *event)
{
    if (!m_fitted) {
        m_fitted = true;
        widenTextsToFit(*this);
    }

    // Comes before FormActivate(), which reads the radio buttons that the storage can set.
    if (std::optional<QString> error = JvFormStorage1.windowShown())
        showErrorBox(this, *error);
    QDialog::showEvent(event);
    // Showing counts as activation even where the window system is slow to focus the dialog,
    // or never does: the sample must show at once.
    if (!m_focused) {
        m_focused = true;
        FormActivate();
    }
    // The WindowActivate this brings finds m_focused already set, so FormActivate() does not run
    // twice.
    activateWindow();
}

void TForm2::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Closing deactivates the dialog, wherever the focus goes next.
    if (m_focused) {
        // Cleared before the call, so that a WindowDeactivate arriving while settings are saved or
        // an error is shown does not save them again.
        m_focused = false;
        FormDeactivate();
    }
}

// Cancel, Escape and the title bar's close button all end here, because QDialog turns each of them
// into reject() and that into done(). The storage is told first, while the dialog is still up to
// carry an error box.
void TForm2::done(int result)
{
    if (std::optional<QString> error = JvFormStorage1.closeAccepted())
        showErrorBox(this, *error);
    QDialog::done(result);
}

void TForm2::FormActivate()
{
    if (RadioButton1->isChecked())
        sample(SampleSize::OnePixel);
    else if (RadioButton2->isChecked())
        sample(SampleSize::Average3x3);
    else
        sample(SampleSize::Average5x5);
    // showFavorite() switches the storage off, so an inactive storage marks a dialog opened for a
    // favourite. Its selected entry is then shown as if the user had just chosen it.
    if (!JvFormStorage1.isActive())
        cbFavoriteColorsClick();
}

void TForm2::FormDeactivate()
{
    saveSettings();
}

// A failure is reported to the user but not to the caller, so a key press or a change of focus
// goes on regardless.
void TForm2::saveSettings()
{
    if (std::optional<QString> error = JvFormStorage1.saveSection())
        showErrorBox(this, *error);
}

// Returns whether the key was dealt with. Escape closes the dialog; for other keys the settings
// are saved first and the key then goes to the main window's handler. Without a handler the answer
// is false.
bool TForm2::FormKeyPress(QChar key)
{
    if (key == QLatin1Char(kEscape)) {
        reject();
        return true;
    }
    saveSettings();
    return m_host.keyPress && m_host.keyPress(key);
}

void TForm2::sample(SampleSize size)
{
    // A dialog that shows a favourite has no sample: nothing to show.
    const std::optional<ColorRef> color = sampleColor(FSampleBitmap, size);
    if (!color)
        return;
    // The outline is drawn into a copy. FSampleBitmap must keep its true pixels, or the next size
    // chosen would average inverted ones and the old outline would stay in the picture.
    QImage marked = CopyToBitmap24(FSampleBitmap);
    // Set before ShowSelectedColor(), which reads the colour back from the swatch.
    pCurrentColor->setColor(*color);
    ShowSelectedColor();
    invertOutline(marked, sampleOutline(size));
    Image1->setPixmap(QPixmap::fromImage(marked));
}

void TForm2::ShowSelectedColor()
{
    const bool border = cbxShowBorderColor->isChecked();
    for (QWidget *strip : {pBorderBottom, pBorderRight, pBorderLeft}) {
        // A hidden strip may keep an old colour: ticking the box runs this method again, which
        // recolours the strip before showing it.
        if (border) {
            QPalette palette = strip->palette();
            palette.setColor(QPalette::Window, QColor::fromRgb(selectedColor().toQRgb()));
            strip->setPalette(palette);
        }
        strip->setVisible(border);
    }
    m_readout->ShowColor(std::nullopt);
    // Remembered for cbFavoriteColorsClick(), which compares the next favourite with it to choose
    // the layout.
    FShownColor = selectedColor();
    gbContrast->setSelectedColor(selectedColor());
}

// A tick that changes while the dialog is hidden waits: ShowSelectedColor() reads the box again
// when a colour is next shown.
void TForm2::cbxShowBorderColorClick()
{
    if (isVisible())
        ShowSelectedColor();
}

void TForm2::Button2Click()
{
    // The format is chosen by list position alone, so colorCopyFor() must count the formats in the
    // order of copyFormatCaptions().
    const ColorCopy copy = colorCopyFor(cboCopyFormat->currentIndex(), selectedColor());
    switch (copy.kind) {
    case ColorCopy::Kind::Text:
        QGuiApplication::clipboard()->setText(copy.text);
        break;
    case ColorCopy::Kind::Bitmap: {
        // A new bitmap is made for each copy: a square of the side asked for, filled with the
        // selected colour.
        QImage bitmap = NewBitmap24();
        SetBitmapSize(bitmap, copy.bitmapSide, copy.bitmapSide);
        FillBitmap(&bitmap, selectedColor());
        QGuiApplication::clipboard()->setImage(bitmap);
        break;
    }
    // The clipboard keeps what it had.
    case ColorCopy::Kind::Nothing:
        QApplication::beep();
        break;
    }
}

// Runs only for the user's own choice, and notes it where the storage will find it: the entry at
// index 3 is kept as the text 3.
void TForm2::cboCopyFormatClick(int index)
{
    lblCurrentFormat->setText(QString::number(index));
}

void TForm2::JvFormStorage1RestorePlacement()
{
    // setCurrentIndex() does not emit activated, so the label being read is not written back.
    cboCopyFormat->setCurrentIndex(restoredCopyFormat(lblCurrentFormat->text()));
}

// Must follow each change to m_favorites, since the drop-down list and the contrast group are both
// filled from it and would otherwise show the old entries.
void TForm2::showFavorites()
{
    cbFavoriteColors->setEntries(m_favorites.names(), m_favorites.numbers());
    gbContrast->setFavorites(m_favorites);
}

void TForm2::btnAddClick()
{
    // Told before a name is asked for, which would be thrown away.
    if (const std::optional<QString> refusal = m_favorites.refusalToAdd()) {
        showErrorBox(this, *refusal);
        return;
    }
    const QString name = AskFavoriteName();
    if (name.isEmpty())
        return;
    // The new entry goes to the top, hence index 0 below, which can be selected only once
    // showFavorites() has put the entry in the list.
    m_favorites.addAtTop(name, selectedColor());
    showFavorites();
    // Chosen, but not shown: the swatch and the layout stay as they are.
    cbFavoriteColors->setCurrentIndex(0);
}

// A dialog that gives no name and one that gives an empty name come back alike, as an empty
// string, on which btnAddClick() adds nothing.
QString TForm2::AskFavoriteName()
{
    return TfrmGetColorName::ask(this, QStringLiteral("Favorite Color Name"), selectedColor(),
                                 m_favorites.proposedName())
        .value_or(QString());
}

void TForm2::cbFavoriteColorsClick()
{
    // Takes the last favourite shown into account as well as the entry clicked. The entry left
    // selected may therefore differ from the one clicked, and `shown` is set only when there is a
    // colour to show.
    const FavoriteChoice choice =
        chooseFavorite(m_favorites, cbFavoriteColors->currentIndex(), FLastFavoriteIndex);
    if (choice.beep)
        QApplication::beep();
    cbFavoriteColors->setCurrentIndex(choice.selected);
    if (choice.shown) {
        // Dereferenced without a check, so chooseFavorite() must name in `shown` only entries that
        // have a colour.
        const ColorRef color = *m_favorites.colorAt(*choice.shown);
        // Compared before ShowSelectedColor() below overwrites FShownColor. A favourite equal to
        // the colour already shown keeps the sample pictures in place; another one hides them.
        useFavoriteLayout(FShownColor != color);
        m_readout->ShowColor(color);
        FLastFavoriteIndex = *choice.shown;
    }
    ShowSelectedColor();
}

// Works both ways: false puts the swatch back on the right and shows the sample pictures again.
void TForm2::useFavoriteLayout(bool favoriteLayout)
{
    // The favourite's swatch takes the place of the magnified picture.
    Label3->move(favoriteLayout ? 146 : 206, Label3->y());
    pCurrentColor->move(favoriteLayout ? 149 : 209, pCurrentColor->y());
    for (QWidget *picture : std::initializer_list<QWidget *>{Label2, Label4, Panel2, Panel1})
        picture->setVisible(!favoriteLayout);
}

void TForm2::btnManageClick()
{
    ManageFavorites();
}

void TForm2::ManageFavorites()
{
    TfrmFavoriteColors manager(m_host, this);
    // Switched off before the manager is shown: its list comes from setFavorites() and returns
    // through favorites(), and this dialog's storage is the one that keeps it.
    manager.formStorage().setActive(false);
    manager.btnColorInfo->hide();
    manager.setFavorites(m_favorites);
    manager.exec();
    // The result of exec() is not looked at: the list the manager holds when it closes replaces
    // this one, however it was closed.
    m_favorites = manager.favorites();
    showFavorites();
}

void TForm2::showFavorite(const QString &name)
{
    // Restored first, because the setters fill m_favorites, in which the name is looked up below.
    // Only then is the storage switched off, which also tells FormActivate() to show the
    // favourite.
    if (std::optional<QString> error = JvFormStorage1.restoreSection())
        showErrorBox(this, *error);
    JvFormStorage1.setActive(false);
    // A dialog opened for a favourite has no sample to average, and its list is not to be changed
    // from here.
    for (QWidget *control : std::initializer_list<QWidget *>{btnManage, btnAdd, RadioButton1,
                                                             RadioButton2, RadioButton3, GroupBox1})
        control->setEnabled(false);
    // Only selects the entry. Its colour appears when exec() shows the dialog and FormActivate()
    // runs cbFavoriteColorsClick().
    cbFavoriteColors->setCurrentIndex(m_favorites.findName(name));
    if (QWidget *owner = parentWidget()) {
        // move() places the frame's corner, not the client area's, so the centring is worked out
        // on the frame rectangles of both windows.
        QRect placed = frameGeometry();
        placed.moveCenter(owner->window()->frameGeometry().center());
        move(placed.topLeft());
    }
    exec();
}

} // namespace lupora
