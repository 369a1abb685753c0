/*
 * Pins the toolbar in place, shows 32-pixel icons with captions underneath and blocks its context
 * menu. It then adds one action per entry, in order, each carrying its key as data and its tip as
 * tooltip.
 */
#include "lists/ToolButtons.h"

#include <QAction>
#include <QIcon>
#include <QToolBar>

void AddToolButtons(QToolBar* toolbar, std::initializer_list<ToolButtonEntry> buttons) {
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(32, 32));
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const ToolButtonEntry& b : buttons) {
        QAction* action =
            toolbar->addAction(QIcon(QString::fromLatin1(b.icon)), QString::fromLatin1(b.caption));
        action->setData(QString::fromLatin1(b.key));
        action->setToolTip(QString::fromLatin1(b.tip));
    }
}
