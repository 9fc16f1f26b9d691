// Part of the platform layer's API: window classes, windows, messages and the
// message loop, painting, mouse and keyboard, timers, cursors and metrics.
#pragma once

#include "win_types.h"

// Window styles.
#define WS_OVERLAPPED 0x00000000L
// A positive value in a 64-bit long, but negative once stored in a 32-bit LONG such as
// CREATESTRUCTA's style. Mask with this bit instead of comparing whole values across the two
// types.
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
// Two bits, WS_BORDER | WS_DLGFRAME, so a window has a caption only if (style & WS_CAPTION) ==
// WS_CAPTION; a plain nonzero test also accepts a window with just a border.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
// The same bit as WS_GROUP, and WS_MAXIMIZEBOX is the same as WS_TABSTOP. Child controls read them
// as group and tab stop, framed top-level windows as caption buttons.
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
// Adds up to 0x00CF0000. WS_OVERLAPPED is zero, so an overlapped window is recognised by the
// absence of WS_POPUP and WS_CHILD.
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_MDICHILD 0x00000040L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTEXTHELP 0x00000400L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_STATICEDGE 0x00020000L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_OVERLAPPEDWINDOW (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)

// Class styles.
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

// The smallest int, used as a marker in the position and size arguments of CreateWindowExA; it
// must be replaced before any arithmetic on coordinates.
#define CW_USEDEFAULT ((int)0x80000000)

// Window longs (pointer-sized, so that a window procedure survives the trip).
#define GWL_WNDPROC (-4)
// Negative indices name system slots; zero and above are byte offsets into the extra bytes
// reserved by cbWndExtra. The GWL_ and GWLP_ names are the same numbers, so either works with both
// families of calls.
#define GWL_HINSTANCE (-6)
#define GWL_HWNDPARENT (-8)
#define GWL_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_USERDATA (-21)
#define GWLP_WNDPROC GWL_WNDPROC
#define GWLP_HINSTANCE GWL_HINSTANCE
#define GWLP_HWNDPARENT GWL_HWNDPARENT
#define GWLP_ID GWL_ID
#define GWLP_USERDATA GWL_USERDATA
#define GCL_HBRBACKGROUND (-10)
#define GCL_HCURSOR (-12)
#define GCL_HICON (-14)
#define GCL_STYLE (-26)
#define GCLP_HBRBACKGROUND GCL_HBRBACKGROUND
#define GCLP_HCURSOR GCL_HCURSOR
#define GCLP_HICON GCL_HICON

// ShowWindow commands.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

// SetWindowPos.
#define HWND_TOP ((HWND)0)
// A marker for the "apres" argument of SetWindowPos, like its neighbours, and not a window; it
// must not be dereferenced or passed as a real handle. HWND_TOP is the null handle.
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)
#define HWND_MESSAGE ((HWND)-3)
// The SWP_NO... bits make SetWindowPos ignore the matching arguments. To change only the position,
// pass SWP_NOSIZE | SWP_NOZORDER, which is 0x0005; the sizes given are then unused.
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
// Has the frame recomputed after a style change made through SetWindowLongPtrA. Combined with
// SWP_NOMOVE, SWP_NOSIZE and SWP_NOZORDER it is 0x0027 and changes nothing else.
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400

// GetWindow.
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

// Messages.
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
// Ends the loop: GetMessageA returns 0 when it takes this message. It belongs to the queue and not
// to a window, so window procedures do not receive it.
#define WM_QUIT 0x0012
// A nonzero answer says the background is done; zero leaves fErase set in the PAINTSTRUCT, so that
// the WM_PAINT handler knows it must erase.
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
// A bit in the LPARAM of the two end-session messages; test it with a mask, since other bits may
// accompany it.
#define ENDSESSION_LOGOFF 0x80000000
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_SETCURSOR 0x0020
#define WM_COPYDATA 0x004A
#define WM_MOUSEACTIVATE 0x0021
#define WM_GETMINMAXINFO 0x0024
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NOTIFY 0x004E
#define WM_CONTEXTMENU 0x007B
#define WM_STYLECHANGED 0x007D
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
// The same number as WM_KEYDOWN. With WM_KEYLAST it bounds the range to pass as "premier" and
// "dernier" when only keyboard messages are wanted.
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
// Keys pressed with Alt held arrive as the WM_SYSKEY messages. A handler that swallows them
// without calling DefWindowProcA disables menu access by keyboard.
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_KEYLAST 0x0109
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_ENTERIDLE 0x0121
// With WM_MOUSELAST it bounds the mouse messages, 0x0200 to 0x020A, the wheel included.
// WM_MOUSEWHEEL differs from the others in that its coordinates are relative to the screen.
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_MOUSELAST 0x020A
#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_CAPTURECHANGED 0x0215
#define WM_MOVING 0x0216
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
// From here to 0x7FFF the numbers belong to each window class, so the same value may mean
// different things to two classes. Messages for the whole program start at WM_APP.
#define WM_USER 0x0400
#define WM_APP 0x8000

