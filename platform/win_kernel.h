// Kernel and system services of the Windows-style API: errors, ini files, file
// names and folder scans, modules with their message and resource catalogues,
// program launch, help, memory, time, version, registry and code pages.
#pragma once

#include "win_types.h"

typedef UINT* PUINT;

// ---------------------------------------------------------------- errors
#define ERROR_SUCCESS 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_TOO_MANY_OPEN_FILES 4L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_BAD_FORMAT 11L
#define ERROR_INVALID_DATA 13L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_WRITE_FAULT 29L
#define ERROR_READ_FAULT 30L
#define ERROR_HANDLE_EOF 38L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_DISK_FULL 112L
#define ERROR_CALL_NOT_IMPLEMENTED 120L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_BAD_PATHNAME 161L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L

DWORD WINAPI GetLastError();
void WINAPI SetLastError(DWORD code);

// ---------------------------------------------------------------- ini files
// Section and key names without regard to ASCII case; the first match wins;
// values are trimmed (and unquoted); a missing file or key gives the default.
DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR cle, LPCSTR defaut, LPSTR tampon, DWORD taille,
                                      LPCSTR fichier);
UINT WINAPI GetPrivateProfileIntA(LPCSTR section, LPCSTR cle, INT defaut, LPCSTR fichier);
// Creates the file, section or key as needed and keeps every other line. A null
// key deletes the section, a null value deletes the key.
BOOL WINAPI WritePrivateProfileStringA(LPCSTR section, LPCSTR cle, LPCSTR valeur, LPCSTR fichier);

// ---------------------------------------------------------------- files
// Every name goes through the layer's path module: '\' and '/' both separate,
// drive letters map to Linux folders, and existing names are found without
// regard to ASCII case (see platform/kernel/chemins.h).
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define INVALID_FILE_SIZE ((DWORD)0xFFFFFFFF)
#define INVALID_SET_FILE_POINTER ((DWORD)-1)

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002
#define FILE_SHARE_DELETE 0x00000004
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2

#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_COPY_ALLOWED 0x00000002

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};
typedef FILETIME* LPFILETIME;

union LARGE_INTEGER {
  struct {
    DWORD LowPart;
    LONG HighPart;
  } u;
  int64_t QuadPart;
};
typedef LARGE_INTEGER* PLARGE_INTEGER;
union ULARGE_INTEGER {
  struct {
    DWORD LowPart;
    DWORD HighPart;
  } u;
  uint64_t QuadPart;
};
typedef ULARGE_INTEGER* PULARGE_INTEGER;

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  CHAR cFileName[MAX_PATH];
  CHAR cAlternateFileName[14];
};
typedef WIN32_FIND_DATAA* LPWIN32_FIND_DATAA;

// The pattern matches without regard to case; "*.*" also matches names
// without a dot. "." and ".." are listed when the pattern matches them.
HANDLE WINAPI FindFirstFileA(LPCSTR motif, LPWIN32_FIND_DATAA donnees);
BOOL WINAPI FindNextFileA(HANDLE recherche, LPWIN32_FIND_DATAA donnees);
BOOL WINAPI FindClose(HANDLE recherche);

BOOL WINAPI DeleteFileA(LPCSTR nom);
BOOL WINAPI MoveFileA(LPCSTR ancien, LPCSTR nouveau);
BOOL WINAPI MoveFileExA(LPCSTR ancien, LPCSTR nouveau, DWORD options);
BOOL WINAPI CopyFileA(LPCSTR source, LPCSTR destination, BOOL echouer_si_existe);
BOOL WINAPI CreateDirectoryA(LPCSTR nom, LPSECURITY_ATTRIBUTES securite);
BOOL WINAPI RemoveDirectoryA(LPCSTR nom);
DWORD WINAPI GetFileAttributesA(LPCSTR nom);
DWORD WINAPI GetCurrentDirectoryA(DWORD taille, LPSTR tampon);
BOOL WINAPI SetCurrentDirectoryA(LPCSTR nom);
// The folder for scratch files of no installation, with a trailing '/'.
DWORD WINAPI GetTempPathA(DWORD taille, LPSTR tampon);
// Free space of the file system that holds the folder (statvfs).
BOOL WINAPI GetDiskFreeSpaceExA(LPCSTR dossier, PULARGE_INTEGER libre_pour_appelant, PULARGE_INTEGER total,
                                PULARGE_INTEGER libre_total);

