// Part of the platform layer's API: GDI drawing, fonts, regions, printing and
// metafiles over Qt. Everything the system's drawing code calls is declared here.
#pragma once

#include "win_types.h"

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

// System colours (GetSysColor, and (HBRUSH)(COLOR_x + 1) as a brush).
#define COLOR_SCROLLBAR 0
// The + 1 in the brush form keeps COLOR_SCROLLBAR, which is 0, from looking like a null brush;
// COLOR_WINDOW becomes 6.
#define COLOR_BACKGROUND 1
#define COLOR_DESKTOP COLOR_BACKGROUND
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DHIGHLIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24

// Pens and brushes.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_STYLE_MASK 0x0000000F
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL

struct LOGPEN {
  UINT lopnStyle;
  // Only x is the width; y is not used.
  POINT lopnWidth;
  COLORREF lopnColor;
};
struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;
};

// Fonts.
#define LF_FACESIZE 32
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
// The family fills the high four bits and the pitch the low two, so both fit in lfPitchAndFamily:
// VARIABLE_PITCH with FF_SWISS gives 0x22.
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

struct LOGFONTA {
  // The sign chooses what is measured: negative for the height of the characters, positive for the
  // whole cell with its internal leading, 0 for a default. For 12 points at 96 dots per inch, 12 *
  // 96 / 72 gives -16.
  LONG lfHeight;
  LONG lfWidth;
  // In tenths of a degree, counterclockwise: 900 makes the text run upwards.
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  // The final null is included, so a name has at most 31 characters.
  CHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONTA LOGFONT;
typedef LOGFONTA* LPLOGFONTA;

struct TEXTMETRICA {
  // Equals tmAscent + tmDescent. External leading is outside it, so the step from one line to the
  // next is tmHeight + tmExternalLeading.
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  // The lowest bit reads the opposite way from FIXED_PITCH in LOGFONTA: here it is set for a
  // variable-pitch font.
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
typedef TEXTMETRICA TEXTMETRIC;
typedef TEXTMETRICA* LPTEXTMETRICA;

// Bitmaps.
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  // Rows are padded to an even number of bytes: 20 pixels at 1 bit each need 3 bytes and take 4.
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

// Drawing modes.
#define R2_BLACK 1
// Each code less 1 is a truth table over pen and destination, where bit 2 * pen + destination
// holds the result. R2_XORPEN is 7, so 6, or 0110: set when just one of the two is set.
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16
#define TRANSPARENT 1
#define OPAQUE 2
// The values repeat those of TRANSPARENT and OPAQUE, so a fill mode given to SetBkMode by mistake
// is not detectable from its number.
#define ALTERNATE 1
#define WINDING 2
#define MM_TEXT 1
#define MM_ANISOTROPIC 8
#define CLR_INVALID 0xFFFFFFFF
#define GDI_ERROR 0xFFFFFFFFu
// Differs from the null that SelectObject also uses for failure: this one concerns the selection
// of a region.
#define HGDI_ERROR ((HGDIOBJ)(LONG_PTR)-1)

// Raster operations of BitBlt, StretchBlt and PatBlt.
#define SRCCOPY 0x00CC0020u
// Bits 16 to 23 hold the truth table, found by applying the operation to 0xF0 for the pattern,
// 0xCC for the source and 0xAA for the destination. SRCPAINT is 0xCC | 0xAA, or 0xEE; PATINVERT is
// 0xF0 ^ 0xAA, or 0x5A.
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define NOTSRCERASE 0x001100A6u
#define MERGECOPY 0x00C000CAu
#define MERGEPAINT 0x00BB0226u
#define PATCOPY 0x00F00021u
// Depends on the source despite its name, so it doesn't suit PatBlt, which has none.
#define PATPAINT 0x00FB0A09u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

// Text.
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
// Contains the bit of TA_RIGHT, as TA_BASELINE contains that of TA_BOTTOM. Mask with the larger
// value and compare; testing the bit for TA_RIGHT would also accept centred text.
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
// Takes effect only together with DT_SINGLELINE.
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
// Measures instead of drawing: the rectangle is adjusted to the text and nothing appears.
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800

// Device capabilities.
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
// HORZSIZE and VERTSIZE are in millimetres, HORZRES and VERTRES in pixels.
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define RASTERCAPS 38
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
// Drawing starts at the printable area, not at the paper's edge. On paper 2480 wide with an offset
// of 50, the centre is at 1240 - 50 = 1190.
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define DT_PLOTTER 0
// An answer for TECHNOLOGY, unrelated to the DrawTextA flags that share the DT_ prefix and some
// values.
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define DT_METAFILE 5

// Regions.
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
// Uses the first source alone; the second is ignored.
#define RGN_COPY 5

// Printing.
struct DOCINFOA {
  int cbSize;
  LPCSTR lpszDocName;
  LPCSTR lpszOutput;
  LPCSTR lpszDatatype;
  DWORD fwType;
};
typedef DOCINFOA DOCINFO;

// Enhanced metafiles.
struct RECTL {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
struct SIZEL {
  LONG cx;
  LONG cy;
};
struct ENHMETAHEADER {
  DWORD iType;
  DWORD nSize;
  // Bounds are in device units, while rclFrame is in hundredths of a millimetre: a picture 10 cm
  // wide has a frame 10000 wide.
  RECTL rclBounds;
  RECTL rclFrame;
  DWORD dSignature;
  DWORD nVersion;
  DWORD nBytes;
  DWORD nRecords;
  WORD nHandles;
  WORD sReserved;
  DWORD nDescription;
  // In bytes from the start of the header; nDescription counts UTF-16 characters, not bytes.
  DWORD offDescription;
  DWORD nPalEntries;
  SIZEL szlDevice;
  SIZEL szlMillimeters;
};
#define EMR_HEADER 1
#define EMR_EOF 14
#define ENHMETA_SIGNATURE 0x464D4520u

// Device contexts.
HDC WINAPI CreateCompatibleDC(HDC dc);
BOOL WINAPI DeleteDC(HDC dc);
int WINAPI SaveDC(HDC dc);
// A positive etat is a number returned by SaveDC; a negative one counts back, -1 being the latest
// save. States saved after the restored one are dropped too.
BOOL WINAPI RestoreDC(HDC dc, int etat);
int WINAPI GetDeviceCaps(HDC dc, int index);
int WINAPI SetMapMode(HDC dc, int mode);
int WINAPI GetMapMode(HDC dc);

// Objects.
HGDIOBJ WINAPI GetStockObject(int index);
HPEN WINAPI CreatePen(int style, int largeur, COLORREF couleur);
HPEN WINAPI CreatePenIndirect(const LOGPEN* plume);
HBRUSH WINAPI CreateSolidBrush(COLORREF couleur);
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* pinceau);
HFONT WINAPI CreateFontA(int hauteur, int largeur, int escapement, int orientation, int graisse, DWORD italique,
                         DWORD souligne, DWORD barre, DWORD jeu, DWORD precision, DWORD precision_coupe, DWORD qualite,
                         DWORD famille, LPCSTR nom);
HFONT WINAPI CreateFontIndirectA(const LOGFONTA* fonte);
HBITMAP WINAPI CreateBitmap(int largeur, int hauteur, UINT plans, UINT bits_par_pixel, const void* bits);
// Pass the DC of a window or screen for colour: a new memory DC holds a monochrome bitmap, and a
// bitmap compatible with it is monochrome as well.
HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int largeur, int hauteur);
// Returns the object it replaces. Keep it and select it again before deleting the new one, which
// must not be deleted while still selected.
HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ objet);
HGDIOBJ WINAPI GetCurrentObject(HDC dc, UINT type);
BOOL WINAPI DeleteObject(HGDIOBJ objet);
// With a null buffer it returns the size needed, which matters for objects of variable size.
int WINAPI GetObjectA(HGDIOBJ objet, int taille, LPVOID tampon);
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_MEMDC 10
#define OBJ_ENHMETADC 12
DWORD WINAPI GetObjectType(HGDIOBJ objet);
DWORD WINAPI GetSysColor(int index);
HBRUSH WINAPI GetSysColorBrush(int index);

