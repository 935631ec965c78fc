// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/PaletteFiles.h"

#include "color/CopyFormats.h"
#include "files/RegularFile.h"
#include "files/WholeFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace lupora {

namespace {

// Writes the favourites as GIMP, CSS or JSON palette text and reads GIMP palettes back. For
// export, paletteText first drops the entries without a colour, then hands the rest to the writer
// of the chosen format. Import takes two calls: readGimpPalette loads and checks a file, with
// parseGimpPalette doing the text, and mergePalette then puts the entries into the favourites. The
// import functions return either their result or a QString saying why there is none, and one bad
// line or one colour too many refuses the whole import.
const QString kGimpHeader = QStringLiteral("GIMP Palette");
const QString kPaletteName = QStringLiteral("Lupora favourites");
// Malformed lines named in a message; the count says how many more there are.
constexpr int kLinesNamed = 10;

QString htmlHex(ColorRef c)
{
    return QLatin1Char('#') + hexChannel(c.red()) + hexChannel(c.green()) + hexChannel(c.blue());
}

// Entries whose number is no colour are left out, so a position in the result may differ from the
// index in the favourites.
QList<PaletteEntry> exportedEntries(const FavoriteList &favorites)
{
    QList<PaletteEntry> entries;
    for (int i = 0; i < favorites.count(); ++i) {
        if (const std::optional<ColorRef> color = favorites.colorAt(i))
            entries.append({favorites.nameAt(i), *color});
    }
    return entries;
}

QByteArray gimpText(const QList<PaletteEntry> &entries)
{
    QString text = kGimpHeader + QStringLiteral("\nName: ") + kPaletteName +
                   QStringLiteral("\nColumns: 0\n#\n");
    for (const PaletteEntry &e : entries) {
        // The name is filled in last: a name that itself contains "%1" would otherwise have it
        // replaced by a later arg().
        text += QStringLiteral("%1 %2 %3\t%4\n")
                    .arg(e.color.red(), 3)
                    .arg(e.color.green(), 3)
                    .arg(e.color.blue(), 3)
                    .arg(e.name);
    }
    return text.toUtf8();
}

QByteArray cssText(const QList<PaletteEntry> &entries)
{
    QString text = QStringLiteral(":root {\n");
    QSet<QString> used;
    for (const PaletteEntry &e : entries) {
        // Two names may make one identifier: the later ones are numbered.
        const QString base = cssIdentifier(e.name);
        QString identifier = base;
        // Counting goes on until the identifier is free, as a numbered one may be taken by a real
        // name: "Red", "Red", "Red-2" give Red, Red-2 and Red-2-2. The comparison is
        // case-sensitive, as CSS custom properties are.
        for (int n = 2; used.contains(identifier); ++n)
            identifier = base + QLatin1Char('-') + QString::number(n);
        used.insert(identifier);
        text += QStringLiteral("  --%1: %2;\n").arg(identifier, htmlHex(e.color));
    }
    text += QStringLiteral("}\n");
    return text.toUtf8();
}

QByteArray jsonText(const QList<PaletteEntry> &entries)
{
    QJsonArray colors;
    // An array of objects lets equal names stand side by side, so nothing is renumbered here, and
    // it keeps the favourites' order.
    for (const PaletteEntry &e : entries)
        colors.append(QJsonObject{{QStringLiteral("name"), e.name},
                                  {QStringLiteral("color"), htmlHex(e.color)}});
    const QJsonObject palette{{QStringLiteral("name"), kPaletteName},
                              {QStringLiteral("colors"), colors}};
    return QJsonDocument(palette).toJson(QJsonDocument::Indented);
}

// One colour line: three numbers 0..255 and the rest of the line as the name.
std::optional<PaletteEntry> colorLine(QStringView line)
{
    int channels[3] = {};
    qsizetype at = 0;
    for (int &channel : channels) {
        while (at < line.size() && line[at].isSpace())
            ++at;
        const qsizetype start = at;
        // At most four digits are taken, so toInt cannot overflow. A longer run leaves a digit
        // behind, which fails the test for a space below: "00255" is refused although "0255" reads
        // as 255.
        while (at < line.size() && line[at].isDigit() && at - start < 4)
            ++at;
        bool ok = false;
        channel = line.sliced(start, at - start).toInt(&ok);
        // No digits at all, as in "-5" or a line that ends early, make toInt fail. The end of the
        // line is allowed after a number, so "1 2 3" is a colour without a name.
        if (!ok || channel > 255 || (at < line.size() && !line[at].isSpace()))
            return std::nullopt;
    }
    const ColorRef color = ColorRef::fromRgb(channels[0], channels[1], channels[2]);
    return PaletteEntry{favoriteNameFromPalette(line.sliced(at).toString(), color), color};
}

bool isHeaderLine(QStringView line)
{
    return line.startsWith(u"Name:") || line.startsWith(u"Columns:");
}

QString lineList(const QList<int> &lines)
{
    QStringList named;
    for (int i = 0; i < std::min<qsizetype>(lines.size(), kLinesNamed); ++i)
        named << QString::number(lines[i]);
    QString text = named.join(QStringLiteral(", "));
    if (lines.size() > kLinesNamed)
        text += QStringLiteral(" and %1 more").arg(lines.size() - kLinesNamed);
    return text;
}

} // namespace

QByteArray paletteText(const FavoriteList &favorites, PaletteFormat format)
{
    const QList<PaletteEntry> entries = exportedEntries(favorites);
    switch (format) {
    case PaletteFormat::Gimp:
        return gimpText(entries);
    case PaletteFormat::Css:
        return cssText(entries);
    case PaletteFormat::Json:
        return jsonText(entries);
    }
    return {};
}