// WM_SIZE types.
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZE_MAXSHOW 3
#define SIZE_MAXHIDE 4

// WM_ACTIVATE states.
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// WM_SYSCOMMAND commands, also the items of the system menu.
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120

// Hit-test codes (WM_SETCURSOR).
#define HTERROR (-2)
// Negative, so a hit-test code taken from a packed word must be read as signed: LOWORD alone would
// give 0xFFFF for this one.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2

// Mouse-key flags of mouse messages.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// PeekMessage.
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

// Scroll-bar codes of WM_HSCROLL and WM_VSCROLL.
#define SB_LINEUP 0
// Horizontal and vertical names share their numbers; only the message, WM_HSCROLL or WM_VSCROLL,
// tells the direction.
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
// The thumb position comes in the high word of the WPARAM, for SB_THUMBTRACK too, and is therefore
// limited to 16 bits.
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8

// Virtual-key codes.
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
// The Alt key, not the context-menu key.
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
// The digits are consecutive, so key - VK_NUMPAD0 is the value typed: 0x67 gives 7. They differ
// from the digits of the main row, whose codes are the ASCII characters '0' to '9'.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
// Function keys are consecutive: Fn is VK_F1 + n - 1, so F12 is 0x70 + 11 = 0x7B.
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
// The left and right codes serve GetKeyState and GetAsyncKeyState; key messages carry the neutral
// VK_SHIFT, VK_CONTROL and VK_MENU.
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5

// System metrics.
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXFIXEDFRAME SM_CXDLGFRAME
#define SM_CYFIXEDFRAME SM_CYDLGFRAME
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_MOUSEPRESENT 19
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_SWAPBUTTON 23
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXSIZEFRAME SM_CXFRAME
#define SM_CYSIZEFRAME SM_CYFRAME
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CYSMCAPTION 51
#define SM_CXMAXTRACK 59
#define SM_CYMAXTRACK 60
#define SM_CXMAXIMIZED 61
#define SM_CYMAXIMIZED 62
#define SM_CXVIRTUALSCREEN 78
#define SM_CYVIRTUALSCREEN 79
#define SM_CMONITORS 80

// For SystemParametersInfoA, whose "valeur" must then point to a RECT that receives the screen
// area left free by docked bars.
#define SPI_GETWORKAREA 0x0030

// Standard cursors.
#define IDC_ARROW MAKEINTRESOURCEA(32512)
// The number is also that of IDI_HAND; cursors and icons reuse the same values, and the loading
// function, LoadCursorA or LoadIconA, decides which is meant.
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_UPARROW MAKEINTRESOURCEA(32516)
#define IDC_SIZENWSE MAKEINTRESOURCEA(32642)
#define IDC_SIZENESW MAKEINTRESOURCEA(32643)
#define IDC_SIZEWE MAKEINTRESOURCEA(32644)
#define IDC_SIZENS MAKEINTRESOURCEA(32645)
#define IDC_SIZEALL MAKEINTRESOURCEA(32646)
#define IDC_NO MAKEINTRESOURCEA(32648)
#define IDC_HAND MAKEINTRESOURCEA(32649)
#define IDC_APPSTARTING MAKEINTRESOURCEA(32650)
#define IDC_HELP MAKEINTRESOURCEA(32651)

