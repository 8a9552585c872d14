/* File open and save dialogs of the platform layer: modal template dialogs with a file name box, the
 * folder's files and subfolders, and a file-type list built from the caller's filter. Without a display
 * they run like every modal dialog; a host can answer them itself (ZcWinSetFileDialogAnswerer). */
#ifndef ZCWIN_COMMDLG_H
#define ZCWIN_COMMDLG_H

#include "zcwin/dialog.h"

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

/* Templates of the layer's own dialogs. */
#define FILEOPENORD 1536
#define FILESAVEORD 1537

/* Sent to the hook when OK has passed the dialog's checks; a non-zero answer keeps the dialog open. */
#define FILEOKSTRINGA "commdlg_FileNameOK"
/* Sent to the owner when the help button is pressed. */
#define HELPMSGSTRINGA "commdlg_help"

/* CommDlgExtendedError answers. */
#define CDERR_DIALOGFAILURE 0xFFFFu
#define CDERR_STRUCTSIZE 0x0001u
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

#ifdef __cplusplus
}
#endif

#endif
