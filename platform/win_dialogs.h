// Part of the platform layer's API: dialog boxes built from in-memory templates,
// the dialog manager, message boxes and the open, save and print dialogs.
#pragma once

#include "win_types.h"
#include "win_user.h"
#include "win_menus.h"
#include "win_controls.h"

// Dialog styles.
#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
// Changes the layout of the template: a point size and a face name then follow the title, and code
// looking for the first item must step over them.
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L
#define DS_SETFOREGROUND 0x200L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_NOFAILCREATE 0x0010L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L

// The in-memory template: each header is followed by variable-length UTF-16
// arrays, so the structures are packed on 2 bytes as the format requires.
#pragma pack(push, 2)
struct DLGTEMPLATE {
  // DS_ bits in the low word, WS_ bits in the high word. The packing makes the header 18 bytes;
  // with 4-byte alignment it would be padded to 20 and what follows would be misread.
  DWORD style;
  DWORD dwExtendedStyle;
  // Number of items that follow. The block has no end marker, so this count alone stops the
  // reading.
  WORD cdit;
  // Position and size are in dialog units, a quarter of the base width and an eighth of the base
  // height. With an 8x16 base, 100 by 50 units make 200 by 100 pixels.
  short x;
  short y;
  short cx;
  short cy;
};
// Each item starts on a 4-byte boundary counted from the template: if the previous data ends at
// offset 46, the next item is at 48.
struct DLGITEMTEMPLATE {
  DWORD style;
  DWORD dwExtendedStyle;
  short x;
  short y;
  short cx;
  short cy;
  // Only 16 bits: an identifier of -1 is stored as 65535.
  WORD id;
};
#pragma pack(pop)
typedef DLGTEMPLATE* LPDLGTEMPLATEA;
typedef const DLGTEMPLATE* LPCDLGTEMPLATEA;
typedef LPCDLGTEMPLATEA LPCDLGTEMPLATE;

// The dialog class and the dialog's window longs.
#define WC_DIALOG (MAKEINTRESOURCEA(0x8002))
// Byte offsets in the window's extra memory, one LRESULT per slot: 0, 8 and 16 when it has 8
// bytes, for a total of 24. A dialog procedure that handles a message puts the message's result in
// the first slot, since its own return value only says whether it handled it.
#define DWLP_MSGRESULT 0
#define DWL_MSGRESULT 0
#define DWLP_DLGPROC ((LONG)sizeof(LRESULT))
#define DWLP_USER ((LONG)(2 * sizeof(LRESULT)))
// A program's own dialog class must reserve at least this much in cbWndExtra and keep its private
// data after it.
#define DLGWINDOWEXTRA ((int)(3 * sizeof(LRESULT)))

// Answers of WM_GETDLGCODE.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
// Same bit as DLGC_WANTALLKEYS, so the two answers can't be told apart.
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// Dialog messages.
#define WM_INITDIALOG 0x0110
#define WM_NEXTDLGCTL 0x0028
#define DM_GETDEFID (WM_USER + 0)
// These take the first two values after WM_USER, so a dialog's private messages must start higher.
#define DM_SETDEFID (WM_USER + 1)
// Goes in the high word of the DM_GETDEFID answer, with the identifier in the low word: a default
// button 1 gives 0x534B0001, which differs from the 0 of a dialog without one.
#define DC_HASDEFID 0x534B

// Button answers (also the results of MessageBoxA).
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA modele, HWND parent, DLGPROC procedure,
                                       LPARAM parametre);
// Modeless: returns without waiting for an answer. The program's own loop must offer messages to
// IsDialogMessageA, and the window ends with DestroyWindow, not EndDialog.
HWND WINAPI CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA modele, HWND parent, DLGPROC procedure,
                                       LPARAM parametre);