// MessageBeep takes the MB_ICON values of the message-box part.

struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  // Extra bytes for the class as a whole, shared by its windows, whereas cbWndExtra reserves bytes
  // for each window. Both must be zero when unused, so clear the structure before filling it.
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
};
typedef WNDCLASSA* LPWNDCLASSA;

// WNDCLASSA with a size in front and a small icon at the end. Set cbSize to sizeof(WNDCLASSEXA)
// before calling RegisterClassExA.
struct WNDCLASSEXA {
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
  HICON hIconSm;
};
typedef WNDCLASSEXA* LPWNDCLASSEXA;

// What the LPARAM of WM_NCCREATE and WM_CREATE points to. Size and position are stored in the
// reverse order of CreateWindowExA's arguments, cy before cx and y before x, so use the names and
// not the order.
struct CREATESTRUCTA {
  // The last argument of CreateWindowExA, by which a window procedure can receive its object
  // pointer and keep it under GWL_USERDATA.
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
};
typedef CREATESTRUCTA* LPCREATESTRUCTA;

// WM_COPYDATA's LParam: bytes handed to another program's window, valid
// only while the message is being sent.
struct COPYDATASTRUCT {
  ULONG_PTR dwData;
  // Counts bytes, including a string's terminator if the sender wants it carried over; the
  // receiver should not assume one.
  DWORD cbData;
  LPVOID lpData;
};
typedef COPYDATASTRUCT* PCOPYDATASTRUCT;

// Filled by BeginPaint and handed unchanged to the matching EndPaint; rcPaint is the part to
// redraw, in client coordinates.
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

// Window classes.
ATOM WINAPI RegisterClassA(const WNDCLASSA* classe);
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* classe);
BOOL WINAPI UnregisterClassA(LPCSTR nom, HINSTANCE instance);
BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR nom, LPWNDCLASSA classe);
int WINAPI GetClassNameA(HWND fenetre, LPSTR nom, int taille);
ULONG_PTR WINAPI GetClassLongPtrA(HWND fenetre, int index);
ULONG_PTR WINAPI SetClassLongPtrA(HWND fenetre, int index, LONG_PTR valeur);
// Plain aliases of the pointer-sized calls, so brush, icon and cursor handles are not cut to 32
// bits under the shorter names.
#define GetClassLongA GetClassLongPtrA
#define SetClassLongA SetClassLongPtrA

// Windows.
HWND WINAPI CreateWindowExA(DWORD style_etendu, LPCSTR classe, LPCSTR titre, DWORD style, int x, int y, int largeur,
                            int hauteur, HWND parent, HMENU menu, HINSTANCE instance, LPVOID parametre);
// Supplies an extended style of 0 and is a macro, so it cannot be called with a namespace prefix
// or have its address taken.
#define CreateWindowA(classe, titre, style, x, y, l, h, parent, menu, instance, parametre) \
  CreateWindowExA(0, classe, titre, style, x, y, l, h, parent, menu, instance, parametre)
