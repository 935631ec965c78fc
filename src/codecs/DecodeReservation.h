// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

namespace lupora {

// One decode's share of the memory budget (DecodeOptions::budget), from its start to the picture
// it gives: the options it hands the decoder take from the budget (DecodeOptions::claim) and
// bound the libraries by what the budget has left; finish() gives back all but what the picture
// holds, which the picture keeps until its last copy goes.
class DecodeReservation
{
public:
    explicit DecodeReservation(const DecodeOptions &options);

    // Takes the bytes of the decode's input (a file read whole) first; false when they do not
    // fit, the decode then refused.
    bool holdInput(qint64 bytes);

    const DecodeOptions &options() const { return m_options; }

    // `result`, its picture now holding its share of the budget.
    DecodedPicture finish(DecodedPicture result);

private:
    DecodeOptions m_options;
};

// `image` holding `reservation` until its pixels go (the last copy of it, or of a copy that
// shares its pixels): the same pixels, not copied.
QImage holdingReservation(QImage image, std::shared_ptr<MemoryBudget::Reservation> reservation);

} // namespace lupora
