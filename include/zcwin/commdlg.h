/* File open and save dialogs of the platform layer: modal template dialogs with a file name box, the
 * folder's files and subfolders, and a file-type list built from the caller's filter. Without a display
 * they run like every modal dialog; a host can answer them itself (ZcWinSetFileDialogAnswerer). */
#ifndef ZCWIN_COMMDLG_H
#define ZCWIN_COMMDLG_H

#include "zcwin/dialog.h"
#include "zcwin/font.h"
#include "zcwin/print.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagOFNA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance; /* the module of lpTemplateName */
    LPCSTR lpstrFilter;  /* pairs of NUL-ended texts (description, patterns separated by ';'), then a NUL */
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex; /* 1-based; 0 takes the first pair */
    LPSTR lpstrFile;    /* in: the initial name; out: the chosen path */
    DWORD nMaxFile;
    LPSTR lpstrFileTitle; /* out: the chosen name without its folder */
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;    /* out: where the name starts in lpstrFile */
    WORD nFileExtension; /* out: where the extension starts, or 0 */
    LPCSTR lpstrDefExt;  /* appended with a '.' to a typed name that has no extension */
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook; /* sees every message first; TRUE keeps the dialog's own handling out */
    LPCSTR lpTemplateName;  /* with OFN_ENABLETEMPLATE: the dialog template to use */
} OPENFILENAMEA, *LPOPENFILENAMEA;

#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_SHOWHELP 0x00000010u
#define OFN_ENABLEHOOK 0x00000020u
#define OFN_ENABLETEMPLATE 0x00000040u
#define OFN_NOVALIDATE 0x00000100u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_CREATEPROMPT 0x00002000u

/* Control ids of the file dialog templates; a template of the caller's keeps them. */
#define chx1 0x0410 /* open as read-only */
#define pshHelp 0x040E
#define stc1 0x0440 /* the folder */
#define stc2 0x0441 /* the file-type caption */
#define stc3 0x0442 /* the file-name caption */
#define lst1 0x0460 /* the folder's files */
#define lst2 0x0461 /* its subfolders */
#define cmb1 0x0470 /* the file types */
#define edt1 0x0480 /* the file name */

#define chx2 0x0411
#define psh3 0x0402 /* Apply in the font dialog */
#define rad1 0x0420
#define rad2 0x0421
#define grp1 0x0430
#define grp2 0x0431
#define stc4 0x0443
#define stc5 0x0444
#define stc6 0x0445
#define cmb2 0x0471
#define cmb3 0x0472
#define cmb4 0x0473

/* Templates of the layer's own dialogs. */
#define FILEOPENORD 1536
#define FILESAVEORD 1537
#define PRNSETUPDLGORD 1539 /* printer cmb1, paper cmb2, orientation rad1 (portrait) and rad2 */
#define FORMATDLGORD31 \
    1543 /* face cmb1, style cmb2, size cmb3, colour cmb4, effects chx1/chx2, sample stc6 */
#define ZC_COLORDLGORD 1545 /* the colour dialog: custom colours, spectrum and the colour fields */

/* Sent to the hook when OK has passed the dialog's checks; a non-zero answer keeps the dialog open. */
#define FILEOKSTRINGA "commdlg_FileNameOK"
/* Sent to the owner when the help button is pressed. */
#define HELPMSGSTRINGA "commdlg_help"

/* CommDlgExtendedError answers. */
#define CDERR_DIALOGFAILURE 0xFFFFu
#define CDERR_STRUCTSIZE 0x0001u
#define CDERR_INITIALIZATION 0x0002u
#define CDERR_NOTEMPLATE 0x0003u
#define FNERR_INVALIDFILENAME 0x3002u
#define FNERR_BUFFERTOOSMALL 0x3003u

/* TRUE with the path in lpstrFile when the user pressed OK; FALSE when cancelled (CommDlgExtendedError
 * 0) or when the dialog could not run (its error). */
ZCWIN_API BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA ofn);
ZCWIN_API BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA ofn);
ZCWIN_API DWORD WINAPI CommDlgExtendedError(void);

/* A host's answer to every file dialog, called once the dialog is up and its hook has initialised it.
 * Answer IDOK with a path in `path` (of `path_size` bytes) and a 1-based `*filter_index`: the dialog
 * then chooses that file type, takes the path as typed and presses OK, so its hook sees what a user's
 * choice would give; IDCANCEL cancels; 0 leaves the dialog to the user. A null answerer removes it. */
typedef int(CALLBACK* ZCWIN_FILE_DIALOG_ANSWERER)(void* context, HWND dialog, BOOL save, LPSTR path,
                                                  DWORD path_size, DWORD* filter_index);
