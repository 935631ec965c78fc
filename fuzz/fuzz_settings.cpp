// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Arbitrary bytes as a settings file: read directly, then through a form storage with
// properties of every kind and a window placement, restored and saved back.
#include "settings/FormStorage.h"
#include "settings/IniFile.h"
#include "settings/PlacementTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

using namespace lupora;

// A window that exists only in memory: it hands back the placement last set, so what a restore
// puts in is what a later save reads out.
class FixedWindow : public PlacementTarget
{
public:
    WindowPlacement placement() const override { return m_placement; }
    void setPlacement(const WindowPlacement &placement) override { m_placement = placement; }
    QSize primaryScreenSize() const override { return {1024, 768}; }
    int pixelsPerInch() const override { return 96; }
    bool isVisible() const override { return false; }
    // Follows the stored flags, so a newly set placement can change the answer: flags 2 gives
    // true, 3 gives false.
    bool isResizable() const override { return m_placement.flags % 2 == 0; }
    bool isMinimized() const override { return false; }
    QSize frameSize() const override { return {4, 4}; }

private:
    WindowPlacement m_placement;
};

// The values behind the registered properties. The storage's callbacks refer to them directly, so
// they must outlive it.
struct Elements
{
    bool checked = false;
    qint64 interval = 80;
    QString caption;
    QStringList lines;
};

// Opening with WriteOnly truncates, so nothing of a longer earlier input remains; if the open
// fails, the file is left as it was.
void writeBytes(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
}

// The results of the reads are dropped: what counts is that parsing, editing and saving get
// through whatever the bytes hold.
void readAndRewrite(const QString &path)
{
    IniFile ini(path);
    ini.load();
    const QString section = QStringLiteral("TForm1");
    ini.readString(section, QStringLiteral("NormPos"), QString());
    ini.keyCount(QStringLiteral("TForm1.lbHistory_Items"));
    // Quotes around a value and, in the next call, a line break inside one are characters that can
    // clash with the line syntax of an ini file.
    ini.writeString(section, QStringLiteral("Quoted"), QStringLiteral("\"v\""));
    ini.writeString(QStringLiteral("New"), QStringLiteral("Key"), QStringLiteral("a\nb"));
    ini.eraseSection(QStringLiteral("TForm1.RecordDetails_Strings"));
    ini.save();
}

// The elements and the window are declared before the storage, so they are destroyed after it and
// its references stay valid throughout.
void restoreAndSave(const QString &path)
{
    Elements elements;
    FixedWindow window;
    FormStorage storage(path, QStringLiteral("TForm1"));
    storage.setPlacementTarget(&window);
    storage.addBoolean(
        QStringLiteral("SaveHistory1.Checked"), [&] { return elements.checked; },
        [&](bool value) { elements.checked = value; });
    storage.addInteger(
        QStringLiteral("Timer1.Interval"), [&] { return elements.interval; },
        [&](qint64 value) {
            // The value is stored before it is judged: -5 ends up in the interval although the
            // setter returns false.
            elements.interval = value;
            return value >= 0;
        });
    storage.addText(
        QStringLiteral("lblZoomPercent.Caption"), [&] { return elements.caption; },
        [&](const QString &value) { elements.caption = value; });
    storage.addList(
        QStringLiteral("lbHistory.Items"), [&] { return elements.lines; },
        [&](const QStringList &value) { elements.lines = value; });
    storage.windowShown();
    storage.closeAccepted();
}

} // namespace

// The scratch directory is made once per process and removed at exit; each run overwrites the same
// file in it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // In memory where possible: every save syncs the file to disk, which would dominate a run.
    static const QTemporaryDir scratch((QFileInfo(QStringLiteral("/dev/shm")).isDir()
                                            ? QStringLiteral("/dev/shm")
                                            : QDir::tempPath()) +
                                       QStringLiteral("/lupora-fuzz-XXXXXX"));
    const QString path = scratch.filePath(QStringLiteral("Lupora.ini"));
    writeBytes(path, data, size);
    readAndRewrite(path);
    // The first pass has saved its edits over the file, so the input is written again for the form
    // storage to start from the original bytes.
    writeBytes(path, data, size);
    restoreAndSave(path);
    return 0;
}
