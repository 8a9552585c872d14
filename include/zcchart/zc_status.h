/* Status codes answered by every engine operation and export; 0 is success. */
#ifndef ZCCHART_ZC_STATUS_H
#define ZCCHART_ZC_STATUS_H

#define ZC_OK 0
#define ZC_E_FACILITY 1000     /* facility missing or failed; device context already attached */
#define ZC_E_INTEGRITY 1003    /* integrity check failed */
#define ZC_E_UNSUPPORTED 1004  /* operation not supported by this object */
#define ZC_E_NOMEMORY 1100     /* out of memory; no free timer slot */
#define ZC_E_RANGE 1101        /* argument or index out of range */
#define ZC_E_NOTFOUND 1102     /* not found */
#define ZC_E_FULL 1103         /* full, empty or too small */
#define ZC_E_STATE 1104        /* not available in this state */
#define ZC_E_FILE 1105         /* file stream failure */
#define ZC_E_HOSTIO 1106       /* host read or write function failed */
#define ZC_E_UNKNOWNCLASS 1107 /* class name not registered; picture file not of the required kind */
#define ZC_E_NEWERSCHEMA 1108  /* stored schema newer than the class */
#define ZC_E_WRONGCLASS 1109   /* object not of the expected class */
#define ZC_E_BADREFERENCE 1110 /* read into a given object met a null or earlier reference */
#define ZC_E_CANNOTOPEN 1111   /* file or library cannot be opened */
#define ZC_E_NORESOURCE 1112   /* string resource cannot be loaded */
#define ZC_E_TRUNCATED 1113    /* text cut to the caller's buffer */
#define ZC_E_NOCLONE 1114      /* member cannot be cloned */
#define ZC_E_DEVICE 1500       /* drawing on the device failed, no device context, window not created */
#define ZC_E_FONT 1502         /* font cannot be made */
#define ZC_E_DEFAULTFONT 1504  /* default font cannot be made either */
#define ZC_E_CANCELLED 2000    /* user cancelled a select dialog; contour value list empty */
#define ZC_E_NOCHART 2001      /* no chart with that handle */
#define ZC_E_NODATAGRID 2002   /* the chart has no data grid */
#define ZC_E_NOSERIES 2003     /* no series with that index */
#define ZC_E_NOAXIS 2004       /* no axis with that id */

#endif
