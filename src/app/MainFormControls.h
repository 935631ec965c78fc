// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QListView;
class QMainWindow;
class QPushButton;
class QSplitter;
class QToolButton;
class QWidget;

namespace lupora {

class ColorPanel;
class TFlickerlessPaintBox;
class TNewScrollBox;
class TStatusBar;
class ToggleSpeedButton;
class WindowTimer;

// The main window's controls, named as in the design and laid out as it draws them: the tool
// bar, the history column beside the magnified view, and the status bar. It makes them and
// nothing more; the window connects them.
struct MainFormControls
{
    void setupUi(QMainWindow &window, int historyColumnWidth);

    QWidget *Panel1 = nullptr;
    ToggleSpeedButton *btnOpenFile = nullptr;
    ToggleSpeedButton *btnPasteImage = nullptr;
    ToggleSpeedButton *btnDesktop = nullptr;
    ColorPanel *pCurrentColor = nullptr;
    QToolButton *btnPin = nullptr;
    QToolButton *btnUnPin = nullptr;
    QLabel *lblZoomPercent = nullptr;
    QLabel *lblHistoryItemIndex = nullptr;
    QPushButton *btnInc = nullptr;
    QPushButton *btnDec = nullptr;
    QSplitter *Splitter1 = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *Label1 = nullptr;
    QListView *lbHistory = nullptr;
    TNewScrollBox *ScrollBox1 = nullptr;
    TFlickerlessPaintBox *PaintBox1 = nullptr;
    TStatusBar *StatusBar1 = nullptr;
    WindowTimer *Timer1 = nullptr;

    // Keeps the pins at the tool bar's top right corner as it is resized.
    void keepPinsAtTopRight();
};

} // namespace lupora
