#pragma once

#include <QString>
#include <initializer_list>

class QToolBar;

// A toolbar of captioned picture buttons; windows tell the buttons apart by their caption.
struct ToolButtonEntry {
    const char* caption;
    const char* key; // kept as the action's data
    const char* tip;
    const char* icon;
};

void AddToolButtons(QToolBar* toolbar, std::initializer_list<ToolButtonEntry> buttons);
