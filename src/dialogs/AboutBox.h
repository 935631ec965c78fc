// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QStringList>

class QLabel;

namespace lupora {

// Where the About window's parts stand for a number of link lines at a spacing, in pixels of
// its client area. The designed window has room for one line at a spacing of 20; it grows by
// what more lines need, never shrinks, and what follows its bottom edge moves down with it.
struct AboutBoxLayout
{
    int clientHeight = 0;
    QList<int> linkTops; // one per link line, in order
    int separatorTop = 0;
    int hotLinkTop = 0;
    int okButtonTop = 0;
};

inline constexpr int kAboutBoxWidth = 345;
inline constexpr int kAboutBoxHeight = 164;

AboutBoxLayout aboutBoxLayout(int linkCount, int spacing);

// The About window: the program's icon, product name, version and legal notice, then one line
// per link (an address; a click opens it, the mouse over it turns it purple), and a hot link to
// the makers' site. Shown modally by ShowAboutBox() and destroyed after.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    TAboutBox(QStringList links, int spacing, const QIcon &icon, QWidget *parent = nullptr);

    static QColor linkColor() { return {0x00, 0x00, 0xFF}; }
    static QColor hoverColor() { return {0x80, 0x00, 0x80}; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate(const QIcon &icon);
    void FormShow();
    void LinkLabelClick(int tag);
    void OpenLink(const QString &address);

    QStringList FLinks;
    int FLinkSpacing = 0;
    QLabel *IconPaintBox = nullptr;
    QLabel *ProductNameLabel = nullptr;
    QLabel *VersionLabel = nullptr;
    QLabel *CompanyLabel = nullptr;
    QLabel *HotLink = nullptr;
    QList<QLabel *> m_linkLabels; // made at the first showing
};

// Opens a new About window with these link lines, modally, and destroys it when it closes.
void ShowAboutBox(QWidget *parent, const QStringList &links, int spacing, const QIcon &icon);

} // namespace lupora