// Regions and clipping.
HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2);
HRGN WINAPI CreateRectRgnIndirect(const RECT* rect);
// The destination must be an existing region, since its content is replaced and no handle is
// created. It may be one of the sources.
int WINAPI CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode);
BOOL WINAPI SetRectRgn(HRGN region, int x1, int y1, int x2, int y2);
int WINAPI GetRgnBox(HRGN region, LPRECT rect);
BOOL WINAPI PtInRegion(HRGN region, int x, int y);
// Works on a copy, so the caller still owns the region and must delete it. A null region removes
// the clipping.
int WINAPI SelectClipRgn(HDC dc, HRGN region);
int WINAPI IntersectClipRect(HDC dc, int gauche, int haut, int droite, int bas);
int WINAPI GetClipBox(HDC dc, LPRECT rect);

// Attributes.
int WINAPI SetROP2(HDC dc, int mode);
int WINAPI GetROP2(HDC dc);
int WINAPI SetBkMode(HDC dc, int mode);
int WINAPI GetBkMode(HDC dc);
COLORREF WINAPI SetBkColor(HDC dc, COLORREF couleur);
COLORREF WINAPI GetBkColor(HDC dc);
COLORREF WINAPI SetTextColor(HDC dc, COLORREF couleur);
COLORREF WINAPI GetTextColor(HDC dc);
UINT WINAPI SetTextAlign(HDC dc, UINT alignement);
UINT WINAPI GetTextAlign(HDC dc);
int WINAPI SetPolyFillMode(HDC dc, int mode);
int WINAPI GetPolyFillMode(HDC dc);

