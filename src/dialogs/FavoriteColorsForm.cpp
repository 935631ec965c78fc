// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FavoriteColorsForm.h"

#include "dialogs/ColorInfoForm.h"
#include "dialogs/ErrorBox.h"
#include "dialogs/FavoriteColorsItemPainter.h"
#include "dialogs/GetColorNameForm.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

namespace lupora {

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

    JvFormStorage1.addList(
        QStringLiteral("cbFavoriteColorNumbers.Items"), [this] { return m_favorites.numbers(); },
        [this](const QStringList &numbers) { m_favorites.setNumbers(numbers); });
    JvFormStorage1.addList(
        QStringLiteral("cbFavoriteColors.Items"), [this] { return m_favorites.names(); },
        [this](const QStringList &names) { m_favorites.setNames(names); });
    JvFormStorage1.onRestorePlacement = [this] { JvFormStorage1RestorePlacement(); };
    updateActions();
}

TfrmFavoriteColors::~TfrmFavoriteColors()
{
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
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TfrmFavoriteColors::updateActions);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this,
            &TfrmFavoriteColors::ListBox1DblClick);

    struct Command
    {
        QAction *&action;
        const char *actionName;
        const char *buttonName;
        const char *caption;
        QRect geometry;
        void (TfrmFavoriteColors::*execute)();
    };
    QPushButton *previous = nullptr;
    const Command commands[] = {
        {actMoveUp, "actMoveUp", "btnMoveUp", "Move Up", {164, 12, 75, 24},
         &TfrmFavoriteColors::actMoveUpExecute},
        {actMoveDown, "actMoveDown", "btnMoveDown", "Move Down", {164, 36, 75, 24},
         &TfrmFavoriteColors::actMoveDownExecute},
        {actDelete, "actDelete", "btnDelete", "Delete", {164, 100, 75, 24},
         &TfrmFavoriteColors::actDeleteExecute},
        {actRename, "actRename", "btnRename", "Rename", {164, 68, 75, 24},
         &TfrmFavoriteColors::actRenameExecute},
        {actClear, "actClear", "btnClear", "Clear", {164, 124, 75, 24},
         &TfrmFavoriteColors::actClearExecute},
        {actColorInfo, "actColorInfo", "btnColorInfo", "Color Info", {164, 156, 75, 24},
         &TfrmFavoriteColors::actColorInfoExecute},
    };
    for (const Command &command : commands) {
        command.action = new QAction(QLatin1String(command.caption), this);
        command.action->setObjectName(QLatin1String(command.actionName));
        connect(command.action, &QAction::triggered, this, command.execute);
        auto *button = new QPushButton(QLatin1String(command.caption), this);
        button->setObjectName(QLatin1String(command.buttonName));
        button->setGeometry(command.geometry);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, command.action, &QAction::trigger);
        connect(command.action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
        setTabOrder(previous ? static_cast<QWidget *>(previous) : ListBox1, button);
        previous = button;
        if (command.action == actColorInfo)
            btnColorInfo = button;
    }
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(164, 216, 75, 25);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(previous, btnOk);
}

void TfrmFavoriteColors::setFavorites(const FavoriteList &favorites)
{
    m_favorites = favorites;
    showList(-1);
}

void TfrmFavoriteColors::showEvent(QShowEvent *event)
{
    if (std::optional<QString> error = JvFormStorage1.windowShown())
        showErrorBox(this, *error);
    if (QWidget *owner = parentWidget()) {
        QRect placed = frameGeometry();
        placed.moveCenter(owner->window()->frameGeometry().center());
        move(placed.topLeft());
    }
    QDialog::showEvent(event);
}

void TfrmFavoriteColors::done(int result)
{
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

void TfrmFavoriteColors::showList(int selectedRow)
{
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    for (int i = 0; i < m_favorites.count(); ++i) {
        auto *item = new QListWidgetItem(m_favorites.nameAt(i), ListBox1);
        item->setData(Qt::UserRole, m_favorites.numbers().at(i));
    }
    ListBox1->setCurrentRow(selectedRow);
    if (selectedRow < 0)
        ListBox1->clearSelection();
    updateActions();
}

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
}

void TfrmFavoriteColors::actMoveUpExecute()
{
    const int i = selected();
    if (m_favorites.moveUp(i))
        showList(i - 1);
}

void TfrmFavoriteColors::actMoveDownExecute()
{
    const int i = selected();
    if (m_favorites.moveDown(i))
        showList(i + 1);
}

void TfrmFavoriteColors::actRenameExecute()
{
    const int i = selected();
    if (i < 0)
        return;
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
    showList(selectionAfterRemove(i, m_favorites.count()));
}

void TfrmFavoriteColors::actClearExecute()
{
    m_favorites.clear();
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
    dialog.showFavorite(m_favorites.nameAt(i));
}

void TfrmFavoriteColors::ListBox1DblClick()
{
    if (selected() >= 0)
        actColorInfoExecute();
}

} // namespace lupora
