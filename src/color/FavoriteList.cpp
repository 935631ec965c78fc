// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/FavoriteList.h"

#include "settings/ValueEncoding.h"

#include <algorithm>

namespace lupora {

namespace {

// Keeps the favourites as two parallel lists of texts and works out what a choice among them leads
// to. Adding, swapping and deleting act on both lists at the same index, and replacing a list ends
// in evenOut, so one index serves for both. A number stays text until colorAt passes it to
// parseColorNumber. The functions after that hold no state: they derive enabled actions and
// selections from the indexes and counts they are given.
constexpr qint64 kLargestColor = 0xFFFFFF;

} // namespace

FavoriteList::FavoriteList(QStringList names, QStringList numbers)
    : m_names(std::move(names)), m_numbers(std::move(numbers))
{
    evenOut();
}

void FavoriteList::setNames(QStringList names)
{
    m_names = std::move(names);
    evenOut();
}

void FavoriteList::setNumbers(QStringList numbers)
{
    m_numbers = std::move(numbers);
    evenOut();
}

void FavoriteList::evenOut()
{
    // The longer list sets the length: 3 names against 5 numbers become 5 names, the last two
    // empty.
    const qsizetype length = std::max(m_names.size(), m_numbers.size());
    m_names.resize(length);
    m_numbers.resize(length);
}

std::optional<ColorRef> FavoriteList::colorAt(int i) const
{
    if (!isValidIndex(i))
        return std::nullopt;
    return parseColorNumber(m_numbers.at(i));
}

QString FavoriteList::proposedName() const
{
    return QStringLiteral("color") + QString::number(count() + 1);
}

std::optional<QString> FavoriteList::refusalToAdd() const
{
    if (count() < kMaxFavorites)
        return std::nullopt;
    return QStringLiteral("There are %1 favourite colours, and at most %2 are kept: delete some "
                          "under Manage to make room for another")
        .arg(count())
        .arg(kMaxFavorites);
}

bool FavoriteList::addAtTop(const QString &name, ColorRef color)
{
    if (refusalToAdd())
        return false;
    // Both lists must grow together, or every name would stand beside its neighbour's colour.
    // Indexes held by a caller are one too low afterwards.
    m_names.prepend(name);
    m_numbers.prepend(QString::number(color.value()));
    return true;
}

void FavoriteList::rename(int i, const QString &name)
{
    if (isValidIndex(i))
        m_names[i] = name;
}

bool FavoriteList::moveUp(int i)
{
    if (i <= 0 || i >= count())
        return false;
    m_names.swapItemsAt(i, i - 1);
    m_numbers.swapItemsAt(i, i - 1);
    return true;
}

bool FavoriteList::moveDown(int i)
{
    // Moving entry i down is the same swap as moving i + 1 up, and moveUp's bounds cover it: in a
    // list of 4, moving 3 down asks for 4 and is refused, as is -1, which asks for 0.
    return moveUp(i + 1);
}

void FavoriteList::remove(int i)
{
    if (!isValidIndex(i))
        return;
    m_names.removeAt(i);
    m_numbers.removeAt(i);
}

void FavoriteList::clear()
{
    m_names.clear();
    m_numbers.clear();
}

int FavoriteList::findName(const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<ColorRef> parseColorNumber(const QString &text)
{
    const std::optional<qint64> number = decodeInteger(QStringView(text).trimmed());
    // The range is checked on the 64-bit number, before the cast: 16777216 or -1 would otherwise
    // be narrowed into some unsigned value.
    if (!number || *number < 0 || *number > kLargestColor)
        return std::nullopt;
    return ColorRef(static_cast<std::uint32_t>(*number));
}

FavoriteActions favoriteActions(int selected, int count)
{
    const bool chosen = selected >= 0 && selected < count;
    return {
        .moveUp = chosen && selected > 0,
        .moveDown = chosen && selected < count - 1,
        .rename = chosen,
        .remove = chosen,
        .clear = count > 0,
        .colorInfo = chosen,
    };
}

int selectionAfterRemove(int removed, int countAfter)
{
    // Deleting entry 2 of 5 leaves 4, and 2 is still an entry; deleting entry 4 leaves no entry 4,
    // so the result is -1.
    return removed >= 0 && removed < countAfter ? removed : -1;
}

FavoriteChoice chooseFavorite(const FavoriteList &favorites, int chosen, int lastShown)
{
    FavoriteChoice choice;
    if (!favorites.isValidIndex(chosen))
        return choice;
    choice.selected = chosen;
    if (favorites.nameAt(chosen).isEmpty()) {
        choice.beep = true;
        // Back to the entry last shown, once: it may have lost its name since.
        choice.selected = favorites.isValidIndex(lastShown) ? lastShown : -1;
        if (choice.selected == -1 || favorites.nameAt(choice.selected).isEmpty()) {
            choice.selected = -1;
            return choice;
        }
    }
    // This covers the entry fallen back to as well, so a beep can come with a colour to show. An
    // entry whose number is no colour stays selected but shows nothing.
    if (favorites.colorAt(choice.selected))
        choice.shown = choice.selected;
    return choice;
}

} // namespace lupora
