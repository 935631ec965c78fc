// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OneShotGrab.h"

#include "platform/fake/FakeDesktop.h"
#include "platform/fake/NullDesktop.h"
#include "support/GrabAnswer.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

class OneShotGrabTest : public ::testing::Test
{
protected:
    OneShotGrabTest() { testing::ensureApplication(); }
};

// A caller connects after the grab is made, so even a known answer must wait for the event loop;
// it comes once, and the grab then goes.
TEST_F(OneShotGrabTest, AKnownAnswerComesOnceFromTheEventLoop)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    OneShotGrab *grab = OneShotGrab::answered(picture, nullptr);
    int heardAtOnce = 0;
    grab->whenAnswered(grab, [&heardAtOnce](const QImage &, const QString &) { ++heardAtOnce; });
    EXPECT_EQ(heardAtOnce, 0);

    const testing::GrabAnswer answer = testing::waitForAnswer(grab);
    EXPECT_EQ(answer.answers, 1);
    EXPECT_EQ(answer.picture, picture);
    EXPECT_TRUE(answer.problem.isEmpty());
    EXPECT_TRUE(answer.letGo);
}

TEST_F(OneShotGrabTest, ARefusalCarriesItsReasonAndNoPicture)
{
    const testing::GrabAnswer answer =
        testing::waitForAnswer(OneShotGrab::refused(QStringLiteral("No."), nullptr));
    EXPECT_EQ(answer.answers, 1);
    EXPECT_TRUE(answer.picture.isNull());
    EXPECT_EQ(answer.problem, QStringLiteral("No."));
    EXPECT_TRUE(answer.letGo);
}

// A desktop that reads at once gives the screen as it was when the grab was asked for, even when
// it changes before the answer is heard.
TEST_F(OneShotGrabTest, ADesktopReadsTheAreaWhenAsked)
{
    FakeDesktop desktop(FakeDesktop::testPattern(QSize(64, 48)), QPoint(-10, 0));
    const QRect area(-12, 40, 6, 10); // past the left and bottom edges: black there
    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    for (int y = 0; y < 8; ++y)
        for (int x = 2; x < 6; ++x)
            expected.setPixel(x, y, desktop.desktop().pixel(x - 2, y + 40));

    OneShotGrab *grab = desktop.grabOnce(area, nullptr);
    desktop.desktop().fill(Qt::white);
    EXPECT_EQ(testing::waitForAnswer(grab).picture, expected);
}

// The parent owns a grab that has not answered yet: it goes with the parent, silently.
TEST_F(OneShotGrabTest, AGrabGoesWithItsParent)
{
    NullDesktop desktop;
    int heard = 0;
    {
        QObject parent;
        desktop.grabOnce(QRect(0, 0, 2, 2), &parent)
            ->whenAnswered(&parent, [&heard](const QImage &, const QString &) { ++heard; });
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, 0);
}

} // namespace
} // namespace lupora
