// ZcFont: the font of every chart text: a face string shared between fonts, size in points, style and
// effects words and a colour. The face "UndefinedDefaultName" stands for the library's default face,
// whose text comes from a string resource the first time a font resolves it.
#pragma once

#include "framework/objects/object.h"
#include "graphics/attributes/color.h"
#include "support/constants.h"

class ZcString;

enum ZcFontStyle : int32_t { ZcFontBold = 1, ZcFontItalic = 2 };
enum ZcFontEffects : int32_t { ZcFontStrikeout = 256, ZcFontUnderline = 512 };

inline constexpr const char kZcUndefinedFaceName[] = "UndefinedDefaultName";
inline constexpr int32_t kZcDefaultFaceStringId = 3312;

class ZcFont : public ZcObject {
    ZC_DECLARE_CLASS(ZcFont)

  public:
    ZcFont();  // a copy of ZcDefaultFont()
    ZcFont(const ZcFont& other);
    ZcFont(const char* face, int32_t size, int32_t style, int32_t effects, ZcColor color);
    ZcFont(ZcString* face, int32_t size, int32_t style, int32_t effects, ZcColor color);
    ZcFont(int32_t size, int32_t style, int32_t effects, ZcColor color);
    ~ZcFont() override;
    ZcFont& operator=(const ZcFont& other) {
        ZcWaive(CopyFrom(other), "a font short of memory keeps its face name");
        return *this;
    }

    [[nodiscard]] int32_t CopyFrom(const ZcFont& other);
    ZcFont& AssignWithDefaultFace(const ZcFont& other);
    void ReleaseFace();

    // The face, resolved: a default face name is replaced by the shared default face string. Null when
    // the font has none.
    ZcString* GetFaceName() const;
    [[nodiscard]] int32_t CompareFace(const ZcFont& other) const;
    [[nodiscard]] int32_t CompareSize(const ZcFont& other) const;
    [[nodiscard]] int32_t CompareStyle(const ZcFont& other) const;
    [[nodiscard]] int32_t CompareEffects(const ZcFont& other) const;

    float GetSize() const { return size_; }
    [[nodiscard]] int32_t GetStyle() const { return style_; }
    [[nodiscard]] int32_t GetEffects() const { return effects_; }
    const ZcColor& GetColor() const { return color_; }
    void SetSize(float size) { size_ = size; }
    void SetStyle(int32_t style) { style_ = style; }
    void SetEffects(int32_t effects) { effects_ = effects; }
    void SetColor(const ZcColor& color) { color_ = color; }

    [[nodiscard]] int32_t GetExported(ZcChFont* out) const;
    [[nodiscard]] int32_t SetExported(const ZcChFont& in);

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;

    // 17: 0 when face, style, size and effects are equal (the colour is not compared), else 1.
    [[nodiscard]] virtual int32_t CompareMembers(const ZcFont& other) const;

  private:
    // Resolving a default face name rebinds the face to the shared default string; that is a cache
    // of the same meaning, so const operations may do it.
    mutable ZcString* face_ = nullptr;
    float size_ = 12.0f;
    int32_t style_ = ZcFontBold;
    int32_t effects_ = 0;
    ZcColor color_;

    friend ZcFont& ZcDefaultFont();
};

// The default font (12 points, bold, black, default face), made on first use and destroyed at exit.
ZcFont& ZcDefaultFont();
