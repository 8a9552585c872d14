// CGdiObject and its kinds: GDI objects owned by a wrapper and deleted with it.
#pragma once

#include "platform/kernel/resources.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"
#include "zcwin/user.h"

// Holds at most one GDI handle and deletes it on destruction. Copying is disabled because two
// wrappers would delete the same handle. The derived classes create through Take and cast the
// handle back to its own type.
class CGdiObject {
  public:
    CGdiObject() = default;
    virtual ~CGdiObject() { DeleteObject(); }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    // The handle is forgotten even when GDI refuses the deletion, so a second call returns FALSE
    // without trying again.
    BOOL DeleteObject() {
        if (!m_hObject) return FALSE;
        const BOOL ok = ::DeleteObject(m_hObject);
        m_hObject = nullptr;
        return ok;
    }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    HGDIOBJ m_hObject = nullptr;

  protected:
    // The new object already exists when the old one is deleted. A failed creation arrives as
    // null: the old object is still lost, the wrapper ends up empty and the caller gets FALSE.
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

class CBitmap : public CGdiObject {
  public:
    // The engine's bitmap resource of that id.
    BOOL LoadBitmap(UINT id) { return Take(::LoadBitmapA(pl::EngineModule(), MAKEINTRESOURCEA(id))); }
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
        return Take(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
    }
    // The size and format; 0 without a bitmap.
    int GetBitmap(BITMAP* out) const {
        // GetObjectA returns the number of bytes written, so success equals sizeof(BITMAP).
        return m_hObject && out ? ::GetObjectA(m_hObject, sizeof *out, out) : 0;
    }
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};

class CBrush : public CGdiObject {
  public:
    BOOL CreateSolidBrush(COLORREF color) { return Take(::CreateSolidBrush(color)); }
    BOOL CreateHatchBrush(int hatch, COLORREF color) { return Take(::CreateHatchBrush(hatch, color)); }
    // The brush keeps its own copy: the bitmap may go first.
    BOOL CreatePatternBrush(const CBitmap* bitmap) {
        // The second test goes through operator HBITMAP, so a null pointer and an empty wrapper
        // both end in Take(nullptr): FALSE, with the previous brush deleted.
        return Take(bitmap && *bitmap ? ::CreatePatternBrush(*bitmap) : nullptr);
    }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CFont : public CGdiObject {
  public:
    BOOL CreateFontIndirect(const LOGFONTA* font) { return Take(::CreateFontIndirectA(font)); }
    // 0 without a font.
    int GetLogFont(LOGFONTA* out) const {
        return m_hObject && out ? ::GetObjectA(m_hObject, sizeof *out, out) : 0;
    }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};