ZCWIN_API void WINAPI ZcWinSetFileDialogAnswerer(ZCWIN_FILE_DIALOG_ANSWERER answerer, void* context);

/* The colour dialog. Control ids of its templates. */
#define COLOR_LUMSCROLL 702 /* the luminosity bar: a click picks the luminosity */
#define COLOR_HUE 703       /* hue, saturation and luminosity: 0-240 (hue 0-239) */
#define COLOR_SAT 704
#define COLOR_LUM 705
#define COLOR_RED 706
#define COLOR_GREEN 707
#define COLOR_BLUE 708
#define COLOR_CURRENT 709 /* the colour sample */
#define COLOR_RAINBOW 710 /* the spectrum: a click picks hue and saturation */
#define COLOR_ADD 712     /* "Add to Custom Colors" */
#define COLOR_MIX 719     /* "Define Custom Colors": opens the right half */
#define COLOR_BOX1 720    /* the grid of 48 basic colours */
#define COLOR_CUSTOM1 721 /* the first of the 16 custom colour cells */

#define CC_RGBINIT 0x00000001u
#define CC_FULLOPEN 0x00000002u
#define CC_PREVENTFULLOPEN 0x00000004u
#define CC_SHOWHELP 0x00000008u
#define CC_ENABLEHOOK 0x00000010u
#define CC_ENABLETEMPLATE 0x00000020u
#define CC_SOLIDCOLOR 0x00000080u
#define CC_ANYCOLOR 0x00000100u

typedef UINT_PTR(CALLBACK* LPCCHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagCHOOSECOLORA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;    /* the module of lpTemplateName */
    COLORREF rgbResult;     /* in with CC_RGBINIT: the initial colour; out: the chosen one */
    COLORREF* lpCustColors; /* 16 colours, read and written back */
    DWORD Flags;
    LPARAM lCustData;
    LPCCHOOKPROC lpfnHook; /* sees every message first; WM_INITDIALOG carries the record */
    LPCSTR lpTemplateName;
} CHOOSECOLORA, *LPCHOOSECOLORA;

/* TRUE with rgbResult set when OK was pressed; FALSE when cancelled or when it could not run. */
ZCWIN_API BOOL WINAPI ChooseColorA(LPCHOOSECOLORA cc);

/* The font dialog. */
#define CF_SCREENFONTS 0x00000001u
#define CF_SHOWHELP 0x00000004u
#define CF_ENABLEHOOK 0x00000008u
#define CF_ENABLETEMPLATE 0x00000010u
#define CF_INITTOLOGFONTSTRUCT 0x00000040u
#define CF_EFFECTS 0x00000100u
#define CF_APPLY 0x00000200u
#define CF_LIMITSIZE 0x00002000u
#define CF_FORCEFONTEXIST 0x00010000u
#define CF_TTONLY 0x00040000u

#define BOLD_FONTTYPE 0x0100
#define ITALIC_FONTTYPE 0x0200
#define REGULAR_FONTTYPE 0x0400
#define SCREEN_FONTTYPE 0x2000

/* Sent to the font dialog: fills the LOGFONTA at lParam with the font now chosen. */
#define WM_CHOOSEFONT_GETLOGFONT (WM_USER + 1)

typedef UINT_PTR(CALLBACK* LPCFHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagCHOOSEFONTA {
    DWORD lStructSize;
    HWND hwndOwner;
    HDC hDC;             /* printer fonts: not listed, the screen's are */
    LOGFONTA* lpLogFont; /* in with CF_INITTOLOGFONTSTRUCT; out: the chosen font */
    INT iPointSize;      /* out: tenths of a point */
    DWORD Flags;
    COLORREF rgbColors; /* with CF_EFFECTS: the text colour, in and out */
    LPARAM lCustData;
    LPCFHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
    HINSTANCE hInstance;
    LPSTR lpszStyle;
    WORD nFontType; /* out: BOLD_FONTTYPE, ITALIC_FONTTYPE or REGULAR_FONTTYPE, with SCREEN_FONTTYPE */
    WORD wReserved;
    INT nSizeMin; /* with CF_LIMITSIZE: the sizes offered and taken, in points */
    INT nSizeMax;
} CHOOSEFONTA, *LPCHOOSEFONTA;

ZCWIN_API BOOL WINAPI ChooseFontA(LPCHOOSEFONTA cf);

/* CommDlgExtendedError answers of the font dialog. */
#define CFERR_NOFONTS 0x2001u
#define CFERR_MAXLESSTHANMIN 0x2002u

#ifdef __cplusplus
}
#endif

#endif
