// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/WebpFrameList.h"

#include <QtEndian>

namespace lupora {

namespace {

constexpr qsizetype kRiffHeaderBytes = 12; // "RIFF", its size, "WEBP"
constexpr qsizetype kChunkHeaderBytes = 8; // four letters and a size
// An ANMF chunk's payload begins with the frame's offset and size (three bytes each), then its
// duration in three bytes.
constexpr qsizetype kDurationAt = 12;
constexpr qsizetype kFrameHeaderBytes = 16;

quint32 uint24At(const char *bytes)
{
    const auto *b = reinterpret_cast<const uchar *>(bytes);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16;
}

} // namespace

WebpFrameList WebpFrameList::read(QByteArrayView file, qsizetype maxFrames)
{
    WebpFrameList list;
    if (file.size() < kRiffHeaderBytes) {
        list.m_cut = true;
        return list;
    }
    const qint64 stated = qint64(qFromLittleEndian<quint32>(file.data() + 4)) + 8;
    list.m_cut = stated > file.size();
    const qsizetype end = list.m_cut ? file.size() : qsizetype(stated);
    qsizetype at = kRiffHeaderBytes;
    while (at < end) {
        if (end - at < kChunkHeaderBytes) {
            list.m_cut = true;
            break;
        }
        const quint32 payload = qFromLittleEndian<quint32>(file.data() + at + 4);
        const qint64 chunkEnd = qint64(at) + kChunkHeaderBytes + payload;
        if (chunkEnd > end) {
            list.m_cut = true;
            break;
        }
        if (QByteArrayView(file.data() + at, 4) == "ANMF" && payload >= kFrameHeaderBytes) {
            if (list.m_durationsMs.size() == maxFrames) {
                list.m_moreFrames = true;
                break;
            }
            list.m_durationsMs.append(
                int(uint24At(file.data() + at + kChunkHeaderBytes + kDurationAt)));
            list.m_end = qsizetype(chunkEnd + (payload & 1));
        }
        at = qsizetype(chunkEnd + (payload & 1));
    }
    return list;
}

QByteArray WebpFrameList::listedPart(QByteArrayView file) const
{
    const qint64 stated =
        file.size() >= 8 ? qint64(qFromLittleEndian<quint32>(file.data() + 4)) + 8 : 0;
    if (!m_cut && !m_moreFrames && stated == file.size())
        return file.toByteArray();
    QByteArray part = file.first(std::min(m_end, file.size())).toByteArray();
    // The padding byte of the last frame's chunk, where the cut took it.
    part.append(QByteArray(m_end - part.size(), '\0'));
    qToLittleEndian<quint32>(quint32(part.size() - 8), part.data() + 4);
    return part;
}

} // namespace lupora
