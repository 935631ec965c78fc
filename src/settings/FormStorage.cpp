// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FormStorage.h"

#include "settings/IniFile.h"
#include "settings/PlacementKeys.h"
#include "settings/PlacementTarget.h"
#include "settings/ValueEncoding.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <utility>

namespace lupora {

namespace {

const QString kFormVersion = QStringLiteral("FormVersion");
const QString kCount = QStringLiteral("Count");
// How long a save waits for another instance's save of the same file.
constexpr int kSaveLockWaitMs = 2000;

QString itemKey(qsizetype index)
{
    return QStringLiteral("Item%1").arg(index);
}

// "Element.Property" -> "Element_Property"; nothing when either part is missing.
std::optional<QString> keyOfStoredProp(const QString &storedProp)
{
    const qsizetype point = storedProp.indexOf(QLatin1Char('.'));
    if (point < 0)
        return std::nullopt;
    const QString element = storedProp.left(point).trimmed();
    const QString property = storedProp.mid(point + 1).trimmed();
    if (element.isEmpty() || property.isEmpty())
        return std::nullopt;
    return element + QLatin1Char('_') + property;
}

// What the user is told when the settings file exists but was not read whole.
QString readError(const QString &iniFilePath, IniFile::LoadResult result)
{
    const QString file = QDir::toNativeSeparators(iniFilePath);
    if (result == IniFile::LoadResult::TooLarge)
        return QStringLiteral("The settings file %1 is larger than %2 MiB. Lupora did not read it "
                              "and will not change it; shorten or delete the file so that "
                              "settings are kept again")
            .arg(file)
            .arg(IniFile::kMaxFileSize / (1024 * 1024));
    return QStringLiteral("The settings file %1 cannot be read. Lupora did not apply it and will "
                          "not change it")
        .arg(file);
}

// Why a save leaves alone a settings file that exists but cannot be read whole.
QString unreadReason(const QString &iniFilePath, IniFile::LoadResult result)
{
    const QString file = QDir::toNativeSeparators(iniFilePath);
    const QString problem =
        result == IniFile::LoadResult::TooLarge
            ? QStringLiteral("is larger than %1 MiB").arg(IniFile::kMaxFileSize / (1024 * 1024))
            : QStringLiteral("cannot be read");
    return QStringLiteral("The settings file %1 %2, and Lupora does not write over a file it "
                          "could not read whole")
        .arg(file, problem);
}

} // namespace

FormStorage::FormStorage(QString iniFilePath, QString section)
    : m_iniFilePath(std::move(iniFilePath)), m_section(std::move(section))
{
}

void FormStorage::add(const QString &storedProp, std::variant<ScalarBinding, ListBinding> binding)
{
    if (const std::optional<QString> key = keyOfStoredProp(storedProp))
        m_properties.push_back({*key, std::move(binding)});
}

void FormStorage::addBoolean(const QString &storedProp, std::function<bool()> get,
                             std::function<void(bool)> set)
{
    add(storedProp, ScalarBinding{[get = std::move(get)] { return encodeBoolean(get()); },
                                  [set = std::move(set)](const QString &text) {
                                      if (const std::optional<bool> value = decodeBoolean(text))
                                          set(*value);
                                  }});
}

void FormStorage::addInteger(const QString &storedProp, std::function<qint64()> get,
                             std::function<bool(qint64)> set)
{
    // A value the element refuses is skipped without a message, like any value that cannot
    // be applied. Text that is no integer (a hand-edited file) is skipped too, as a missing key
    // is: read as 0 it would, say, stop the live view with a period of 0 ms.
    add(storedProp, ScalarBinding{[get = std::move(get)] { return QString::number(get()); },
                                  [set = std::move(set)](const QString &text) {
                                      if (const std::optional<qint64> value = decodeInteger(text))
                                          set(*value);
                                  }});
}

void FormStorage::addText(const QString &storedProp, std::function<QString()> get,
                          std::function<void(const QString &)> set)
{
    add(storedProp,
        ScalarBinding{[get = std::move(get)] { return get().trimmed(); },
                      [set = std::move(set)](const QString &text) { set(text.trimmed()); }});
}

void FormStorage::addList(const QString &storedProp, std::function<QStringList()> get,
                          std::function<void(const QStringList &)> set)
{
    add(storedProp,
        ListBinding{[get = std::move(get)](const QStringList &) { return get(); }, std::move(set)});
}

void FormStorage::addMergedList(const QString &storedProp,
                                std::function<QStringList(const QStringList &stored)> merge,
                                std::function<void(const QStringList &)> set)
{
    add(storedProp, ListBinding{std::move(merge), std::move(set)});
}

QString FormStorage::listSection(const StoredProperty &property) const
{
    return m_section + QLatin1Char('.') + property.key;
}

std::optional<QString> FormStorage::restoreSection()
{
    m_saved = false;
    IniFile ini(m_iniFilePath);
    // A file that cannot be read whole applies nothing, like a missing one: the window still
    // sets itself up from its defaults. Unlike a missing one it is never written over.
    const IniFile::LoadResult loaded = ini.load();
    const bool readable = loaded == IniFile::LoadResult::Loaded;
    const std::optional<qint64> version =
        decodeIntegerOrHex(ini.readString(m_section, kFormVersion, QString()));
    if (version.value_or(0) >= m_version) {
        if (m_placementTarget)
            restorePlacement(ini, m_section, *m_placementTarget);
        m_restored = readable; // already, so that a save set off by applying a value is not refused
        applyProperties(ini);
        if (onRestorePlacement)
            onRestorePlacement();
    }
    m_restored = readable;
    if (m_placementTarget) {
        const QSize frame = m_placementTarget->frameSize();
        m_maximizedPosition = QPoint(-frame.width(), -frame.height());
    }
    if (!readable)
        return readError(m_iniFilePath, loaded);
    return std::nullopt;
}

void FormStorage::applyProperties(const IniFile &ini)
{
    for (const StoredProperty &property : m_properties) {
        if (const auto *scalar = std::get_if<ScalarBinding>(&property.binding)) {
            // A missing key reads as the element's own value, so it changes nothing.
            scalar->decode(ini.readString(m_section, property.key, scalar->encode()).trimmed());
        } else {
            readList(ini, property, std::get<ListBinding>(property.binding));
        }
    }
}

std::optional<QStringList> FormStorage::storedList(const IniFile &ini,
                                                   const StoredProperty &property) const
{
    const QString subsection = listSection(property);
    const qint64 count =
        decodeInteger(ini.readString(subsection, kCount, QStringLiteral("0")).trimmed())
            .value_or(0);
    if (count < 1)
        return std::nullopt;
    const qsizetype lines =
        qsizetype(std::min<qint64>(count, ini.keyCount(subsection) + kListCountSlack));
    QStringList list;
    list.reserve(lines);
    for (qsizetype i = 0; i < lines; ++i)
        list.append(ini.readString(subsection, itemKey(i), QString()));
    return list;
}

void FormStorage::readList(const IniFile &ini, const StoredProperty &property,
                           const ListBinding &binding)
{
    if (std::optional<QStringList> list = storedList(ini, property))
        binding.set(*list);
}

std::optional<QString> FormStorage::saveSection()
{
    if (!m_restored && m_active)
        return std::nullopt;
    if (onSavePlacement)
        onSavePlacement();
    // Another instance may be saving the same file: one reads, merges and writes at a time, so
    // that neither writes over what the other has just stored. A lock that cannot be had (a
    // folder not made yet, an instance that hangs) does not stop the save.
    QLockFile lock(m_iniFilePath + QStringLiteral(".lock"));
    lock.tryLock(kSaveLockWaitMs);
    IniFile ini(m_iniFilePath);
    // Saving over a file that exists but could not be read would throw its contents away.
    if (const IniFile::LoadResult loaded = ini.load(); loaded != IniFile::LoadResult::Loaded)
        return writeError(unreadReason(m_iniFilePath, loaded));
    ini.writeString(m_section, kFormVersion, QString::number(m_version));
    if (m_placementTarget)
        storePlacement(ini, m_section, *m_placementTarget, m_maximizedPosition, m_destroying);
    writeProperties(ini);
    if (QString reason; !ini.save(&reason))
        return writeError(reason);
    m_saved = true;
    return std::nullopt;
}

void FormStorage::writeProperties(IniFile &ini)
{
    for (const StoredProperty &property : m_properties) {
        if (const auto *scalar = std::get_if<ScalarBinding>(&property.binding))
            ini.writeString(m_section, property.key, scalar->encode().trimmed());
        else
            writeList(ini, property, std::get<ListBinding>(property.binding));
    }
}

void FormStorage::writeList(IniFile &ini, const StoredProperty &property,
                            const ListBinding &binding)
{
    const QStringList list = binding.get(storedList(ini, property).value_or(QStringList()));
    const QString subsection = listSection(property);
    ini.eraseSection(subsection);
    if (list.isEmpty())
        return;
    ini.writeString(subsection, kCount, QString::number(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        ini.writeString(subsection, itemKey(i), list[i]);
}

QString FormStorage::writeError(const QString &reason) const
{
    return QStringLiteral("Unable to write to %1. %2")
        .arg(QFileInfo(m_iniFilePath).fileName(), reason);
}

std::optional<QString> FormStorage::windowShown()
{
    return m_active ? restoreSection() : std::nullopt;
}

std::optional<QString> FormStorage::closeAccepted()
{
    return m_active ? saveSection() : std::nullopt;
}

std::optional<QString> FormStorage::windowDestroyed()
{
    if (!m_active || m_saved)
        return std::nullopt;
    m_destroying = true;
    std::optional<QString> error = saveSection();
    m_destroying = false;
    return error;
}

} // namespace lupora
