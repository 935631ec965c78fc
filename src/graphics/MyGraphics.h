// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The graphics helpers in one include: rectangles and integer helpers, working bitmaps, the
// nearest-pixel stretch and the screen captures built on it, colour math and the gradient fill.
#include "graphics/Bitmap.h"
#include "graphics/CaptureScreenRect.h"
#include "graphics/ColorMath.h"
#include "graphics/Gradient.h"
#include "graphics/IntHelpers.h"
#include "graphics/LiveFrameGrabber.h"
#include "graphics/NearestStretcher.h"
#include "graphics/Rect.h"