// Drawing.
BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT ancien);
// The end point itself is not drawn, but becomes the current position; joined segments thus don't
// draw their common point twice.
BOOL WINAPI LineTo(HDC dc, int x, int y);
BOOL WINAPI GetCurrentPositionEx(HDC dc, LPPOINT position);
BOOL WINAPI Polyline(HDC dc, const POINT* points, int nombre);
// Lines of nombres[k] points each, one after the other in points; the
// current position is left alone.
BOOL WINAPI PolyPolyline(HDC dc, const POINT* points, const DWORD* nombres, DWORD lignes);
BOOL WINAPI Polygon(HDC dc, const POINT* points, int nombre);
// The right and bottom edges are excluded: 0, 0, 10, 10 covers pixels 0 to 9 each way.
BOOL WINAPI Rectangle(HDC dc, int gauche, int haut, int droite, int bas);
BOOL WINAPI Ellipse(HDC dc, int gauche, int haut, int droite, int bas);
int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH pinceau);
int WINAPI FrameRect(HDC dc, const RECT* rect, HBRUSH pinceau);
BOOL WINAPI InvertRect(HDC dc, const RECT* rect);
COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF couleur);
// CLR_INVALID means that the point is outside the clipping area, so compare with it before using
// the result as a colour.
COLORREF WINAPI GetPixel(HDC dc, int x, int y);
BOOL WINAPI BitBlt(HDC destination, int x, int y, int largeur, int hauteur, HDC source, int xs, int ys, DWORD rop);
BOOL WINAPI StretchBlt(HDC destination, int x, int y, int largeur, int hauteur, HDC source, int xs, int ys,
                       int largeur_source, int hauteur_source, DWORD rop);
BOOL WINAPI PatBlt(HDC dc, int x, int y, int largeur, int hauteur, DWORD rop);

// Text.
BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR texte, int longueur);
// avances, when given, holds the distance from each character's origin to the next, and needs one
// entry per character of longueur.
BOOL WINAPI ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR texte, UINT longueur,
                        const INT* avances);
// A longueur of -1 means that the text ends at its null.
int WINAPI DrawTextA(HDC dc, LPCSTR texte, int longueur, LPRECT rect, UINT format);
BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR texte, int longueur, LPSIZE taille);
BOOL WINAPI GetTextMetricsA(HDC dc, LPTEXTMETRICA mesures);

// Printing: the printer DC itself comes from PrintDlgA.
int WINAPI StartDocA(HDC dc, const DOCINFOA* document);
// Goes between StartDocA and EndDoc, each page being closed by EndPage before the next begins.
int WINAPI StartPage(HDC dc);
int WINAPI EndPage(HDC dc);
int WINAPI EndDoc(HDC dc);
int WINAPI AbortDoc(HDC dc);

// Enhanced metafiles.
HDC WINAPI CreateEnhMetaFileA(HDC reference, LPCSTR fichier, const RECT* cadre, LPCSTR description);
// Ends the recording DC, which must not be used afterwards, and returns a metafile that the caller
// releases with DeleteEnhMetaFile.
HENHMETAFILE WINAPI CloseEnhMetaFile(HDC dc);
BOOL WINAPI DeleteEnhMetaFile(HENHMETAFILE metafichier);
HENHMETAFILE WINAPI GetEnhMetaFileA(LPCSTR fichier);
HENHMETAFILE WINAPI SetEnhMetaFileBits(UINT taille, const BYTE* octets);
// Call it first with a null buffer to learn the size, then again with a buffer of that size.
UINT WINAPI GetEnhMetaFileBits(HENHMETAFILE metafichier, UINT taille, LPBYTE tampon);
UINT WINAPI GetEnhMetaFileHeader(HENHMETAFILE metafichier, UINT taille, ENHMETAHEADER* entete);
BOOL WINAPI PlayEnhMetaFile(HDC dc, HENHMETAFILE metafichier, const RECT* rect);

// Windows metafiles.
UINT WINAPI GetWinMetaFileBits(HENHMETAFILE metafichier, UINT taille, LPBYTE tampon, INT mode, HDC reference);
HMETAFILE WINAPI SetMetaFileBitsEx(UINT taille, const BYTE* octets);
// With a null file name the copy stays in memory.
HMETAFILE WINAPI CopyMetaFileA(HMETAFILE metafichier, LPCSTR fichier);
UINT WINAPI GetMetaFileBitsEx(HMETAFILE metafichier, UINT taille, LPVOID tampon);
BOOL WINAPI DeleteMetaFile(HMETAFILE metafichier);