// Sends WM_DESTROY to the window before its children go, and WM_NCDESTROY last; memory tied to the
// window is best freed on that last message.
BOOL WINAPI DestroyWindow(HWND fenetre);
BOOL WINAPI IsWindow(HWND fenetre);
BOOL WINAPI IsWindowVisible(HWND fenetre);
BOOL WINAPI IsChild(HWND parent, HWND fenetre);
HWND WINAPI GetParent(HWND fenetre);
HWND WINAPI GetWindow(HWND fenetre, UINT relation);
HWND WINAPI GetDesktopWindow();
int WINAPI GetDlgCtrlID(HWND fenetre);
// Pointer-sized on every index, so that GWL_WNDPROC keeps a whole pointer.
LONG_PTR WINAPI GetWindowLongPtrA(HWND fenetre, int index);
LONG_PTR WINAPI SetWindowLongPtrA(HWND fenetre, int index, LONG_PTR valeur);
LONG_PTR WINAPI GetWindowLongA(HWND fenetre, int index);
// Returns the former value. Zero is ambiguous, since it can be either that value or a failure.
LONG_PTR WINAPI SetWindowLongA(HWND fenetre, int index, LONG_PTR valeur);
// Used when subclassing: pass the procedure that SetWindowLongPtrA returned for GWL_WNDPROC, so
// that messages the new procedure leaves alone reach the old one.
LRESULT WINAPI CallWindowProcA(WNDPROC procedure, HWND fenetre, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT WINAPI DefWindowProcA(HWND fenetre, UINT message, WPARAM wparam, LPARAM lparam);
BOOL WINAPI ShowWindow(HWND fenetre, int commande);
BOOL WINAPI IsIconic(HWND fenetre);
BOOL WINAPI IsZoomed(HWND fenetre);
BOOL WINAPI MoveWindow(HWND fenetre, int x, int y, int largeur, int hauteur, BOOL redessiner);
BOOL WINAPI SetWindowPos(HWND fenetre, HWND apres, int x, int y, int largeur, int hauteur, UINT drapeaux);
BOOL WINAPI GetWindowRect(HWND fenetre, LPRECT rect);
BOOL WINAPI GetClientRect(HWND fenetre, LPRECT rect);
BOOL WINAPI ScreenToClient(HWND fenetre, LPPOINT point);
BOOL WINAPI ClientToScreen(HWND fenetre, LPPOINT point);
// A RECT may be converted as two points with "nombre" at 2, since its four LONGs lie in memory
// like two POINTs. A null window stands for the screen.
int WINAPI MapWindowPoints(HWND de, HWND vers, LPPOINT points, UINT nombre);
BOOL WINAPI SetWindowTextA(HWND fenetre, LPCSTR texte);
// The size includes the terminating zero, so a buffer needs GetWindowTextLengthA plus one.
int WINAPI GetWindowTextA(HWND fenetre, LPSTR texte, int taille);
int WINAPI GetWindowTextLengthA(HWND fenetre);
BOOL WINAPI EnableWindow(HWND fenetre, BOOL activer);
BOOL WINAPI IsWindowEnabled(HWND fenetre);
HWND WINAPI SetFocus(HWND fenetre);
HWND WINAPI GetFocus();
HWND WINAPI GetActiveWindow();
HWND WINAPI SetActiveWindow(HWND fenetre);
HWND WINAPI GetForegroundWindow();
BOOL WINAPI SetForegroundWindow(HWND fenetre);
BOOL WINAPI BringWindowToTop(HWND fenetre);
HWND WINAPI FindWindowA(LPCSTR classe, LPCSTR titre);
HWND WINAPI FindWindowExA(HWND parent, HWND apres, LPCSTR classe, LPCSTR titre);

// Messages and the loop.
LRESULT WINAPI SendMessageA(HWND fenetre, UINT message, WPARAM wparam, LPARAM lparam);
// Returns before the message is handled, unlike SendMessageA, so a pointer in its parameters must
// not refer to the caller's local variables.
BOOL WINAPI PostMessageA(HWND fenetre, UINT message, WPARAM wparam, LPARAM lparam);
// Returns -1 on error besides 0 for WM_QUIT, so loop while the result is above zero; a bare truth
// test would dispatch an unfilled message.
BOOL WINAPI GetMessageA(LPMSG message, HWND fenetre, UINT premier, UINT dernier);
// Does not wait; false means the queue had nothing suitable. WM_QUIT comes back as an ordinary
// message with a true result, so the caller has to check for it.
BOOL WINAPI PeekMessageA(LPMSG message, HWND fenetre, UINT premier, UINT dernier, UINT retrait);
BOOL WINAPI WaitMessage();
// Posts WM_CHAR for key presses and leaves the message itself unchanged; without this call before
// DispatchMessageA, windows get keys but no characters.
BOOL WINAPI TranslateMessage(const MSG* message);
LRESULT WINAPI DispatchMessageA(const MSG* message);
void WINAPI PostQuitMessage(int code);
// Packs signed screen coordinates; unpack them with GET_X_LPARAM and GET_Y_LPARAM, as LOWORD loses
// the sign on a screen left of the main one.
DWORD WINAPI GetMessagePos();
LONG WINAPI GetMessageTime();
#define SendMessage SendMessageA
#define PostMessage PostMessageA

// Painting.
BOOL WINAPI InvalidateRect(HWND fenetre, const RECT* rect, BOOL effacer);
BOOL WINAPI InvalidateRgn(HWND fenetre, HRGN region, BOOL effacer);
HWND WINAPI WindowFromDC(HDC dc);
BOOL WINAPI ValidateRect(HWND fenetre, const RECT* rect);
BOOL WINAPI GetUpdateRect(HWND fenetre, LPRECT rect, BOOL effacer);
// Sends WM_PAINT at once, ahead of queued messages, and only if some area is invalid.
BOOL WINAPI UpdateWindow(HWND fenetre);
// Belongs in WM_PAINT only and marks the area as valid; a handler that skips it, and ValidateRect
// too, is sent WM_PAINT again and again. Each call needs its EndPaint.
HDC WINAPI BeginPaint(HWND fenetre, LPPAINTSTRUCT peinture);
BOOL WINAPI EndPaint(HWND fenetre, const PAINTSTRUCT* peinture);
HDC WINAPI GetDC(HWND fenetre);
// Pairs with GetDC; a context from BeginPaint goes back through EndPaint instead.
int WINAPI ReleaseDC(HWND fenetre, HDC dc);
BOOL WINAPI ScrollWindow(HWND fenetre, int dx, int dy, const RECT* defile, const RECT* coupe);

// Mouse, keyboard and cursors.
HWND WINAPI SetCapture(HWND fenetre);
BOOL WINAPI ReleaseCapture();
HWND WINAPI GetCapture();
BOOL WINAPI GetCursorPos(LPPOINT point);
BOOL WINAPI SetCursorPos(int x, int y);
HCURSOR WINAPI SetCursor(HCURSOR curseur);
HCURSOR WINAPI GetCursor();
HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR nom);
// Moves a counter up or down and returns it; the cursor shows while it is zero or more, so each
// hide needs one matching show.
int WINAPI ShowCursor(BOOL montrer);
// The high bit means pressed, which makes the SHORT negative; the low bit is the toggle state of
// keys such as VK_CAPITAL. It follows the messages already taken from the queue, whereas
// GetAsyncKeyState reads the present state.
SHORT WINAPI GetKeyState(int touche);
SHORT WINAPI GetAsyncKeyState(int touche);

