// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureFormat.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

TEST(PictureFormat, Placeholder) { EXPECT_EQ(formatFromPath("a.png"), PictureFormat::Png); }

} // namespace
} // namespace lupora