// CREATE_NEW is exclusive and never follows a symbolic link: scratch files are
// created that way, after deleting any leftover.
HANDLE WINAPI CreateFileA(LPCSTR nom, DWORD acces, DWORD partage, LPSECURITY_ATTRIBUTES securite, DWORD creation,
                          DWORD attributs, HANDLE modele);
BOOL WINAPI ReadFile(HANDLE fichier, LPVOID tampon, DWORD a_lire, LPDWORD lus, LPVOID recouvrement);
BOOL WINAPI WriteFile(HANDLE fichier, LPCVOID tampon, DWORD a_ecrire, LPDWORD ecrits, LPVOID recouvrement);
DWORD WINAPI SetFilePointer(HANDLE fichier, LONG distance, LONG* distance_haute, DWORD origine);
BOOL WINAPI SetFilePointerEx(HANDLE fichier, LARGE_INTEGER distance, PLARGE_INTEGER nouvelle, DWORD origine);
DWORD WINAPI GetFileSize(HANDLE fichier, LPDWORD taille_haute);
BOOL WINAPI GetFileSizeEx(HANDLE fichier, PLARGE_INTEGER taille);
BOOL WINAPI SetEndOfFile(HANDLE fichier);
BOOL WINAPI FlushFileBuffers(HANDLE fichier);
BOOL WINAPI CloseHandle(HANDLE objet);

// ---------------------------------------------------------------- modules
// The program itself, its message libraries ("messkelm6.dll", "messang6.dll")
// and resource library ("reskelm6.dll"). A library is a catalogue file of the
// same stem in the program folder (messages/, resources/ or the folder
// itself): data only, nothing is ever loaded as code.
DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR tampon, DWORD taille);
HMODULE WINAPI GetModuleHandleA(LPCSTR nom);
HMODULE WINAPI LoadLibraryA(LPCSTR nom);
BOOL WINAPI FreeLibrary(HMODULE module);
FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR nom);
// The text of number id, cut to the buffer; 0 when the module has none.
int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR tampon, int taille);

#define IDI_APPLICATION MAKEINTRESOURCEA(32512)
#define IDI_HAND MAKEINTRESOURCEA(32513)
#define IDI_QUESTION MAKEINTRESOURCEA(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEA(32515)
#define IDI_ASTERISK MAKEINTRESOURCEA(32516)
#define IDI_WINLOGO MAKEINTRESOURCEA(32517)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

// Named icons and bitmaps of the resource catalogue (the program's own module
// holds the same resources). A standard icon (IDI_*) is the program icon.
HICON WINAPI LoadIconA(HINSTANCE module, LPCSTR nom);
HBITMAP WINAPI LoadBitmapA(HINSTANCE module, LPCSTR nom);

// ---------------------------------------------------------------- processes
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31

// Starts "program arguments file" with an argument vector, never a shell: the
// longest tail of the line that names an existing file (or starts like a
// path) is one argument, passed whole. A program that cannot be found gives
// the file to xdg-open. Above 31 on success.
UINT WINAPI WinExecA(LPCSTR ligne_de_commande, UINT affichage);
// "open" on a file or an address, through xdg-open. Above 32 on success.
HINSTANCE WINAPI ShellExecuteA(HWND fenetre, LPCSTR verbe, LPCSTR fichier, LPCSTR parametres, LPCSTR dossier,
                               INT affichage);

// ---------------------------------------------------------------- help
#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_CONTENTS 0x0003
#define HELP_HELPONHELP 0x0004
#define HELP_FINDER 0x000B

// Opens help/<stem of the help file>.html of the help file's folder (at the
// anchor "contexte-<n>" for HELP_CONTEXT) through xdg-open.
BOOL WINAPI WinHelpA(HWND fenetre, LPCSTR fichier_aide, UINT commande, ULONG_PTR donnees);

// ---------------------------------------------------------------- memory and time
struct MEMORYSTATUS {
  DWORD dwLength;
  DWORD dwMemoryLoad;
  SIZE_T dwTotalPhys;
  SIZE_T dwAvailPhys;
  SIZE_T dwTotalPageFile;
  SIZE_T dwAvailPageFile;
  SIZE_T dwTotalVirtual;
  SIZE_T dwAvailVirtual;
};
typedef MEMORYSTATUS* LPMEMORYSTATUS;

// From /proc/meminfo: the page file is the commit limit (memory and swap).
void WINAPI GlobalMemoryStatus(LPMEMORYSTATUS etat);