QString cssIdentifier(const QString &name)
{
    QString identifier;
    bool gap = false;
    for (const QChar c : name) {
        const bool kept = c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!kept) {
            gap = true;
            continue;
        }
        // A run of dropped characters becomes one hyphen, written only when a kept character
        // follows. Leading and trailing runs thus vanish: " Dark  red!" gives "Dark-red".
        if (gap && !identifier.isEmpty())
            identifier += QLatin1Char('-');
        gap = false;
        identifier += c;
    }
    return identifier.isEmpty() ? QStringLiteral("color") : identifier;
}

std::optional<QString> writePalette(const QString &path, const FavoriteList &favorites,
                                    PaletteFormat format)
{
    return writeWholeFile(path, paletteText(favorites, format));
}

QString favoriteNameFromPalette(const QString &name, ColorRef color)
{
    QString kept = name;
    for (QChar &c : kept) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    // Trimmed again after the cut, which may fall just behind a space inside the name.
    kept = kept.trimmed().left(kMaxFavoriteNameLength).trimmed();
    // A name that is empty or a lone hyphen is replaced by the colour's hex text, so the result is
    // never empty; chooseFavorite refuses entries with an empty name.
    if (kept.isEmpty() || kept == QLatin1String("-"))
        return htmlHex(color);
    return kept;
}

std::variant<QList<PaletteEntry>, QString> parseGimpPalette(const QByteArray &contents)
{
    // Stateless makes a sequence cut off at the end of the data an error instead of something kept
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The type must be QString, not auto: decode() does its work only on conversion, and
    // hasError() below would otherwise be asked too early.
    const QString text = utf8.decode(contents);
    // A zero byte is valid UTF-8, so the decoder does not report it and it is looked for
    // separately.
    if (utf8.hasError() || contents.contains('\0'))
        return QStringLiteral("it is not a text file");
    const QStringList lines = text.split(QLatin1Char('\n'));
    // split() gives at least one string even for empty contents, so first() has something to
    // return. Trimming also takes off the carriage return of a Windows line end.
    if (lines.first().trimmed() != kGimpHeader)
        return QStringLiteral("it does not begin with the line \"%1\"").arg(kGimpHeader);

    QList<PaletteEntry> entries;
    QList<int> malformed;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = QStringView(lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || isHeaderLine(line))
            continue;
        if (std::optional<PaletteEntry> entry = colorLine(line))
            entries.append(*entry);
        else
            malformed.append(static_cast<int>(i + 1));
    }
    if (!malformed.isEmpty()) {
        return QStringLiteral("%1 %2 %3 not a colour (red, green and blue from 0 to 255, then a "
                              "name)")
            .arg(malformed.size() == 1 ? QStringLiteral("line") : QStringLiteral("lines"),
                 lineList(malformed),
                 malformed.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    }
    return entries;
}

std::variant<QList<PaletteEntry>, QString> readGimpPalette(const QString &path)
{
    const auto failed = [&](const QString &why) {
        return QStringLiteral("Cannot import \"%1\": %2").arg(path, why);
    };
    // Only a regular file: a pipe chosen by mistake would hold the window until written to.
    QFile file;
    if (std::optional<QString> problem = openRegularFile(file, path))
        return failed(*problem);
    // Read one byte past the limit, so that a file that grows while being read is caught too.
    const QByteArray contents = file.read(kMaxPaletteFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    // The size is judged on the bytes read: exactly the limit passes, and the one extra byte
    // requested above shows that there is more.
    if (contents.size() > kMaxPaletteFileSize) {
        return failed(QStringLiteral("it is larger than %1 MB, more than any palette")
                          .arg(kMaxPaletteFileSize / (1024 * 1024)));
    }
    std::variant<QList<PaletteEntry>, QString> parsed = parseGimpPalette(contents);
    if (const QString *why = std::get_if<QString>(&parsed))
        return failed(*why);
    return parsed;
}

std::variant<PaletteMerge, QString> mergePalette(FavoriteList &favorites,
                                                 const QList<PaletteEntry> &entries)
{
    const auto key = [](const QString &name, ColorRef color) {
        // The line break keeps name and number apart: without it "red1" with colour 2 and "red"
        // with colour 12 would make the same key. "Red" and "red" with one colour count as the
        // same favourite, while one name with two colours makes two.
        return name.toCaseFolded() + QLatin1Char('\n') + QString::number(color.value());
    };
    QSet<QString> present;
    for (int i = 0; i < favorites.count(); ++i) {
        if (const std::optional<ColorRef> color = favorites.colorAt(i))
            present.insert(key(favorites.nameAt(i), *color));
    }
    // The merge works on copies, so a refusal below leaves the favourites as they were.
    QStringList names = favorites.names();
    QStringList numbers = favorites.numbers();
    PaletteMerge merge;
    for (const PaletteEntry &e : entries) {
        if (present.contains(key(e.name, e.color))) {
            ++merge.skipped;
            continue;
        }
        // Recorded at once, so that a colour repeated within the palette is skipped the second
        // time.
        present.insert(key(e.name, e.color));
        // Imported colours go to the end in the palette's order, unlike addAtTop, so existing
        // indexes stay valid.
        names.append(e.name);
        numbers.append(QString::number(e.color.value()));
        ++merge.added;
    }
    // The total counts, entries without a colour included: 998 favourites and 3 new colours make
    // 1001, and none of the three is taken.
    if (names.size() > kMaxFavorites) {
        return QStringLiteral("%1 new colours would make %2 favourites; at most %3 are kept, "
                              "so none was imported")
            .arg(merge.added)
            .arg(names.size())
            .arg(kMaxFavorites);
    }
    favorites = FavoriteList(names, numbers);
    return merge;
}

} // namespace lupora
