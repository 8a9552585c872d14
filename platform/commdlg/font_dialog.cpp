// The font dialog over the TrueType screen fonts fontconfig knows: face, style and size (typed or chosen),
// strike-out, underline and colour, and a sample in the chosen font. WM_CHOOSEFONT_GETLOGFONT answers
// the font as it stands; Apply is the hook's to handle.
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/commdlg/common_dialog_p.h"
#include "platform/kernel/resources.h"
#include "zcwin/gdi.h"

namespace pl::commdlg {
namespace {

// Point sizes offered in the size list. They are suggestions: SizeTenths also takes a typed size
// such as 10.5.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
struct NamedColor {
    const char* name;
    COLORREF color;
};
// FillColors adds these in this order and keeps each colour as its item's data, which is where
// ChosenColor and DrawColorItem read it.
constexpr NamedColor kColors[] = {
    {"Black", RGB(0, 0, 0)},       {"Maroon", RGB(128, 0, 0)},    {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},   {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},    {"Gray", RGB(128, 128, 128)},  {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},       {"Lime", RGB(0, 255, 0)},      {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},      {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
};
// The controls that belong to CF_EFFECTS; Initialise hides them together when the flag is missing.
constexpr int kEffects[] = {grp1, chx1, chx2, stc4, cmb4};

// One run of the dialog. Run fills `faces` and `dpi` before the window exists, Initialise loads
// the controls from them, and from then on the controls themselves hold the state: Current reads
// the font back from them whenever it is needed.
struct FontDialog final : CommonDialog {
    explicit FontDialog(CHOOSEFONTA* record)
        : CommonDialog((record->Flags & CF_ENABLEHOOK) ? record->lpfnHook : nullptr, record,
                       record->hwndOwner),
          cf(record) {}
    ~FontDialog() override {
        // The modal run is over by now, so no sample control is still drawing with this font.
        if (sample) DeleteObject(sample);
    }
    void Initialise(HWND dialog) override;
    INT_PTR Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool Admits(HWND dialog, UINT message, WPARAM wparam) override;

    // The caller's record, borrowed for the run; PressOk writes the result into it.
    CHOOSEFONTA* cf;
    std::vector<std::string> faces;
    // Pixels per inch, used to turn points into pixel heights and back.
    int dpi = 96;
    // The font the sample control shows. It is owned here and replaced by UpdateSample; null while
    // the size is unusable.
    HFONT sample = nullptr;
};

// What CollectFace gets through its LPARAM: the caller's flags to filter by and the list to fill.
struct Faces {
    DWORD flags;
    std::vector<std::string> names;
};
// Adds one enumerated face, leaving out those that are not TrueType under CF_TTONLY. Returning 1
// keeps the enumeration going.
int CALLBACK CollectFace(const LOGFONTA* lf, const TEXTMETRICA*, DWORD type, LPARAM data) {
    auto* faces = reinterpret_cast<Faces*>(data);
    if (!(faces->flags & CF_TTONLY) || (type & TRUETYPE_FONTTYPE)) faces->names.emplace_back(lf->lfFaceName);
    return 1;
}

// A style item's data: the weight, with the italic flag above it.
constexpr LPARAM kItalicStyle = 0x10000;
// Folds each enumerated font into one of four styles and adds it once. Weights above FW_MEDIUM
// count as bold, so an italic of weight 600 becomes 700 with the italic flag, 0x102BC.
int CALLBACK CollectStyle(const LOGFONTA* lf, const TEXTMETRICA*, DWORD, LPARAM data) {
    auto* styles = reinterpret_cast<std::vector<LPARAM>*>(data);
    const LPARAM style = (lf->lfWeight > FW_MEDIUM ? FW_BOLD : FW_NORMAL) | (lf->lfItalic ? kItalicStyle : 0);
    if (std::find(styles->begin(), styles->end(), style) == styles->end()) styles->push_back(style);
    return 1;
}

const char* StyleName(LPARAM style) {
    const bool bold = (style & 0xFFFF) > FW_MEDIUM, italic = (style & kItalicStyle) != 0;
    return bold ? (italic ? "Bold Italic" : "Bold") : (italic ? "Italic" : "Regular");
}

// A control's text, cut to what the buffer holds, which is twice the length of a face name.
std::string ItemText(HWND dialog, int id) {
    char text[LF_FACESIZE * 2] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The face list's entry for the typed or chosen name (ignoring case); -1 when there is none.
LRESULT FaceIndex(HWND dialog) {
    const std::string typed = ItemText(dialog, cmb1);
    if (typed.empty()) return -1;
    return SendDlgItemMessageA(dialog, cmb1, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(typed.c_str()));
}

// The selected style's item data, in the encoding of CollectStyle; regular when nothing is
// selected.
LPARAM ChosenStyle(HWND dialog) {
    const LRESULT sel = SendDlgItemMessageA(dialog, cmb2, CB_GETCURSEL, 0, 0);
    return sel < 0 ? FW_NORMAL
                   : SendDlgItemMessageA(dialog, cmb2, CB_GETITEMDATA, static_cast<WPARAM>(sel), 0);
}

// The typed size in tenths of a point; 0 when it is no positive number.
int SizeTenths(HWND dialog) {
    const std::string text = ItemText(dialog, cmb3);
    char* end = nullptr;
    const double points = std::strtod(text.c_str(), &end);
    // The whole field must be a number, so "12pt" is refused. Writing the test as !(points > 0)
    // also turns away NaN, and the upper bound comes before the conversion to int.
    if (end == text.c_str() || *end != '\0' || !(points > 0) || points > 1638) return 0;
    return static_cast<int>(std::lround(points * 10));
}

// The selected item's colour; black when nothing is selected, as when the list was left unfilled
// without CF_EFFECTS.
COLORREF ChosenColor(HWND dialog) {
    const LRESULT sel = SendDlgItemMessageA(dialog, cmb4, CB_GETCURSEL, 0, 0);
    return sel < 0 ? 0
                   : static_cast<COLORREF>(
                         SendDlgItemMessageA(dialog, cmb4, CB_GETITEMDATA, static_cast<WPARAM>(sel), 0));
}

// Rebuilds the style list for the face now in cmb1 and selects `keep` if the face has it, else the
// first entry. The face must be set before this is called.
void FillStyles(HWND dialog, LPARAM keep) {
    SendDlgItemMessageA(dialog, cmb2, CB_RESETCONTENT, 0, 0);
    const LRESULT face = FaceIndex(dialog);
    std::vector<LPARAM> styles;
    if (face >= 0) {
        const std::string name = ComboText(dialog, cmb1, face);
        HDC dc = CreateCompatibleDC(nullptr);
        EnumFontFamiliesA(dc, name.c_str(), &CollectStyle, reinterpret_cast<LPARAM>(&styles));
        DeleteDC(dc);
    }
    // A face that is not in the list, or that yields no styles, still offers Regular, so the list
    // has something to select.
    if (styles.empty()) styles.push_back(FW_NORMAL);
    // Regular, Italic, Bold, Bold Italic.
    std::sort(styles.begin(), styles.end(), [](LPARAM a, LPARAM b) {
        // Weight is compared before the italic flag. Sorting the raw values would put Bold (0x2BC)
        // ahead of Italic (0x10190).
        return std::make_pair(a & 0xFFFF, a & kItalicStyle) < std::make_pair(b & 0xFFFF, b & kItalicStyle);
    });
    LRESULT chosen = 0;
    for (LPARAM s : styles) {
        const LRESULT at =
            SendDlgItemMessageA(dialog, cmb2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(StyleName(s)));
        // The data goes to the index the list answered, which stays right even if the list places
        // the item elsewhere than last.
        SendDlgItemMessageA(dialog, cmb2, CB_SETITEMDATA, static_cast<WPARAM>(at), s);
        if (s == keep) chosen = at;
    }
    SendDlgItemMessageA(dialog, cmb2, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

// Adds the offered sizes, leaving out those outside the caller's limits. Both limits are
// inclusive.
void FillSizes(HWND dialog, const FontDialog& d) {
    const CHOOSEFONTA& cf = *d.cf;
    for (int size : kSizes) {
        if ((cf.Flags & CF_LIMITSIZE) && (size < cf.nSizeMin || size > cf.nSizeMax)) continue;
        SendDlgItemMessageA(dialog, cmb3, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(std::to_string(size).c_str()));
    }
}

void FillColors(HWND dialog, COLORREF initial) {
    LRESULT chosen = -1;
    for (const NamedColor& c : kColors) {
        const LRESULT at =
            SendDlgItemMessageA(dialog, cmb4, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.name));
        SendDlgItemMessageA(dialog, cmb4, CB_SETITEMDATA, static_cast<WPARAM>(at), c.color);
        if (c.color == initial) chosen = at;
    }
    // A colour outside the table gets an entry of its own, so pressing OK without touching the
    // list hands the caller's colour back unchanged.
    if (chosen < 0) {
        chosen = SendDlgItemMessageA(dialog, cmb4, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Custom"));
        SendDlgItemMessageA(dialog, cmb4, CB_SETITEMDATA, static_cast<WPARAM>(chosen), initial);
    }
    SendDlgItemMessageA(dialog, cmb4, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

// A colour item: its swatch, framed, and its name beside it.
void DrawColorItem(const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const RECT r = item.rcItem;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An item number of -1 means there is no item to draw, for example a field with nothing
    // selected; the background is enough.
    if (static_cast<int>(item.itemID) < 0) return;
    // Two pixels stay free above and below the swatch, which is twice as wide as high. In a row 16
    // pixels high the side is 12, the swatch 24 wide, and the name starts 30 pixels from the left.
    const int side = std::max<int>(r.bottom - r.top - 4, 2);
    RECT swatch{r.left + 2, r.top + 2, r.left + 2 + side * 2, r.top + 2 + side};
    FillRect(dc, &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));
    // The full rectangle is already painted in the text colour; filling it one pixel further in
    // leaves that colour as the frame.
    swatch = RECT{swatch.left + 1, swatch.top + 1, swatch.right - 1, swatch.bottom - 1};
    HBRUSH fill = CreateSolidBrush(static_cast<COLORREF>(item.itemData) & 0xFFFFFFu);
    FillRect(dc, &swatch, fill);
    DeleteObject(fill);
    const std::string name = ComboText(GetParent(item.hwndItem), cmb4, static_cast<LRESULT>(item.itemID));
    RECT text{r.left + 6 + side * 2, r.top, r.right, r.bottom};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextA(dc, name.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS) {
        RECT f = r;
        DrawFocusRect(dc, &f);
    }
}

// The font as the controls stand.
LOGFONTA Current(HWND dialog, const FontDialog& d) {
    LOGFONTA lf{};
    const LRESULT face = FaceIndex(dialog);
    // A listed face takes the list's spelling, so a typed "liberation sans" comes back as
    // "Liberation Sans".
    const std::string name = face >= 0 ? ComboText(dialog, cmb1, face) : ItemText(dialog, cmb1);
    // The structure starts zeroed and the last byte is not written, so the name stays NUL-ended
    // even when it is cut.
    std::strncpy(lf.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    const LPARAM style = ChosenStyle(dialog);
    lf.lfWeight = static_cast<LONG>(style & 0xFFFF);
    lf.lfItalic = (style & kItalicStyle) ? 1 : 0;
    // A negative height means character height. 720 is 72 points to the inch times ten tenths:
    // 10.5 pt at 96 dpi is 105 * 96 / 720 = 14 pixels. An unusable size gives 0.
    lf.lfHeight = -MulDiv(SizeTenths(dialog), d.dpi, 720);
    lf.lfUnderline = SendDlgItemMessageA(dialog, chx2, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    lf.lfStrikeOut = SendDlgItemMessageA(dialog, chx1, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    return lf;
}

void UpdateSample(HWND dialog, FontDialog& d) {
    HWND sample = GetDlgItem(dialog, stc6);
    if (!sample) return;
    const LOGFONTA lf = Current(dialog, d);
    // Height 0 would ask for a default size, so an unusable size gets no font instead, and the
    // control falls back to the system font.
    HFONT font = lf.lfHeight != 0 ? CreateFontIndirectA(&lf) : nullptr;
    SendMessageA(sample, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // The old font goes only after the control has been given the new one, since a control does
    // not own its font and may draw with it until then.
    if (d.sample) DeleteObject(d.sample);
    d.sample = font;
    SetWindowTextA(sample, ItemText(dialog, stc5).c_str());
}

// The size a height in pixels shows: the whole or half point whose height rounds to those pixels
// (10 pt is 13 pixels at 96 dpi, which is 9.75 pt), else the tenths it measures.
int ShownTenths(int pixels, int dpi) {
    const int tenths = MulDiv(pixels, 720, dpi);
    for (int step : {10, 5}) {
        // Rounds to the nearest multiple of the step. 13 pixels at 96 dpi measure 98 tenths; the
        // nearest whole point, 100, gives 13 pixels again and is taken. 14 pixels measure 105: 110
        // would give 15 pixels, so the half-point step answers 105.
        const int near = (tenths + step / 2) / step * step;
        if (near > 0 && MulDiv(near, dpi, 720) == pixels) return near;
    }
    return tenths;
}

// Loads the controls in an order that matters: the face list comes before the search for the
// caller's face, the face before its styles, and the sample last because it reads the other
// controls.
void FontDialog::Initialise(HWND dialog) {
    FontDialog& d = *this;
    const CHOOSEFONTA& cf = *d.cf;
    for (const std::string& f : faces)
        SendDlgItemMessageA(dialog, cmb1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.c_str()));
    FillSizes(dialog, d);
    if (!(cf.Flags & CF_APPLY)) ShowWindow(GetDlgItem(dialog, psh3), SW_HIDE);
    if (!(cf.Flags & CF_SHOWHELP)) ShowWindow(GetDlgItem(dialog, pshHelp), SW_HIDE);
    if (cf.Flags & CF_EFFECTS) {
        FillColors(dialog, cf.rgbColors & 0xFFFFFFu);
    } else {
        for (int id : kEffects) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
    }
    LPARAM style = FW_NORMAL;
    if ((cf.Flags & CF_INITTOLOGFONTSTRUCT) && cf.lpLogFont) {
        const LOGFONTA& lf = *cf.lpLogFont;
        // The name may fill its array without a NUL, so the length is bounded by the array.
        const std::string face(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
        const LRESULT at = SendDlgItemMessageA(dialog, cmb1, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                               reinterpret_cast<LPARAM>(face.c_str()));
        if (at >= 0) SendDlgItemMessageA(dialog, cmb1, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
        // Must match the encoding in CollectStyle, or FillStyles would not find the caller's style
        // among the items.
        style = (lf.lfWeight > FW_MEDIUM ? FW_BOLD : FW_NORMAL) | (lf.lfItalic ? kItalicStyle : 0);
        if (lf.lfHeight != 0) {
            // A height of either sign is taken as the character height, so a size comes back as it went.
            const int tenths = ShownTenths(std::abs(static_cast<int>(lf.lfHeight)), d.dpi);
            // The tenths are shown only when there are some: 105 becomes "10.5" and 120 becomes
            // "12".
            const std::string size = tenths % 10
                                         ? std::to_string(tenths / 10) + "." + std::to_string(tenths % 10)
                                         : std::to_string(tenths / 10);
            SetDlgItemTextA(dialog, cmb3, size.c_str());
        }
        if (cf.Flags & CF_EFFECTS) {
            SendDlgItemMessageA(dialog, chx1, BM_SETCHECK, lf.lfStrikeOut ? BST_CHECKED : BST_UNCHECKED, 0);
            SendDlgItemMessageA(dialog, chx2, BM_SETCHECK, lf.lfUnderline ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    FillStyles(dialog, style);
    UpdateSample(dialog, d);
}

// Shows the message under the dialog's own caption and puts the focus on the control to correct.
// The result is false so that Validate can return it directly.
bool Complain(HWND dialog, const std::string& text, int id) {
    char caption[64] = {};
    GetWindowTextA(dialog, caption, sizeof caption);
    MessageBoxA(dialog, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(dialog, id));
    return false;
}

// A face the list lacks is taken as typed unless the caller asked for the face to exist.
bool Validate(HWND dialog, const FontDialog& d) {
    const CHOOSEFONTA& cf = *d.cf;
    if (ItemText(dialog, cmb1).empty() || ((cf.Flags & CF_FORCEFONTEXIST) && FaceIndex(dialog) < 0))
        return Complain(dialog, "There is no font with that name.\nChoose a font from the list of fonts.",
                        cmb1);
    const int tenths = SizeTenths(dialog);
    if (tenths == 0) return Complain(dialog, "Size must be a number.", cmb3);
    // The limits are whole points and are compared in tenths: with a maximum of 20, a size of 20.5
    // is 205 against 200 and is refused.
    if ((cf.Flags & CF_LIMITSIZE) && (tenths < cf.nSizeMin * 10 || tenths > cf.nSizeMax * 10))
        return Complain(dialog,
                        "Size must be between " + std::to_string(cf.nSizeMin) + " and " +
                            std::to_string(cf.nSizeMax) + " points.",
                        cmb3);
    return true;
}

// Writes the result into the caller's record and ends the dialog. Nothing is written before
// Validate agrees, so a refused OK leaves the record as it was and the dialog open.
void PressOk(HWND dialog, FontDialog& d) {
    if (!Validate(dialog, d)) return;
    CHOOSEFONTA& cf = *d.cf;
    *cf.lpLogFont = Current(dialog, d);
    // The record holds the size in tenths of a point too, so 10.5 is stored as 105.
    cf.iPointSize = SizeTenths(dialog);
    if (cf.Flags & CF_EFFECTS) cf.rgbColors = ChosenColor(dialog);
    const LPARAM style = ChosenStyle(dialog);
    WORD type = SCREEN_FONTTYPE;
    if ((style & 0xFFFF) > FW_MEDIUM) type |= BOLD_FONTTYPE;
    if (style & kItalicStyle) type |= ITALIC_FONTTYPE;
    // Regular is reported only when the font is neither bold nor italic.
    if (!(type & (BOLD_FONTTYPE | ITALIC_FONTTYPE))) type |= REGULAR_FONTTYPE;
    cf.nFontType = type;
    // 1 is the one answer that Run turns into TRUE; Cancel ends with 0.
    EndDialog(dialog, 1);
}

INT_PTR Command(HWND dialog, FontDialog& d, WPARAM wparam) {
    const int id = LOWORD(wparam);
    const int code = HIWORD(wparam);
    switch (id) {
        case IDOK:
            PressOk(dialog, d);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case cmb1:
            if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) {
                // The present style is passed on, so Bold stays chosen across a change of face as
                // long as the new face has it.
                FillStyles(dialog, ChosenStyle(dialog));
                UpdateSample(dialog, d);
            }
            return TRUE;
        case cmb2:
        case cmb3:
        case cmb4:
        case chx1:
        case chx2:
            UpdateSample(dialog, d);
            return TRUE;
        case pshHelp:
            d.SendHelp(dialog);
            return TRUE;
        default:
            return FALSE;
    }
}

// Apply takes the font under the same rules as OK, before the hook sees it.
bool FontDialog::Admits(HWND dialog, UINT message, WPARAM wparam) {
    if (message != WM_COMMAND || LOWORD(wparam) != psh3 || HIWORD(wparam) != BN_CLICKED) return true;
    // Validate has already told the user what is wrong, so a refused click needs no further
    // answer.
    return Validate(dialog, *this);
}

INT_PTR FontDialog::Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CHOOSEFONT_GETLOGFONT:
            // The font is reported without validation; while the size field is unusable the height
            // is 0.
            if (lparam) *reinterpret_cast<LOGFONTA*>(lparam) = Current(dialog, *this);
            return TRUE;
        case WM_COMMAND:
            return Command(dialog, *this, wparam);
        case WM_DRAWITEM:
            if (wparam != cmb4 || !lparam) return FALSE;
            DrawColorItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
            return TRUE;
        case WM_CTLCOLORSTATIC:
            // The sample shows the chosen colour; every other static keeps the system's.
            if (!(cf->Flags & CF_EFFECTS) || reinterpret_cast<HWND>(lparam) != GetDlgItem(dialog, stc6))
                return FALSE;
            SetTextColor(reinterpret_cast<HDC>(wparam), ChosenColor(dialog));
            // For this message the dialog procedure's result is itself the background brush.
            // System colour brushes are shared and must not be deleted.
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        default:
            return FALSE;
    }
}

// The names of the screen fonts in order, ignoring case, and the screen's resolution through
// `dpi`. Without a device context the list is empty, which Run reports as CFERR_NOFONTS.
std::vector<std::string> ScreenFaces(DWORD flags, int& dpi) {
    Faces faces{flags, {}};
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return {};
    const int y = GetDeviceCaps(dc, LOGPIXELSY);
    dpi = y > 0 ? y : 96;
    EnumFontFamiliesA(dc, nullptr, &CollectFace, reinterpret_cast<LPARAM>(&faces));
    DeleteDC(dc);
    std::sort(faces.names.begin(), faces.names.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    // unique drops only neighbours, so it relies on the sort above to bring repeated names
    // together.
    faces.names.erase(std::unique(faces.names.begin(), faces.names.end()), faces.names.end());
    return faces.names;
}

// Checks the record, gathers the faces and runs the dialog. The size is tested before other fields
// are read, and lpLogFont must be there because PressOk writes through it.
BOOL Run(LPCHOOSEFONTA cf) {
    LastError() = 0;
    if (!cf || cf->lStructSize != sizeof(CHOOSEFONTA)) {
        LastError() = CDERR_STRUCTSIZE;
        return FALSE;
    }
    if (!cf->lpLogFont) {
        LastError() = CDERR_INITIALIZATION;
        return FALSE;
    }
    if ((cf->Flags & CF_LIMITSIZE) && cf->nSizeMax < cf->nSizeMin) {
        LastError() = CFERR_MAXLESSTHANMIN;
        return FALSE;
    }
    FontDialog d(cf);
    d.faces = ScreenFaces(cf->Flags, d.dpi);
    if (d.faces.empty()) {
        LastError() = CFERR_NOFONTS;
        return FALSE;
    }
    const INT_PTR result =
        d.Run((cf->Flags & CF_ENABLETEMPLATE) != 0, cf->hInstance, cf->lpTemplateName, FORMATDLGORD31);
    // Cancel and a dialog that could not be made both give FALSE; the last error tells them apart,
    // being 0 after a cancel.
    return result == 1 ? TRUE : FALSE;
}

}  // namespace
}  // namespace pl::commdlg

extern "C" BOOL WINAPI ChooseFontA(LPCHOOSEFONTA cf) {
    return pl::commdlg::Guarded([&] { return pl::commdlg::Run(cf); });
}