BOOL WINAPI EndDialog(HWND dialogue, INT_PTR resultat);
// A nonzero result means the message was dealt with; translating or dispatching it again would
// process it twice.
BOOL WINAPI IsDialogMessageA(HWND dialogue, LPMSG message);
LRESULT WINAPI DefDlgProcA(HWND dialogue, UINT message, WPARAM wparam, LPARAM lparam);
HWND WINAPI GetDlgItem(HWND dialogue, int identifiant);
BOOL WINAPI SetDlgItemTextA(HWND dialogue, int identifiant, LPCSTR texte);
UINT WINAPI GetDlgItemTextA(HWND dialogue, int identifiant, LPSTR texte, int taille);
BOOL WINAPI SetDlgItemInt(HWND dialogue, int identifiant, UINT valeur, BOOL signe);
// traduit tells a field that holds 0 from one that can't be read as a number, as both return 0.
UINT WINAPI GetDlgItemInt(HWND dialogue, int identifiant, BOOL* traduit, BOOL signe);
LRESULT WINAPI SendDlgItemMessageA(HWND dialogue, int identifiant, UINT message, WPARAM wparam, LPARAM lparam);
BOOL WINAPI CheckDlgButton(HWND dialogue, int identifiant, UINT etat);
UINT WINAPI IsDlgButtonChecked(HWND dialogue, int identifiant);
BOOL WINAPI CheckRadioButton(HWND dialogue, int premier, int dernier, int coche);
HWND WINAPI GetNextDlgTabItem(HWND dialogue, HWND controle, BOOL precedent);
HWND WINAPI GetNextDlgGroupItem(HWND dialogue, HWND controle, BOOL precedent);
BOOL WINAPI MapDialogRect(HWND dialogue, LPRECT rect);
// Horizontal unit in the low word, vertical in the high word: 8 by 16 gives 0x00100008.
LONG WINAPI GetDialogBaseUnits();

// Message boxes.
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
// Button sets are numbers, not bits: MB_YESNOCANCEL (3) is not a mix of 1 and 2. Mask first, then
// compare: 0x24 gives 4 here, MB_YESNO, and 0x20 with MB_ICONMASK, the question icon.
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONHAND 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONMASK 0x000000F0u
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFMASK 0x00000F00u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u

int WINAPI MessageBoxA(HWND proprietaire, LPCSTR texte, LPCSTR titre, UINT style);

// Open and save dialogs.
#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_SHOWHELP 0x00000010u
#define OFN_ENABLEHOOK 0x00000020u
#define OFN_ENABLETEMPLATE 0x00000040u
#define OFN_ENABLETEMPLATEHANDLE 0x00000080u
#define OFN_NOVALIDATE 0x00000100u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_EXTENSIONDIFFERENT 0x00000400u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_CREATEPROMPT 0x00002000u
#define OFN_SHAREAWARE 0x00004000u
#define OFN_NOREADONLYRETURN 0x00008000u
#define OFN_NOTESTFILECREATE 0x00010000u
#define OFN_NONETWORKBUTTON 0x00020000u
#define OFN_NOLONGNAMES 0x00040000u
#define OFN_EXPLORER 0x00080000u
#define OFN_NODEREFERENCELINKS 0x00100000u
#define OFN_LONGNAMES 0x00200000u
#define OFN_ENABLESIZING 0x00800000u

typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAMEA {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  // Pairs of strings, a description then its patterns, each ended by a null, with one more null
  // after the last pair.
  LPCSTR lpstrFilter;
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  // Counts the filter pairs from 1, not 0.
  DWORD nFilterIndex;
  // Read as the initial name and then overwritten with the choice, so it must start with a null
  // when there is no initial name. nMaxFile counts the final null.
  LPSTR lpstrFile;
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  // Offsets from the start of lpstrFile: for C:\dir\file.txt the name is at 7 and the extension,
  // past the dot, at 12.
  WORD nFileOffset;
  WORD nFileExtension;
  LPCSTR lpstrDefExt;
  LPARAM lCustData;
  LPOFNHOOKPROC lpfnHook;
  LPCSTR lpTemplateName;
  void* pvReserved;
  DWORD dwReserved;
  DWORD FlagsEx;
};
typedef OPENFILENAMEA OPENFILENAME;
typedef OPENFILENAMEA* LPOPENFILENAMEA;
typedef LPOPENFILENAMEA LPOPENFILENAME;

// What the hook receives with WM_NOTIFY.
#define CDN_FIRST (0U - 601U)
// The codes are unsigned and wrap below zero: CDN_FIRST is 4294966695 and CDN_FILEOK 4294966690.
// Compare them with an unsigned value.
#define CDN_INITDONE (CDN_FIRST - 0x0000)
#define CDN_SELCHANGE (CDN_FIRST - 0x0001)
#define CDN_FOLDERCHANGE (CDN_FIRST - 0x0002)
#define CDN_FILEOK (CDN_FIRST - 0x0005)
#define CDN_TYPECHANGE (CDN_FIRST - 0x0006)
// The NMHDR comes first so that the pointer received with WM_NOTIFY can be read as either type.
struct OFNOTIFYA {
  NMHDR hdr;
  LPOPENFILENAMEA lpOFN;
  LPSTR pszFile;
};

BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA ofn);
BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA ofn);
// Separates the two meanings of a FALSE from the dialogs: 0 when the user cancelled, an error code
// otherwise.
DWORD WINAPI CommDlgExtendedError();

// Errors of the common dialogs.
#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define CDERR_NOTEMPLATE 0x0003
#define CDERR_NOHINSTANCE 0x0004
#define CDERR_LOADSTRFAILURE 0x0005
#define CDERR_FINDRESFAILURE 0x0006
#define CDERR_LOADRESFAILURE 0x0007
#define CDERR_LOCKRESFAILURE 0x0008
#define CDERR_MEMALLOCFAILURE 0x0009
#define CDERR_MEMLOCKFAILURE 0x000A
#define CDERR_NOHOOK 0x000B
#define CDERR_REGISTERMSGFAIL 0x000C
#define PDERR_SETUPFAILURE 0x1001
#define PDERR_PARSEFAILURE 0x1002
#define PDERR_RETDEFFAILURE 0x1003
#define PDERR_LOADDRVFAILURE 0x1004
#define PDERR_GETDEVMODEFAIL 0x1005
#define PDERR_INITFAILURE 0x1006
#define PDERR_NODEVICES 0x1007
#define PDERR_NODEFAULTPRN 0x1008
#define PDERR_DNDMMISMATCH 0x1009
#define PDERR_CREATEICFAILURE 0x100A
#define PDERR_PRINTERNOTFOUND 0x100B
#define PDERR_DEFAULTDIFFERENT 0x100C
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

// Print dialog.
#define PD_ALLPAGES 0x00000000u
// PD_ALLPAGES is 0 and can't be tested as a bit: all pages means that neither this flag nor
// PD_PAGENUMS is set.
#define PD_SELECTION 0x00000001u
#define PD_PAGENUMS 0x00000002u
#define PD_NOSELECTION 0x00000004u
#define PD_NOPAGENUMS 0x00000008u
#define PD_COLLATE 0x00000010u
#define PD_PRINTTOFILE 0x00000020u
#define PD_PRINTSETUP 0x00000040u
#define PD_NOWARNING 0x00000080u
#define PD_RETURNDC 0x00000100u
#define PD_RETURNIC 0x00000200u
#define PD_RETURNDEFAULT 0x00000400u
#define PD_SHOWHELP 0x00000800u
#define PD_ENABLEPRINTHOOK 0x00001000u
#define PD_ENABLESETUPHOOK 0x00002000u
#define PD_USEDEVMODECOPIES 0x00040000u
#define PD_USEDEVMODECOPIESANDCOLLATE 0x00040000u
#define PD_DISABLEPRINTTOFILE 0x00080000u
#define PD_HIDEPRINTTOFILE 0x00100000u
#define PD_NONETWORKBUTTON 0x00200000u

typedef UINT_PTR(CALLBACK* LPPRINTHOOKPROC)(HWND, UINT, WPARAM, LPARAM);
typedef UINT_PTR(CALLBACK* LPSETUPHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

struct PRINTDLGA {
  DWORD lStructSize;
  HWND hwndOwner;
  HGLOBAL hDevMode;
  HGLOBAL hDevNames;
  // Filled when PD_RETURNDC or PD_RETURNIC is asked for; the caller then owns it and ends it with
  // DeleteDC.
  HDC hDC;
  DWORD Flags;
  WORD nFromPage;
  WORD nToPage;
  WORD nMinPage;
  WORD nMaxPage;
  WORD nCopies;
  HINSTANCE hInstance;
  LPARAM lCustData;
  LPPRINTHOOKPROC lpfnPrintHook;
  LPSETUPHOOKPROC lpfnSetupHook;
  LPCSTR lpPrintTemplateName;
  LPCSTR lpSetupTemplateName;
  HGLOBAL hPrintTemplate;
  HGLOBAL hSetupTemplate;
};
typedef PRINTDLGA PRINTDLG;
typedef PRINTDLGA* LPPRINTDLGA;
typedef LPPRINTDLGA LPPRINTDLG;

BOOL WINAPI PrintDlgA(LPPRINTDLGA pd);
