#pragma once

#include <cstdint>

// Notification codes, styles and flags that dialogs and controls exchange, under the values the
// modules were written against.
namespace plat
{

// Command notifications (sent with the control id).
inline constexpr uint32_t BN_CLICKED = 0; // also a menu command
inline constexpr uint32_t EN_CHANGE = 0x0300;
inline constexpr uint32_t CBN_SELCHANGE = 1;
inline constexpr uint32_t CBN_SETFOCUS = 3;
inline constexpr uint32_t CBN_KILLFOCUS = 4;
inline constexpr uint32_t CBN_EDITCHANGE = 5;
inline constexpr uint32_t CBN_DROPDOWN = 7;
inline constexpr uint32_t CBN_CLOSEUP = 8;
inline constexpr uint32_t CBN_SELENDOK = 9;
inline constexpr uint32_t CBN_SELENDCANCEL = 10;

// Common control notifications: negative codes, kept as unsigned.
inline constexpr uint32_t NM_CLICK = static_cast<uint32_t>(-2);
inline constexpr uint32_t NM_DBLCLK = static_cast<uint32_t>(-3);
inline constexpr uint32_t NM_RCLICK = static_cast<uint32_t>(-5);
inline constexpr uint32_t NM_SETFOCUS = static_cast<uint32_t>(-7);
inline constexpr uint32_t NM_KILLFOCUS = static_cast<uint32_t>(-8);
inline constexpr uint32_t NM_CUSTOMDRAW = static_cast<uint32_t>(-12);
inline constexpr uint32_t LVN_ITEMCHANGED = static_cast<uint32_t>(-101);
inline constexpr uint32_t LVN_BEGINDRAG = static_cast<uint32_t>(-109);
inline constexpr uint32_t LVN_BEGINSCROLL = static_cast<uint32_t>(-180);
inline constexpr uint32_t LVN_ENDSCROLL = static_cast<uint32_t>(-181);
inline constexpr uint32_t TCN_SELCHANGE = static_cast<uint32_t>(-551);
inline constexpr uint32_t TCN_SELCHANGING = static_cast<uint32_t>(-552);
inline constexpr uint32_t UDN_DELTAPOS = static_cast<uint32_t>(-722);

// Custom draw stages and answers.
inline constexpr uint32_t CDDS_PREPAINT = 0x00000001;
inline constexpr uint32_t CDDS_ITEM = 0x00010000;
inline constexpr uint32_t CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
inline constexpr uint32_t CDDS_SUBITEM = 0x00020000;
inline constexpr intptr_t CDRF_DODEFAULT = 0x00;
inline constexpr intptr_t CDRF_NEWFONT = 0x02;
inline constexpr intptr_t CDRF_NOTIFYITEMDRAW = 0x20;
inline constexpr intptr_t CDRF_NOTIFYSUBITEMDRAW = 0x20;
inline constexpr uint32_t CDIS_SELECTED = 0x0001;
inline constexpr uint32_t CDIS_FOCUS = 0x0010;

// List-view item states, styles and extended styles.
inline constexpr uint32_t LVIS_FOCUSED = 0x0001;
inline constexpr uint32_t LVIS_SELECTED = 0x0002;
inline constexpr uint32_t LVIF_STATE = 0x0008;
inline constexpr uint32_t LVS_REPORT = 0x0001;
inline constexpr uint32_t LVS_SINGLESEL = 0x0004;
inline constexpr uint32_t LVS_SHOWSELALWAYS = 0x0008;
inline constexpr uint32_t LVS_NOCOLUMNHEADER = 0x4000;
inline constexpr uint32_t LVS_EX_GRIDLINES = 0x0001;
inline constexpr uint32_t LVS_EX_FULLROWSELECT = 0x0020;
inline constexpr uint32_t LVS_EX_ONECLICKACTIVATE = 0x0040;
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;
inline constexpr int LVIR_BOUNDS = 0;
inline constexpr int LVIR_LABEL = 2;

// Window, button, edit, combo and static styles.
inline constexpr uint32_t WS_GROUP = 0x00020000;
inline constexpr uint32_t WS_DISABLED = 0x08000000;
inline constexpr uint32_t ES_RIGHT = 0x0002;
inline constexpr uint32_t ES_NUMBER = 0x2000;
inline constexpr uint32_t CBS_DROPDOWN = 0x0002;
inline constexpr uint32_t CBS_DROPDOWNLIST = 0x0003;
inline constexpr uint32_t SS_RIGHT = 0x0002;
inline constexpr uint32_t SS_BLACKFRAME = 0x0007;
inline constexpr uint32_t SS_SUNKEN = 0x1000;
inline constexpr uint32_t PBS_SMOOTH = 0x01;

// Button check states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

// Answers of list and combo operations.
inline constexpr int CB_ERR = -1;
inline constexpr int LB_ERR = -1;

// Vertical scroll codes and scroll bar.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_VERT = 1;

// Sizing edges.
inline constexpr int WMSZ_LEFT = 1;
inline constexpr int WMSZ_RIGHT = 2;
inline constexpr int WMSZ_TOP = 3;
inline constexpr int WMSZ_BOTTOM = 6;

// Pop-up menu flag: answer the picked command instead of sending it.
inline constexpr uint32_t TPM_RETURNCMD = 0x0100;

} // namespace plat
