// Part of the platform layer's API: menu bars, pop-up menus, the system menu
// and accelerator tables. The programs build their menus item by item in code.
#pragma once

#include "win_types.h"
#include "win_user.h"

// Item flags of AppendMenuA, InsertMenuA, ModifyMenuA and the answers of GetMenuState.
#define MF_INSERT 0x00000000u
#define MF_CHANGE 0x00000080u
#define MF_APPEND 0x00000100u
#define MF_DELETE 0x00000200u
#define MF_REMOVE 0x00001000u
#define MF_BYCOMMAND 0x00000000u
// Selects how a position or element argument is read: a zero-based index with this bit, a command
// identifier without it. MF_BYCOMMAND is zero and cannot be tested with a mask, so test this bit
// instead.
#define MF_BYPOSITION 0x00000400u
#define MF_SEPARATOR 0x00000800u
#define MF_ENABLED 0x00000000u
#define MF_GRAYED 0x00000001u
#define MF_DISABLED 0x00000002u
#define MF_UNCHECKED 0x00000000u
#define MF_CHECKED 0x00000008u
#define MF_USECHECKBITMAPS 0x00000200u
#define MF_STRING 0x00000000u
#define MF_BITMAP 0x00000004u
// Shares its bit with MF_APPEND, as MF_HILITE does with MF_CHANGE, MF_USECHECKBITMAPS with
// MF_DELETE and MF_DEFAULT with MF_REMOVE, so a bit has a meaning only together with the call that
// takes it.
#define MF_OWNERDRAW 0x00000100u
#define MF_POPUP 0x00000010u
#define MF_MENUBARBREAK 0x00000020u
#define MF_MENUBREAK 0x00000040u
#define MF_UNHILITE 0x00000000u
#define MF_HILITE 0x00000080u
#define MF_DEFAULT 0x00001000u
#define MF_SYSMENU 0x00002000u
#define MF_HELP 0x00004000u
#define MF_RIGHTJUSTIFY 0x00004000u
#define MF_MOUSESELECT 0x00008000u

// TrackPopupMenu.
#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_LEFTALIGN 0x0000u
#define TPM_CENTERALIGN 0x0004u
#define TPM_RIGHTALIGN 0x0008u
#define TPM_TOPALIGN 0x0000u
#define TPM_VCENTERALIGN 0x0010u
#define TPM_BOTTOMALIGN 0x0020u
#define TPM_NONOTIFY 0x0080u
// Makes the BOOL result of TrackPopupMenu carry the chosen command, 0 for no choice, so compare it
// with identifiers and not with TRUE.
#define TPM_RETURNCMD 0x0100u

// The items of GetSystemMenu are the SC_ commands of WM_SYSCOMMAND.

HMENU WINAPI CreateMenu();
HMENU WINAPI CreatePopupMenu();
BOOL WINAPI DestroyMenu(HMENU menu);
BOOL WINAPI IsMenu(HMENU menu);
// The identifier is pointer-sized because with MF_POPUP it holds the submenu's HMENU, which a UINT
// would cut.
BOOL WINAPI AppendMenuA(HMENU menu, UINT drapeaux, UINT_PTR identifiant, LPCSTR texte);
BOOL WINAPI InsertMenuA(HMENU menu, UINT position, UINT drapeaux, UINT_PTR identifiant, LPCSTR texte);
BOOL WINAPI ModifyMenuA(HMENU menu, UINT position, UINT drapeaux, UINT_PTR identifiant, LPCSTR texte);
BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT drapeaux);
// Detaches a submenu without destroying it, unlike DeleteMenu, so the caller still has to reuse or
// destroy that handle.
BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT drapeaux);
BOOL WINAPI EnableMenuItem(HMENU menu, UINT element, UINT drapeaux);
DWORD WINAPI CheckMenuItem(HMENU menu, UINT element, UINT drapeaux);
UINT WINAPI GetMenuState(HMENU menu, UINT element, UINT drapeaux);
HMENU WINAPI GetSubMenu(HMENU menu, int position);
int WINAPI GetMenuItemCount(HMENU menu);
UINT WINAPI GetMenuItemID(HMENU menu, int position);
int WINAPI GetMenuStringA(HMENU menu, UINT element, LPSTR texte, int taille, UINT drapeaux);

// Menus on windows.
BOOL WINAPI SetMenu(HWND fenetre, HMENU menu);
HMENU WINAPI GetMenu(HWND fenetre);
BOOL WINAPI DrawMenuBar(HWND fenetre);
HMENU WINAPI GetSystemMenu(HWND fenetre, BOOL retablir);
BOOL WINAPI TrackPopupMenu(HMENU menu, UINT drapeaux, int x, int y, int reserve, HWND proprietaire, const RECT* exclu);

// Accelerators.
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// With FVIRTKEY in fVirt, key is a VK_ code, otherwise a character code. Ctrl+Shift with a virtual
// key is 0x01 | 0x08 | 0x04 = 0x0D.
struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};
typedef ACCEL* LPACCEL;

HACCEL WINAPI CreateAcceleratorTableA(LPACCEL entrees, int nombre);
BOOL WINAPI DestroyAcceleratorTable(HACCEL table);
// A null entrees asks for the number of entries, so that the caller can size its array.
int WINAPI CopyAcceleratorTableA(HACCEL table, LPACCEL entrees, int nombre);
// Goes before TranslateMessage and DispatchMessageA in the loop; a nonzero result means the key
// was consumed and must not be dispatched as well.
int WINAPI TranslateAcceleratorA(HWND fenetre, HACCEL table, LPMSG message);
