// CTooltipManager: makes and deletes the tooltip controls of the window classes, by tooltip type, and
// names the message by which windows learn that their tooltips must be made again.
#pragma once

#include "platform/Types.h"

class CToolTipCtrl;
class CWnd;

// The tooltip types; a window's tooltip messages carry a set of them.
constexpr UINT AFX_TOOLTIP_TYPE_EDIT = 0x0020;

// Sent to windows with the tooltip types (WPARAM) whose tooltips they must make again.
TQ6_PLATFORM_API extern const UINT AFX_WM_UPDATETOOLTIPS;

class TQ6_PLATFORM_API CTooltipManager {
public:
    // Makes a tooltip control of the type for the parent, whose window must exist, into tooltip;
    // FALSE, and tooltip unchanged, when tooltip is not null or the control cannot be created. Every
    // type makes the same control here, since nothing is drawn.
    static BOOL CreateToolTip(CToolTipCtrl*& tooltip, CWnd* parent, UINT type);
    // Destroys the control and its window and sets tooltip to null; nothing for null.
    static void DeleteToolTip(CToolTipCtrl*& tooltip);
};
