// CGdiObject and its kinds: GDI objects owned by a wrapper and deleted with it.
#pragma once

#include "zcwin/font.h"
#include "zcwin/gdi.h"

class CGdiObject {
  public:
    CGdiObject() = default;
    virtual ~CGdiObject() { DeleteObject(); }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    BOOL DeleteObject() {
        if (!m_hObject) return FALSE;
        const BOOL ok = ::DeleteObject(m_hObject);
        m_hObject = nullptr;
        return ok;
    }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    HGDIOBJ m_hObject = nullptr;

  protected:
    BOOL Take(HGDIOBJ object) {
        DeleteObject();
        m_hObject = object;
        return object ? TRUE : FALSE;
    }
};

class CPen : public CGdiObject {
  public:
    BOOL CreatePen(int style, int width, COLORREF color) { return Take(::CreatePen(style, width, color)); }
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

class CBrush : public CGdiObject {
  public:
    BOOL CreateSolidBrush(COLORREF color) { return Take(::CreateSolidBrush(color)); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CFont : public CGdiObject {
  public:
    BOOL CreateFontIndirect(const LOGFONTA* font) { return Take(::CreateFontIndirectA(font)); }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};
