// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FavoriteColorsForm.h"

#include "dialogs/ColorInfoForm.h"
#include "dialogs/ErrorBox.h"
#include "dialogs/FavoriteColorsItemPainter.h"
#include "dialogs/GetColorNameForm.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace lupora {

namespace {

// The export formats as the save dialog offers them.
struct PaletteFilter
{
    const char *filter;
    const char *suffix;
    PaletteFormat format;
};
// The order matters: the first entry is the filter preselected in the save dialog and the fallback
// format. The suffixes are in lower case because they are compared with a lower-cased file suffix.
constexpr PaletteFilter kPaletteFilters[] = {
    {"GIMP palette (*.gpl)", "gpl", PaletteFormat::Gimp},
    {"CSS custom properties (*.css)", "css", PaletteFormat::Css},
    {"JSON (*.json)", "json", PaletteFormat::Json},
};

} // namespace

// The storage takes its path from m_host, not from the parameter, which has been moved from by
// then. This relies on m_host being declared before JvFormStorage1 in the class.
TfrmFavoriteColors::TfrmFavoriteColors(ColorInfoHost host, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint),
      m_host(std::move(host)), JvFormStorage1(m_host.settingsPath, QStringLiteral("ColorInfo"))
{
    setObjectName(QStringLiteral("frmFavoriteColors"));
    setWindowTitle(QStringLiteral("Favorite Colors"));
    setFixedSize(252, 250);
    // The controls stand where the design puts them, sized for its small dialog font.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    createControls();

    // These callbacks touch only m_favorites. The list box catches up when onRestorePlacement
    // calls showList.
    JvFormStorage1.addList(
        QStringLiteral("cbFavoriteColorNumbers.Items"), [this] { return m_favorites.numbers(); },
        [this](const QStringList &numbers) { m_favorites.setNumbers(numbers); });
    JvFormStorage1.addList(
        QStringLiteral("cbFavoriteColors.Items"), [this] { return m_favorites.names(); },
        [this](const QStringList &names) { m_favorites.setNames(names); });
    JvFormStorage1.onRestorePlacement = [this] { JvFormStorage1RestorePlacement(); };
    // Needs the actions made by createControls. It gives them their first state, before any
    // favourites have been loaded.
    updateActions();
}

TfrmFavoriteColors::~TfrmFavoriteColors()
{
    // An error at this point goes to the log, unlike in showEvent and done, which show an error
    // box.
    if (std::optional<QString> error = JvFormStorage1.windowDestroyed())
        qWarning("%s", qPrintable(*error));
}

