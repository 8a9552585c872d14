/* Printing: the default printer query, printer DCs, print jobs and the printer escapes.
 * The system has one printer, a headless PDF printer: each job becomes a PDF file in the spool folder
 * (the environment setting ZC_SPOOL_DIR, else the system temp folder), named after the document. */
#ifndef ZCWIN_PRINT_H
#define ZCWIN_PRINT_H

#include "zcwin/gdi.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CCHDEVICENAME 32
#define CCHFORMNAME 32

/* DEVMODEA fields and values. */
#define DM_SPECVERSION 0x0401
#define DM_ORIENTATION 0x00000001
#define DM_PAPERSIZE 0x00000002
#define DM_PAPERLENGTH 0x00000004
#define DM_PAPERWIDTH 0x00000008
#define DM_COPIES 0x00000100
#define DM_PRINTQUALITY 0x00000400
#define DM_YRESOLUTION 0x00002000
#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
#define DMPAPER_LETTER 1
#define DMPAPER_A4 9

typedef struct _devicemodeA {
    BYTE dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    SHORT dmOrientation;
    SHORT dmPaperSize;
    SHORT dmPaperLength; /* tenths of a millimetre */
    SHORT dmPaperWidth;
    SHORT dmScale;
    SHORT dmCopies;
    SHORT dmDefaultSource;
    SHORT dmPrintQuality; /* dots per inch when positive */
    SHORT dmColor;
    SHORT dmDuplex;
    SHORT dmYResolution;
    SHORT dmTTOption;
    SHORT dmCollate;
    BYTE dmFormName[CCHFORMNAME];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
    DWORD dmICMMethod;
    DWORD dmICMIntent;
    DWORD dmMediaType;
    DWORD dmDitherType;
    DWORD dmReserved1;
    DWORD dmReserved2;
    DWORD dmPanningWidth;
    DWORD dmPanningHeight;
} DEVMODEA, *LPDEVMODEA;

/* A block of four offsets (from the block's start) to the driver, device and port names. */
typedef struct tagDEVNAMES {
    WORD wDriverOffset;
    WORD wDeviceOffset;
    WORD wOutputOffset;
    WORD wDefault;
} DEVNAMES, *LPDEVNAMES;
#define DN_DEFAULTPRN 0x0001

typedef UINT_PTR(CALLBACK* LPPRINTHOOKPROC)(HWND, UINT, WPARAM, LPARAM);
typedef UINT_PTR(CALLBACK* LPSETUPHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

/* The natural layout of this build. lStructSize may also be 66, the size of the packed 32-bit record,
 * which callers written for that layout set. */
typedef struct tagPDA {
    DWORD lStructSize;
    HWND hwndOwner;
    HGLOBAL hDevMode;
    HGLOBAL hDevNames;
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
} PRINTDLGA, *LPPRINTDLGA;
#define PRINTDLGA_PACKED_SIZE 66

#define PD_NOSELECTION 0x00000004
#define PD_NOPAGENUMS 0x00000008
#define PD_PRINTSETUP 0x00000040
#define PD_RETURNDC 0x00000100
#define PD_RETURNIC 0x00000200
#define PD_RETURNDEFAULT 0x00000400
#define PD_SHOWHELP 0x00000800
#define PD_ENABLESETUPHOOK 0x00002000
#define PD_ENABLESETUPTEMPLATE 0x00008000
#define PD_USEDEVMODECOPIES 0x00040000
#define PD_HIDEPRINTTOFILE 0x00100000

typedef struct _DOCINFOA {
    int cbSize;
    LPCSTR lpszDocName;
    LPCSTR lpszOutput; /* not used: jobs always go to the spool folder */
    LPCSTR lpszDatatype;
    DWORD fwType;
} DOCINFOA, *LPDOCINFOA;

/* Printer escapes. */
#define NEWFRAME 1
#define ABORTDOC 2
#define QUERYESCSUPPORT 8
#define STARTDOC 10
#define ENDDOC 11
#define GETPHYSPAGESIZE 12
#define GETPRINTINGOFFSET 13
#define MFCOMMENT 15
#define SP_ERROR (-1)

/* The default printer's names. */
#define ZC_PRINTER_DRIVER "pdf"
#define ZC_PRINTER_DEVICE "PDF Printer"
#define ZC_PRINTER_PORT "SPOOL:"

/* The default query (PD_RETURNDEFAULT, optionally with PD_RETURNDC or PD_RETURNIC) shows no dialog;
 * PD_PRINTSETUP runs the print setup dialog (printer, paper, orientation) over the record's device mode
 * and names, or the default printer's when it has none. The print dialog itself is not offered. The caller
 * frees hDevMode and hDevNames with GlobalFree and the DC with DeleteDC. */
ZCWIN_API BOOL WINAPI PrintDlgA(LPPRINTDLGA pd);

ZCWIN_API int WINAPI StartDocA(HDC dc, const DOCINFOA* info);
ZCWIN_API int WINAPI EndDoc(HDC dc);
ZCWIN_API int WINAPI AbortDoc(HDC dc);
ZCWIN_API int WINAPI StartPage(HDC dc);
ZCWIN_API int WINAPI EndPage(HDC dc);
ZCWIN_API int WINAPI Escape(HDC dc, int escape, int input_size, LPCSTR input, LPVOID output);

#ifdef __cplusplus
}
#endif

#endif
