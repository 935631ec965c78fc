// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace lupora {

class IniFile;
class PlacementTarget;

// Keeps a window's state in one section of the settings file: optionally the window's
// placement, then a list of stored properties, each an element of the window and one of its
// properties ("SaveHistory1.Checked", stored under the key "SaveHistory1_Checked"). A string
// list is stored in a subsection of its own, "<section>.<key>", as "Count" and "Item0".."ItemN-1".
//
// Every read or write pass loads the file afresh, since two windows may share a section, and a
// write pass replaces the whole file atomically at its end: when it fails, nothing that was
// stored before is lost.
class FormStorage
{
public:
    // Lists with more lines than their subsection holds keys plus this many are cut there: a
    // "Count" of two billion must not make two billion empty lines.
    static constexpr qsizetype kListCountSlack = 1024;

    FormStorage(QString iniFilePath, QString section);
    FormStorage(const FormStorage &) = delete;
    FormStorage &operator=(const FormStorage &) = delete;

    QString iniFilePath() const { return m_iniFilePath; }
    QString section() const { return m_section; }

    // A non-null target makes the storage keep that window's placement too.
    void setPlacementTarget(PlacementTarget *target) { m_placementTarget = target; }
    // A section whose "FormVersion" is below this is not applied.
    void setVersion(int version) { m_version = version; }
    // While active (the default) the automatic triggers below read and write by themselves.
    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }

    // Stored properties, kept in the order they are added. An entry that is not
    // "Element.Property" with both parts non-empty (after removing blanks) is ignored.
    // A Boolean is stored as "True" or "False"; other text leaves it unchanged.
    void addBoolean(const QString &storedProp, std::function<bool()> get,
                    std::function<void(bool)> set);
    // An integer in decimal; text that is not an integer leaves it unchanged, as a missing key
    // does. `set` returns false when the value cannot be applied; it is then skipped.
    void addInteger(const QString &storedProp, std::function<qint64()> get,
                    std::function<bool(qint64)> set);
    // A text, blanks around it removed.
    void addText(const QString &storedProp, std::function<QString()> get,
                 std::function<void(const QString &)> set);
    // A list of lines. An empty list leaves no subsection; a subsection without a positive
    // "Count" leaves the list as it is.
    void addList(const QString &storedProp, std::function<QStringList()> get,
                 std::function<void(const QStringList &)> set);
    // A list that another instance may have stored meanwhile: each save hands `merge` the
    // lines the file holds at that moment (empty when none) and writes what it returns.
    void addMergedList(const QString &storedProp,
                       std::function<QStringList(const QStringList &stored)> merge,
                       std::function<void(const QStringList &)> set);

    // The window's before-save step: runs before any value is written.
    std::function<void()> onSavePlacement;
    // The window's after-restore step: runs once every stored value has been applied.
    std::function<void()> onRestorePlacement;

    // Reads the section and applies it, then calls onRestorePlacement. A file that exists but
    // cannot be read whole (unreadable, or larger than the read limit) applies nothing, and
    // until a later restore reads it the saves of an active storage leave it untouched: written
    // from a part, it would lose the rest. Returns the message telling so.
    std::optional<QString> restoreSection();
    // Writes the section; nothing when active and not restored (never, or the last restore
    // could not read the file), so that a window whose section was not read does not overwrite
    // it. Returns the error message on failure.
    std::optional<QString> saveSection();

    // Automatic triggers, each doing nothing while inactive.
    std::optional<QString> windowShown();
    std::optional<QString> closeAccepted();
    // Saves unless saved since the last restore; "Visible" is then written as "1".
    std::optional<QString> windowDestroyed();

    bool restoredMark() const { return m_restored; }
    bool savedMark() const { return m_saved; }

private:
    // A Boolean, integer or text property, as the text it is stored as.
    struct ScalarBinding
    {
        std::function<QString()> encode;
        std::function<void(const QString &)> decode;
    };
    struct ListBinding
    {
        // Given the lines the file holds now.
        std::function<QStringList(const QStringList &stored)> get;
        std::function<void(const QStringList &)> set;
    };
    struct StoredProperty
    {
        QString key;
        std::variant<ScalarBinding, ListBinding> binding;
    };

    void add(const QString &storedProp, std::variant<ScalarBinding, ListBinding> binding);
    QString listSection(const StoredProperty &property) const;
    void applyProperties(const IniFile &ini);
    std::optional<QStringList> storedList(const IniFile &ini, const StoredProperty &property) const;
    void readList(const IniFile &ini, const StoredProperty &property, const ListBinding &binding);
    void writeProperties(IniFile &ini);
    void writeList(IniFile &ini, const StoredProperty &property, const ListBinding &binding);
    // "Unable to write to Lupora.ini", then why.
    QString writeError(const QString &reason) const;

    QString m_iniFilePath;
    QString m_section;
    PlacementTarget *m_placementTarget = nullptr;
    int m_version = 0;
    bool m_active = true;
    std::vector<StoredProperty> m_properties;
    bool m_restored = false;
    bool m_saved = false;
    bool m_destroying = false;
    // Set by each restore to the negated border size; what the next save writes as the
    // maximized position.
    std::optional<QPoint> m_maximizedPosition;
};

} // namespace lupora
