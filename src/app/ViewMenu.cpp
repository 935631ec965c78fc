// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ViewMenu.h"

#include "window/ActionTable.h"

#include <QAction>
#include <QMenu>

namespace lupora {

namespace {

// The radio group of the simulation's items (the window modes are group 1).
constexpr int kColorVisions = 2;

// Links the menu items, the window state and the two overlays. Choosing an item or typing the grid
// key changes only the state; showState() then carries the state over to the overlays and greys
// items. It looks up actions by name, so create() has to have added the rows first. exported()
// takes the simulation from the overlay, not from the state, and so gives the vision that
// showState() last set. The table of visions below serves both the radio items and the status
// note.
struct VisionItem
{
    const char *name;
    const char *caption;
    ColorVision vision;
};

constexpr VisionItem kVisionItems[] = {
    {"NormalVision1", "None", ColorVision::None},
    {"Protanopia1", "Protanopia", ColorVision::Protanopia},
    {"Deuteranopia1", "Deuteranopia", ColorVision::Deuteranopia},
    {"Tritanopia1", "Tritanopia", ColorVision::Tritanopia},
    {"Achromatopsia1", "Achromatopsia", ColorVision::Achromatopsia},
};

} // namespace

ViewMenu::ViewMenu(WindowState &state, ViewOverlays &overlays) : m_state(state)
{
    overlays.add(m_vision, OverlayLayer::Colors);
    overlays.add(m_grid);
}

std::vector<ActionRow> ViewMenu::rows()
{
    // The lambdas below capture this reference rather than the ViewMenu, so what the rows need to
    // outlive them is the WindowState.
    WindowState &state = m_state;
    auto flipGrid = [&state] { state.pixelGridShown = !state.pixelGridShown; };
    std::vector<ActionRow> rows{
        menuItem("PixelGrid1", QStringLiteral("Pixel Grid"), flipGrid,
                 [&state] { return state.pixelGridShown; }),
        // Like its greyed item, the key does nothing where the grid would not show.
        typedKey(
            "PixelGrid", 'G',
            [&state, flipGrid] {
                // Tested when the key is pressed, with the same appliesAt() that greys the menu
                // item in showState().
                if (!PixelGridOverlay::appliesAt(state.zoomPercent))
                    return false;
                flipGrid();
                return true;
            },
            ShortcutCard::PixelInspector),
        menuItem(
            "UseColorProfiles1", QStringLiteral("Use colour profiles"),
            [&state] { state.useColorProfiles = !state.useColorProfiles; },
            [&state] { return state.useColorProfiles; }),
        menuItem(
            "ApplyOrientation1", QStringLiteral("Apply orientation"),
            [&state] { state.applyOrientation = !state.applyOrientation; },
            [&state] { return state.applyOrientation; }),
        menuItem(
            "SaveAsSimulated1", QStringLiteral("Save as Simulated"),
            [&state] { state.saveAsSimulated = !state.saveAsSimulated; },
            [&state] { return state.saveAsSimulated; }),
    };
    // Each pass copies its vision into both lambdas, so every item sets and compares its own
    // value. The shared group number makes them radio items of one choice.
    for (const VisionItem &item : kVisionItems) {
        rows.push_back(shortcutItem(
            item.name, QString::fromLatin1(item.caption), {}, ShortcutCard::None,
            [&state, vision = item.vision] { state.colorVision = vision; },
            [&state, vision = item.vision] { return state.colorVision == vision; }, kColorVisions));
    }
    return rows;
}

QMenu *ViewMenu::create(ActionTable &table)
{
    // The order matters: the rows come first because the menus name them, and the submenu is made
    // before "View1", which lists it.
    table.add(rows());
    table.makeMenu("SimulateColorVision1", QStringLiteral("Simulate Color Vision"),
                   {"NormalVision1", "Protanopia1", "Deuteranopia1", "Tritanopia1",
                    "Achromatopsia1", "-", "SaveAsSimulated1"});
    return table.makeMenu(
        "View1", QStringLiteral("&View"),
        {"PixelGrid1", "-", "SimulateColorVision1", "-", "UseColorProfiles1", "ApplyOrientation1"});
}

bool ViewMenu::showState(ActionTable &table)
{
    table.action("PixelGrid1")->setEnabled(PixelGridOverlay::appliesAt(m_state.zoomPercent));
    // Greying leaves saveAsSimulated as it was, so the user's choice applies again once a vision
    // is picked.
    table.action("SaveAsSimulated1")->setEnabled(m_state.colorVision != ColorVision::None);
    // Compared before the setters run, as afterwards both sides would agree. With the overlay at
    // None and the state at Protanopia this gives true, and the next call with the same state
    // gives false.
    const bool changed = m_grid.isShown() != m_state.pixelGridShown ||
                         m_vision.simulation().vision() != m_state.colorVision;
    m_grid.setShown(m_state.pixelGridShown);
    m_vision.setVision(m_state.colorVision);
    return changed;
}

QString ViewMenu::statusNote() const
{
    // None has a row in the table as well, so it is ruled out here and falls through to the empty
    // string. Deuteranopia gives " - Simulating deuteranopia".
    for (const VisionItem &item : kVisionItems) {
        if (item.vision == m_state.colorVision && item.vision != ColorVision::None)
            return QStringLiteral(" - Simulating ") + QString::fromLatin1(item.caption).toLower();
    }
    return {};
}

ViewSnapshot ViewMenu::exported(ViewSnapshot snapshot) const
{
    if (!m_state.saveAsSimulated || !m_vision.simulation().changesColors())
        return snapshot;
    const VisionSimulation &simulation = m_vision.simulation();
    return snapshot.recolored([&simulation](QImage &picture) {
        // simulate() is handed 32-bit pixels only: an 8-bit or 24-bit picture is converted first,
        // while one already 32 bits deep keeps its format.
        if (picture.depth() != 32)
            picture = picture.convertToFormat(QImage::Format_RGB32);
        simulation.simulate(picture, picture.rect());
    });
}

} // namespace lupora