void TfrmFavoriteColors::createControls()
{
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Favorite Colors"));
    ListBox1->setGeometry(8, 12, 141, 229);
    ListBox1->setItemDelegate(new FavoriteColorsItemPainter(
        FavoriteColorsItemPainter::EmptyName::BeepAndBlank, ListBox1));
    ListBox1->setUniformItemSizes(true);
    // Listens to the selection rather than the current row, because selected() counts a row only
    // when it is really selected.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TfrmFavoriteColors::updateActions);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TfrmFavoriteColors::ListBox1DblClick);

    struct Command
    {
        // A reference to the field, so that the loop below fills in the dialog's own action
        // pointers.
        QAction *&action;
        const char *actionName;
        const char *buttonName;
        const char *caption;
        QRect geometry;
        void (TfrmFavoriteColors::*execute)();
    };
    QPushButton *previous = nullptr;
    const Command commands[] = {
        {actMoveUp,
         "actMoveUp",
         "btnMoveUp",
         "Move Up",
         {164, 12, 75, 24},
         &TfrmFavoriteColors::actMoveUpExecute},
        {actMoveDown,
         "actMoveDown",
         "btnMoveDown",
         "Move Down",
         {164, 36, 75, 24},
         &TfrmFavoriteColors::actMoveDownExecute},
        {actDelete,
         "actDelete",
         "btnDelete",
         "Delete",
         {164, 100, 75, 24},
         &TfrmFavoriteColors::actDeleteExecute},
        {actRename,
         "actRename",
         "btnRename",
         "Rename",
         {164, 68, 75, 24},
         &TfrmFavoriteColors::actRenameExecute},
        {actClear,
         "actClear",
         "btnClear",
         "Clear",
         {164, 124, 75, 24},
         &TfrmFavoriteColors::actClearExecute},
        {actColorInfo,
         "actColorInfo",
         "btnColorInfo",
         "Color Info",
         {164, 156, 75, 24},
         &TfrmFavoriteColors::actColorInfoExecute},
    };
    // A click on a button triggers its action, and the action's enabled state is passed on to the
    // button. updateActions therefore sets only the actions, and the buttons follow.
    for (const Command &command : commands) {
        command.action = new QAction(QLatin1String(command.caption), this);
        command.action->setObjectName(QLatin1String(command.actionName));
        connect(command.action, &QAction::triggered, this, command.execute);
        auto *button = new QPushButton(QLatin1String(command.caption), this);
        button->setObjectName(QLatin1String(command.buttonName));
        button->setGeometry(command.geometry);
        // Keeps Enter from pressing these buttons by default. btnOk keeps the automatic default
        // that a button gets in a dialog, so Enter goes to it.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, command.action, &QAction::trigger);
        connect(command.action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
        // The tab order follows the table and not the positions: Delete at y 100 comes before
        // Rename at y 68. The first button follows the list box.
        setTabOrder(previous ? static_cast<QWidget *>(previous) : ListBox1, button);
        previous = button;
        if (command.action == actColorInfo)
            btnColorInfo = button;
    }
    // Has to come before the next setTabOrder, since it creates btnPalette, the link between the
    // last command button and Ok.
    createPaletteMenu();
    setTabOrder(previous, btnPalette);
    previous = btnPalette;
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(164, 216, 75, 25);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(previous, btnOk);
}

// In the free space between "Color Info" and "Ok", so that the design's controls stay put.
void TfrmFavoriteColors::createPaletteMenu()
{
    actImportPalette = new QAction(QStringLiteral("Import GIMP Palette..."), this);
    actImportPalette->setObjectName(QStringLiteral("actImportPalette"));
    connect(actImportPalette, &QAction::triggered, this,
            &TfrmFavoriteColors::actImportPaletteExecute);
    actExportPalette = new QAction(QStringLiteral("Export Palette..."), this);
    actExportPalette->setObjectName(QStringLiteral("actExportPalette"));
    connect(actExportPalette, &QAction::triggered, this,
            &TfrmFavoriteColors::actExportPaletteExecute);
    auto *menu = new QMenu(this);
    menu->addAction(actImportPalette);
    menu->addAction(actExportPalette);
    btnPalette = new QPushButton(QStringLiteral("Palette"), this);
    btnPalette->setObjectName(QStringLiteral("btnPalette"));
    btnPalette->setGeometry(164, 186, 75, 24);
    btnPalette->setAutoDefault(false);
    btnPalette->setMenu(menu);
}

void TfrmFavoriteColors::setFavorites(const FavoriteList &favorites)
{
    // The copy comes first because showList rebuilds the rows from m_favorites.
    m_favorites = favorites;
    showList(-1);
}

void TfrmFavoriteColors::showEvent(QShowEvent *event)
{
    // A failure is reported, but the dialog still opens with the favourites it has.
    if (std::optional<QString> error = JvFormStorage1.windowShown())
        showErrorBox(this, *error);
    if (QWidget *owner = parentWidget()) {
        // The frame geometry includes the title bar, and move() places a window by its frame too,
        // so the two agree. This runs on each show event; without an owner the position is left
        // alone.
        QRect placed = frameGeometry();
        placed.moveCenter(owner->window()->frameGeometry().center());
        move(placed.topLeft());
    }
    QDialog::showEvent(event);
}

void TfrmFavoriteColors::done(int result)
{
    // Ok, Esc and the close button all end up here, whatever the result. The flag lets
    // closeAccepted run at most once per dialog object, and it is set before the call because the
    // error box runs its own event loop, during which done could be entered again.
    if (!m_closed) {
        m_closed = true;
        if (std::optional<QString> error = JvFormStorage1.closeAccepted())
            showErrorBox(this, *error);
    }
    QDialog::done(result);
}

void TfrmFavoriteColors::JvFormStorage1RestorePlacement()
{
    showList(-1);
}

// Rebuilds all rows from m_favorites, so a method that changes the favourites calls this
// afterwards with the row to select, or -1 for none.
void TfrmFavoriteColors::showList(int selectedRow)
{
    // Without the blocker, clearing and selecting would run updateActions on a half-filled list.
    // It is called once at the end instead.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    for (int i = 0; i < m_favorites.count(); ++i) {
        auto *item = new QListWidgetItem(m_favorites.nameAt(i), ListBox1);
        // The item painter reads the colour number for the swatch from this role.
        item->setData(Qt::UserRole, m_favorites.numbers().at(i));
    }
    ListBox1->setCurrentRow(selectedRow);
    if (selectedRow < 0)
        ListBox1->clearSelection();
    updateActions();
}

// Gives the selected row, or -1. The current row alone is not enough, since a list can have a
// current row that is not selected.
int TfrmFavoriteColors::selected() const
{
    const int row = ListBox1->currentRow();
    return ListBox1->currentItem() && ListBox1->currentItem()->isSelected() ? row : -1;
}

void TfrmFavoriteColors::updateActions()
{
    const FavoriteActions enabled = favoriteActions(selected(), m_favorites.count());
    actMoveUp->setEnabled(enabled.moveUp);
    actMoveDown->setEnabled(enabled.moveDown);
    actRename->setEnabled(enabled.rename);
    actDelete->setEnabled(enabled.remove);
    actClear->setEnabled(enabled.clear);
    actColorInfo->setEnabled(enabled.colorInfo);
    // Export depends only on there being favourites, not on a selection. Import is not touched
    // here and stays enabled.
    actExportPalette->setEnabled(m_favorites.count() > 0);
}

void TfrmFavoriteColors::actMoveUpExecute()
{
    const int i = selected();
    // moveUp decides whether the move is possible; when it answers false nothing is redrawn. After
    // a move from row 2 the selection goes to row 1, so it stays on the same colour and the
    // command can be repeated.
    if (m_favorites.moveUp(i))
        showList(i - 1);
}