// The heap in use by the program's C++ allocations (new and delete), for the
// leak check at exit and the system-information box.
SIZE_T Octets_tas_en_usage();
SIZE_T Blocs_tas_en_usage();

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
typedef SYSTEMTIME* LPSYSTEMTIME;

DWORD WINAPI GetTickCount();
uint64_t WINAPI GetTickCount64();
void WINAPI GetLocalTime(LPSYSTEMTIME heure);
void WINAPI GetSystemTime(LPSYSTEMTIME heure);
void WINAPI Sleep(DWORD millisecondes);

// ---------------------------------------------------------------- languages
typedef WORD LANGID;
#define LANG_NEUTRAL 0x00
#define LANG_ENGLISH 0x09
#define LANG_FRENCH 0x0c
#define SUBLANG_DEFAULT 0x01
#define MAKELANGID(p, s) ((LANGID)((((WORD)(s)) << 10) | (WORD)(p)))
#define PRIMARYLANGID(l) ((WORD)(l)&0x3ff)

// The language of the thread's user interface; the layer's own dialogs (open,
// save, print) speak it. 0 on an unknown language.
LANGID WINAPI SetThreadUILanguage(LANGID langue);
LANGID WINAPI GetThreadUILanguage();

// ---------------------------------------------------------------- versions
#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2

struct OSVERSIONINFOA {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  CHAR szCSDVersion[128];
};
typedef OSVERSIONINFOA* LPOSVERSIONINFOA;

// The running kernel's version (uname): NT platform, major and minor of the
// release, and "Linux <release> <machine>" as the service-pack text.
BOOL WINAPI GetVersionExA(LPOSVERSIONINFOA version);

struct VS_FIXEDFILEINFO {
  DWORD dwSignature;
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
};

// Version resources exist for the programs of the suite (6.15) and for
// "comctl32.dll", whose part the layer plays (6.0); no other file has one.
DWORD WINAPI GetFileVersionInfoSizeA(LPCSTR fichier, LPDWORD inutilise);
BOOL WINAPI GetFileVersionInfoA(LPCSTR fichier, DWORD inutilise, DWORD taille, LPVOID donnees);
BOOL WINAPI VerQueryValueA(LPCVOID bloc, LPCSTR chemin, LPVOID* valeur, PUINT longueur);

// ---------------------------------------------------------------- registry
// Only the processor's "~MHz" exists; every other key reads as absent.
typedef DWORD REGSAM;
typedef HKEY* PHKEY;
typedef LONG LSTATUS;
#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)((LONG)0x80000000))
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)((LONG)0x80000001))
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)((LONG)0x80000002))
#define HKEY_USERS ((HKEY)(ULONG_PTR)((LONG)0x80000003))
#define KEY_QUERY_VALUE 0x0001
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_READ 0x20019
#define REG_NONE 0
#define REG_SZ 1
#define REG_BINARY 3
#define REG_DWORD 4

LSTATUS WINAPI RegOpenKeyExA(HKEY racine, LPCSTR sous_cle, DWORD options, REGSAM acces, PHKEY resultat);
LSTATUS WINAPI RegQueryValueExA(HKEY cle, LPCSTR valeur, LPDWORD reserve, LPDWORD type, LPBYTE donnees, LPDWORD taille);
LSTATUS WINAPI RegCloseKey(HKEY cle);

// ---------------------------------------------------------------- code pages
// ANSI is CP1252, OEM is CP850.
#define CP_ACP 0
#define CP_OEMCP 1
#define CP_UTF8 65001
#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008

BOOL WINAPI CharToOemA(LPCSTR source, LPSTR destination);
BOOL WINAPI OemToCharA(LPCSTR source, LPSTR destination);
BOOL WINAPI CharToOemBuffA(LPCSTR source, LPSTR destination, DWORD longueur);
BOOL WINAPI OemToCharBuffA(LPCSTR source, LPSTR destination, DWORD longueur);
int WINAPI MultiByteToWideChar(UINT page, DWORD options, LPCSTR source, int octets, LPWSTR destination, int caracteres);
int WINAPI WideCharToMultiByte(UINT page, DWORD options, LPCWSTR source, int caracteres, LPSTR destination, int octets,
                               LPCSTR defaut, BOOL* defaut_utilise);

// Frees a global memory handle; here only the print dialog's settings and
// device-name handles exist. Null on success, the handle when unknown.
HGLOBAL WINAPI GlobalFree(HGLOBAL memoire);
