// Base types, handles and macros of the Windows-style API that the system is
// written against. Every part of the platform layer and every caller shares them.
#pragma once

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define APIENTRY

// An int, so a result can hold more than TRUE and FALSE; test against zero rather than comparing
// with TRUE.
typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
// Fixed at 32 bits, as are LONG and ULONG, because a plain long has 64 bits on 64-bit Linux and
// would change structure layouts.
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef int INT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef wchar_t WCHAR;
typedef float FLOAT;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
typedef int* LPINT;
typedef LONG* LPLONG;
typedef WORD* LPWORD;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
// Wide strings are 16-bit units, not WCHAR: wchar_t has 32 bits on Linux, so L"" literals and
// WCHAR arrays do not fit here.
typedef uint16_t* LPWSTR;
typedef const uint16_t* LPCWSTR;

// Pointer-sized, as on 64-bit Windows: they carry pointers.
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef ULONG_PTR DWORD_PTR;
typedef ULONG_PTR SIZE_T;

typedef WORD ATOM;
typedef DWORD COLORREF;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef MAX_PATH
#define MAX_PATH 260
#endif

// Opaque handles. GDI objects convert implicitly to HGDIOBJ, as the system's
// SelectObject and DeleteObject calls expect.
typedef void* HANDLE;
typedef void* HGDIOBJ;
typedef void* HGLOBAL;
typedef void* HLOCAL;
// Gives each handle its own pointer type, so passing an HPEN where an HWND is expected fails to
// compile, while either still converts to void*. The way back from void* needs a cast.
#define KELM_HANDLE(nom) \
  struct nom##__ {       \
    int inutilise;       \
  };                     \
  typedef nom##__* nom
KELM_HANDLE(HWND);
KELM_HANDLE(HINSTANCE);
KELM_HANDLE(HMENU);
KELM_HANDLE(HDC);
KELM_HANDLE(HPEN);
KELM_HANDLE(HBRUSH);
KELM_HANDLE(HFONT);
KELM_HANDLE(HBITMAP);
KELM_HANDLE(HRGN);
KELM_HANDLE(HICON);
KELM_HANDLE(HACCEL);
KELM_HANDLE(HENHMETAFILE);
KELM_HANDLE(HMETAFILE);
KELM_HANDLE(HKEY);
KELM_HANDLE(HPALETTE);
#undef KELM_HANDLE
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);
// Takes no arguments as declared; cast it to the real signature before calling.
typedef INT_PTR(WINAPI* FARPROC)();

struct POINT {
  LONG x;
  LONG y;
};
typedef POINT* LPPOINT;
struct POINTS {
  SHORT x;
  SHORT y;
};
struct SIZE {
  LONG cx;
  LONG cy;
};
typedef SIZE* LPSIZE;
// Right and bottom lie just outside the area, so the width is right - left: 10 to 20 covers 10
// pixels.
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
typedef MSG* LPMSG;

#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
#define MAKEWORD(a, b) ((WORD)(((BYTE)(((DWORD_PTR)(a)) & 0xff)) | ((WORD)((BYTE)(((DWORD_PTR)(b)) & 0xff))) << 8))
// The high word is widened to DWORD before the shift so that no bit is lost: MAKELONG(0x5678,
// 0x1234) is 0x12345678.
#define MAKELONG(a, b) \
  ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
// The DWORD step keeps the upper 32 bits zero; a high word of 0x8000 would otherwise sign-extend
// from LONG.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// Signed coordinates packed in an LPARAM (mouse messages).
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
// The cast to short restores the sign: a high word of 0xFFF6 gives -10, as happens left of or
// above the origin.
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

// Red is the lowest byte: RGB(255, 128, 0) is 0x000080FF.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) (LOBYTE(c))
#define GetGValue(c) (LOBYTE(((WORD)(c)) >> 8))
#define GetBValue(c) (LOBYTE((c) >> 16))

#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
// True for numbers packed by MAKEINTRESOURCEA and also for null; such a value must not be read as
// a string.
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)