void TfrmFavoriteColors::actMoveDownExecute()
{
    const int i = selected();
    // The mirror image of moving up: after a move from row 0 the selection follows the colour to
    // row 1.
    if (m_favorites.moveDown(i))
        showList(i + 1);
}

void TfrmFavoriteColors::actRenameExecute()
{
    const int i = selected();
    if (i < 0)
        return;
    // The colour is passed along with the present name; a favourite whose number is no colour is
    // given a default ColorRef. An empty answer leaves the name unchanged.
    const std::optional<QString> name =
        TfrmGetColorName::ask(this, QStringLiteral("Rename Favorite Color"),
                              m_favorites.colorAt(i).value_or(ColorRef()), m_favorites.nameAt(i));
    if (!name)
        return;
    m_favorites.rename(i, *name);
    showList(i);
}

void TfrmFavoriteColors::actDeleteExecute()
{
    const int i = selected();
    if (i < 0)
        return;
    m_favorites.remove(i);
    // The count is read after the removal. Deleting row 2 of three favourites passes row 2 and
    // count 2, so the old row may now lie past the end.
    showList(selectionAfterRemove(i, m_favorites.count()));
}

void TfrmFavoriteColors::actClearExecute()
{
    m_favorites.clear();
    // Besides emptying the list box, this disables export, as the count is now 0.
    showList(-1);
}

void TfrmFavoriteColors::actColorInfoExecute()
{
    const int i = selected();
    if (i < 0 || !m_host.mainForm)
        return;
    // Owned by the main window, and reading the favourites as stored: renames not yet saved
    // find nothing.
    TForm2 dialog(m_host, m_host.mainForm);
    // Only the name is handed over, not the row or the colour. The dialog is a local object, so it
    // is destroyed as soon as this method ends, before its parent window.
    dialog.showFavorite(m_favorites.nameAt(i));
}

// Reading and merging each give either a result or an error text, and the first error ends the
// import. An empty return value means success.
std::optional<QString> TfrmFavoriteColors::importPalette(const QString &path)
{
    const std::variant<QList<PaletteEntry>, QString> read = readGimpPalette(path);
    if (const QString *error = std::get_if<QString>(&read))
        return *error;
    const std::variant<PaletteMerge, QString> merged =
        mergePalette(m_favorites, std::get<QList<PaletteEntry>>(read));
    // The merge error gets the path put in front of it here, while the reading error above is
    // returned as it came.
    if (const QString *error = std::get_if<QString>(&merged))
        return QStringLiteral("Cannot import \"%1\": %2").arg(path, *error);
    // The merge worked on m_favorites directly, so the rows are rebuilt and the old selection is
    // dropped.
    showList(-1);
    return std::nullopt;
}

std::optional<QString> TfrmFavoriteColors::exportPalette(const QString &path,
                                                         PaletteFormat format) const
{
    return writePalette(path, m_favorites, format);
}

void TfrmFavoriteColors::actImportPaletteExecute()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Import GIMP Palette"), QString(),
                                     QStringLiteral("GIMP palette (*.gpl);;All files (*)"));
    // An empty path means that the user cancelled the file dialog.
    if (path.isEmpty())
        return;
    if (std::optional<QString> error = importPalette(path))
        showErrorBox(this, *error);
}

void TfrmFavoriteColors::actExportPaletteExecute()
{
    QStringList filters;
    for (const PaletteFilter &f : kPaletteFilters)
        filters << QLatin1String(f.filter);
    // Goes in as the preselected filter and comes back as the one the user picked.
    QString chosen = filters.first();
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export Palette"),
                                                QStringLiteral("favorites.gpl"),
                                                filters.join(QStringLiteral(";;")), &chosen);
    if (path.isEmpty())
        return;
    // The file's own suffix decides where it names a format; otherwise the chosen filter does,
    // and lends its suffix.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A name such as "set.CSS" is written as CSS whatever filter was picked, because the suffix
    // was lower-cased first.
    const PaletteFilter *filter =
        std::find_if(std::begin(kPaletteFilters), std::end(kPaletteFilters),
                     [&](const PaletteFilter &f) { return suffix == QLatin1String(f.suffix); });
    if (filter == std::end(kPaletteFilters)) {
        // The filters were listed in table order, so an index into one fits the other; a filter
        // that is not found gives -1, which becomes 0, the GIMP entry. With the JSON filter, "set"
        // becomes "set.json", while "set.txt" keeps its name and receives JSON.
        filter = &kPaletteFilters[std::max<qsizetype>(0, filters.indexOf(chosen))];
        if (suffix.isEmpty())
            path += QLatin1Char('.') + QLatin1String(filter->suffix);
    }
    if (std::optional<QString> error = exportPalette(path, filter->format))
        showErrorBox(this, *error);
}

void TfrmFavoriteColors::ListBox1DblClick()
{
    // Works on the selection rather than on the item that the signal names, and does nothing when
    // no row is selected.
    if (selected() >= 0)
        actColorInfoExecute();
}

} // namespace lupora
