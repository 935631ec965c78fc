// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/DecodeReservation.h"

#include <QColorSpace>

#include <algorithm>

namespace lupora {

DecodeReservation::DecodeReservation(const DecodeOptions &options) : m_options(options)
{
    const std::shared_ptr<MemoryBudget> &budget = options.sharedBudget();
    m_options.reservation = std::make_shared<MemoryBudget::Reservation>(budget);
    m_options.inputBytes = 0;
    // The libraries' own limits follow what is left now; the claims decide.
    m_options.maxBytes = std::min(options.maxBytes, budget->available());
}

bool DecodeReservation::holdInput(qint64 bytes)
{
    if (bytes > m_options.maxBytes || !m_options.reservation->growTo(bytes))
        return false;
    m_options.inputBytes = bytes;
    m_options.maxBytes -= std::min(m_options.maxBytes, bytes);
    return true;
}

DecodedPicture DecodeReservation::finish(DecodedPicture result)
{
    if (result.image.isNull())
        return result;
    // An animation keeps its frames beside the first, as much as it claimed; a still picture
    // keeps just its pixels.
    const qint64 claimed = m_options.reservation->bytes() - m_options.inputBytes;
    const qint64 held = result.animation ? std::max(claimed, qint64(result.image.sizeInBytes()))
                                         : qint64(result.image.sizeInBytes());
    m_options.reservation->shrinkTo(held);
    // Whatever was not claimed (a decoder that did not ask) is taken now, as far as it fits.
    m_options.reservation->growTo(held);
    result.image = holdingReservation(std::move(result.image), m_options.reservation);
    return result;
}

namespace {

struct HeldPixels
{
    QImage image;
    std::shared_ptr<MemoryBudget::Reservation> reservation;
};

void releaseHeldPixels(void *held)
{
    delete static_cast<HeldPixels *>(held);
}

} // namespace

QImage holdingReservation(QImage image, std::shared_ptr<MemoryBudget::Reservation> reservation)
{
    if (image.isNull())
        return image;
    auto *held = new HeldPixels{std::move(image), std::move(reservation)};
    QImage &pixels = held->image;
    QImage holding(pixels.bits(), pixels.width(), pixels.height(), pixels.bytesPerLine(),
                   pixels.format(), releaseHeldPixels, held);
    holding.setColorSpace(pixels.colorSpace());
    return holding;
}

} // namespace lupora