// Timers and the rest.
UINT_PTR WINAPI SetTimer(HWND fenetre, UINT_PTR identifiant, UINT delai, TIMERPROC procedure);
// A WM_TIMER already in the queue may still arrive afterwards, so the handler must tolerate a late
// one.
BOOL WINAPI KillTimer(HWND fenetre, UINT_PTR identifiant);
BOOL WINAPI MessageBeep(UINT son);
int WINAPI GetSystemMetrics(int index);
BOOL WINAPI SystemParametersInfoA(UINT action, UINT parametre, LPVOID valeur, UINT mise_a_jour);

// Rectangles.
BOOL WINAPI SetRect(LPRECT rect, int gauche, int haut, int droite, int bas);
BOOL WINAPI SetRectEmpty(LPRECT rect);
BOOL WINAPI CopyRect(LPRECT destination, const RECT* source);
BOOL WINAPI IsRectEmpty(const RECT* rect);
// Left and top count as inside, right and bottom do not: for 10 to 20, x = 10 is in and x = 20 is
// out.
BOOL WINAPI PtInRect(const RECT* rect, POINT point);
BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy);
// Moves every side, so the width changes by twice dx: 10 to 20 with dx = 2 becomes 8 to 22.
// Negative values shrink.
BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy);
// Returns zero and empties the destination when the two do not overlap; rectangles that merely
// share an edge do not.
BOOL WINAPI IntersectRect(LPRECT destination, const RECT* a, const RECT* b);
// An empty source is ignored, so a union can be accumulated starting from SetRectEmpty.
BOOL WINAPI UnionRect(LPRECT destination, const RECT* a, const RECT* b);
BOOL WINAPI EqualRect(const RECT* a, const RECT* b);

// Not of Windows: what the layer left for its event loop to free (windows
// and timers destroyed, deleted once the loop comes back) is freed now. A
// program calls it as it shuts down, before it compares its heap.
void Liberer_reliquats_de_la_couche();
