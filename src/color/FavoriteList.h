// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lupora {

// The favourites, which every Color Info dialog lists and the settings file holds one key each,
// stay at most this many.
inline constexpr int kMaxFavorites = 1000;

// The favourite colours: two parallel lists of texts, entry i of the names belonging to entry i
// of the colour numbers (decimal, red in the low byte). Names are kept as given: untrimmed,
// duplicates allowed, possibly empty after a rename. The newest favourite is first.
//
// The lists come from the settings file, which a person may edit: whatever they hold, the two
// are kept at one length (the shorter one is filled with empty texts, so nothing is lost), and
// a number that is no colour reads as none.
class FavoriteList
{
public:
    FavoriteList() = default;
    FavoriteList(QStringList names, QStringList numbers);

    const QStringList &names() const { return m_names; }
    const QStringList &numbers() const { return m_numbers; }
    // Replace one list; the other is brought to the same length.
    void setNames(QStringList names);
    void setNumbers(QStringList numbers);

    int count() const { return static_cast<int>(m_names.size()); }
    bool isValidIndex(int i) const { return i >= 0 && i < count(); }
    QString nameAt(int i) const { return m_names.value(i); }
    // The entry's colour; none for an index outside the list or a number that is no colour.
    std::optional<ColorRef> colorAt(int i) const;

    // The name offered for a new favourite: "color" and the count after adding it.
    QString proposedName() const;
    // Why no favourite can be added: the list holds kMaxFavorites or more (a hand-edited file
    // may hold more). Nothing when one can.
    std::optional<QString> refusalToAdd() const;
    // Puts the favourite first; false (and no change) when it is refused.
    bool addAtTop(const QString &name, ColorRef color);
    void rename(int i, const QString &name);
    // Swap entry i with its neighbour; false (and no change) when there is none.
    bool moveUp(int i);
    bool moveDown(int i);
    void remove(int i);
    void clear();

    // The first entry whose name equals `name` without regard to letter case; -1 for none.
    int findName(const QString &name) const;

private:
    void evenOut();

    QStringList m_names;
    QStringList m_numbers;
};

// A stored colour number: decimal digits (blanks around them allowed) naming a plain colour,
// 0 to 0xFFFFFF. Anything else (text, a system colour's negative number, the no-colour value)
// is none.
std::optional<ColorRef> parseColorNumber(const QString &text);

// Which of the manager's actions apply with entry `selected` (-1 for none) of `count` chosen.
struct FavoriteActions
{
    bool moveUp = false;
    bool moveDown = false;
    bool rename = false;
    bool remove = false;
    bool clear = false;
    bool colorInfo = false;
    friend bool operator==(const FavoriteActions &, const FavoriteActions &) = default;
};
FavoriteActions favoriteActions(int selected, int count);

// The entry chosen after entry `removed` was deleted from a list now `countAfter` long: the one
// that moved into its place, or none when the last entry went.
int selectionAfterRemove(int removed, int countAfter);

// What choosing entry `chosen` (-1 for none) of the "Favorites" list leads to, given the entry
// last shown successfully. An entry with an empty name is refused with a beep and the list goes
// back to the last one shown; if that one has an empty name too (renamed and moved since), the
// list chooses nothing rather than going back again and again.
struct FavoriteChoice
{
    int selected = -1;                 // the entry the list shows as chosen afterwards
    bool beep = false;                 // an empty name was chosen
    std::optional<int> shown;          // the entry whose colour to show, if any
    friend bool operator==(const FavoriteChoice &, const FavoriteChoice &) = default;
};
FavoriteChoice chooseFavorite(const FavoriteList &favorites, int chosen, int lastShown);

} // namespace lupora
