// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PlacementKeys.h"

#include "settings/IniFile.h"
#include "settings/PlacementTarget.h"
#include "settings/ValueEncoding.h"

#include <QSize>

#include <algorithm>

namespace lupora {

namespace {

// Saves a window's placement into a settings section and brings it back, with the target as the
// only access to the window. Storing turns the target's placement into text and writes each
// position under a screen-size key and a plain key. Restoring starts from the window's present
// placement, replaces what the section holds, and calls setPlacement() once at the end, so a
// stored placement that is turned down leaves the window untouched. Both directions work on the
// IniFile in memory; loading it before and saving it after are up to the caller.
constexpr int kShowHidden = 0;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;

const QString kFlags = QStringLiteral("Flags");
const QString kShowCmd = QStringLiteral("ShowCmd");
const QString kPixelsPerInch = QStringLiteral("PixelsPerInch");
const QString kMinMaxPos = QStringLiteral("MinMaxPos");
const QString kNormPos = QStringLiteral("NormPos");
const QString kVisible = QStringLiteral("Visible");

// Reading and writing both build the tagged key here, so a changed spelling would orphan the
// positions already stored.
QString sizeTagged(const QString &key, QSize screen)
{
    return QStringLiteral("%1(%2x%3)").arg(key).arg(screen.width()).arg(screen.height());
}

// Takes 64 bits so that a sum of edges can be formed first and bounded afterwards: 20000000
// becomes 16777216.
int boundedCoordinate(qint64 value)
{
    return int(std::clamp<qint64>(value, -kMaxStoredCoordinate, kMaxStoredCoordinate));
}

// Reads positions, falling back to the plain key when the one for this screen size is empty.
class PositionReader
{
public:
    // Keeps references to the file and the section name, so both must outlive the reader.
    PositionReader(const IniFile &ini, const QString &section, QSize screen)
        : m_ini(ini), m_section(section), m_screen(screen)
    {
    }

    // The words of the position stored under `key`; false when none is stored.
    bool read(const QString &key)
    {
        // A tagged value that is not empty wins even if its words are malformed; word() then
        // supplies fallbacks instead of the plain key being tried.
        m_text = m_ini.readString(m_section, sizeTagged(key, m_screen), QString());
        if (m_text.isEmpty())
            m_text = m_ini.readString(m_section, key, QString());
        // The words are views into m_text, so they must be split again whenever it is replaced.
        m_words = positionWords(m_text);
        return !m_text.isEmpty();
    }

    // Word `index` of the last read position, or `fallback` when missing or not an integer.
    int word(qsizetype index, int fallback) const
    {
        if (index >= m_words.size())
            return fallback;
        // The fallback is bounded too, since it is chosen before the clamp.
        return boundedCoordinate(decodeInt(m_words[index]).value_or(fallback));
    }

private:
    const IniFile &m_ini;
    const QString &m_section;
    QSize m_screen;
    QString m_text;
    QList<QStringView> m_words;
};

} // namespace

void restorePlacement(const IniFile &ini, const QString &section, PlacementTarget &target)
{
    // Kept unchanged beside `stored`, because it supplies the fallbacks and the size of a window
    // that cannot be resized.
    const WindowPlacement current = target.placement();
    WindowPlacement stored = current;
    if (!target.isVisible())
        stored.showCmd = kShowHidden;
    const auto readInt = [&](const QString &key, int fallback) {
        return decodeInt(ini.readString(section, key, QString())).value_or(fallback);
    };
    stored.flags = readInt(kFlags, current.flags);
    // A window closed maximised opens maximised, over its normal rectangle.
    if (readInt(kShowCmd, 0) == kShowMaximized)
        stored.showCmd = kShowMaximized;

    PositionReader positions(ini, section, target.primaryScreenSize());
    // Either position is enough; a section holding only flags or a show command changes nothing.
    bool found = false;
    if (positions.read(kMinMaxPos)) {
        found = true;
        stored.minPosition = {positions.word(0, 0), positions.word(1, 0)};
        stored.maxPosition = {positions.word(2, 0), positions.word(3, 0)};
    }
    if (positions.read(kNormPos)) {
        found = true;
        // A short value such as "10,20" moves left and top and leaves right and bottom at the
        // window's present edges.
        stored.left = positions.word(0, current.left);
        stored.top = positions.word(1, current.top);
        stored.right = positions.word(2, current.right);
        stored.bottom = positions.word(3, current.bottom);
    }
    // Positions stored at another resolution would put the window somewhere else entirely.
    if (readInt(kPixelsPerInch, target.pixelsPerInch()) != target.pixelsPerInch() || !found)
        return;

    if (!target.isResizable()) {
        // Only the position is taken over; the size stays the one the window has.
        stored.right = boundedCoordinate(qint64(stored.left) + current.right - current.left);
        // Same for the height: with a stored top of 100 and a window from 50 to 350, the bottom
        // becomes 400.
        stored.bottom = boundedCoordinate(qint64(stored.top) + current.bottom - current.top);
    }
    if (stored.right > stored.left)
        target.setPlacement(stored);
}

void storePlacement(IniFile &ini, const QString &section, const PlacementTarget &target,
                    std::optional<QPoint> maximizedPosition, bool destroying)
{
    WindowPlacement placement = target.placement();
    if (target.isMinimized())
        placement.showCmd = kShowMinimized;
    if (maximizedPosition)
        placement.maxPosition = *maximizedPosition;

    ini.writeString(section, kFlags, QString::number(placement.flags));
    ini.writeString(section, kShowCmd, QString::number(placement.showCmd));
    ini.writeString(section, kPixelsPerInch, QString::number(target.pixelsPerInch()));
    // Read once so that both tagged keys name the same screen; entries for other screen sizes stay
    // as they are.
    const QSize screen = target.primaryScreenSize();
    const QString minMax = encodePosition(placement.minPosition.x(), placement.minPosition.y(),
                                          placement.maxPosition.x(), placement.maxPosition.y());
    ini.writeString(section, sizeTagged(kMinMaxPos, screen), minMax);
    ini.writeString(section, kMinMaxPos, minMax);
    const QString normal =
        encodePosition(placement.left, placement.top, placement.right, placement.bottom);
    ini.writeString(section, sizeTagged(kNormPos, screen), normal);
    ini.writeString(section, kNormPos, normal);
    ini.writeString(section, kVisible, destroying ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace lupora
