// The colour dialog: 48 basic colours, 16 custom colour cells, the spectrum, the luminosity bar and the
// colour sample, and the hue, saturation, luminosity, red, green and blue fields, which follow each other
// as one is edited or a colour is picked. Without CC_FULLOPEN only the cells show until "Define Custom
// Colors" opens the rest.
#include <algorithm>
#include <array>

#include "platform/commdlg/color_pane_p.h"
#include "platform/commdlg/color_picking_p.h"
#include "platform/commdlg/common_dialog_p.h"
#include "platform/commdlg/hls_p.h"
#include "platform/kernel/resources.h"
#include "zcwin/gdi.h"

namespace pl::commdlg {
namespace {

constexpr int kCustomCount = 16;
// ShowColor pairs these ids by position with its array of values, so the two orders must change
// together.
constexpr int kFields[] = {COLOR_HUE, COLOR_SAT, COLOR_LUM, COLOR_RED, COLOR_GREEN, COLOR_BLUE};
// The controls that define a colour, off while the dialog is not fully open.
constexpr int kDefining[] = {COLOR_RAINBOW, COLOR_LUMSCROLL, COLOR_HUE,  COLOR_SAT, COLOR_LUM,
                             COLOR_RED,     COLOR_GREEN,     COLOR_BLUE, COLOR_ADD};

// Holds the state of one run. The handlers work on color, hls and custom, and the caller's record
// behind cc receives the result only on OK.
struct ColorDialog final : CommonDialog {
    explicit ColorDialog(CHOOSECOLORA* record)
        : CommonDialog((record->Flags & CC_ENABLEHOOK) ? record->lpfnHook : nullptr, record,
                       record->hwndOwner),
          cc(record) {}
    void Initialise(HWND dialog) override;
    INT_PTR Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) override;

    CHOOSECOLORA* cc;
    COLORREF color = 0;
    // Kept beside color because RGB cannot carry it all: a grey has no hue, so converting back
    // from color would lose the hue the user had set.
    Hls hls{};  // as the fields show it
    std::array<COLORREF, kCustomCount> custom{};
    // Stays -1 while the colour given at the start matches no basic colour.
    int basicCell = -1;    // the chosen basic colour
    int chosenCell = 0;    // where "Add to Custom Colors" puts the colour
    bool filling = false;  // the dialog itself is writing the fields
    // Zero until OpenFully first measures the dialog.
    int fullWidth = 0;
};

void SetField(HWND dialog, int id, int value) {
    SetDlgItemTextA(dialog, id, std::to_string(value).c_str());
}

void Redraw(HWND dialog, int id) {
    // The check matters because InvalidateRect with a null window repaints every window on the
    // screen.
    if (HWND item = GetDlgItem(dialog, id)) InvalidateRect(item, nullptr, TRUE);
}

// Shows the colour in the sample and in every field but the one being edited.
void ShowColor(HWND dialog, ColorDialog& d, int editing, const Hls* hls = nullptr) {
    // Callers that work in hue, saturation and luminosity pass their own values, and the others
    // have them derived from the colour.
    const Hls shown = hls ? *hls : ToHls(d.color);
    d.hls = shown;
    const int values[] = {shown.hue,          shown.sat,          shown.lum,
                          GetRValue(d.color), GetGValue(d.color), GetBValue(d.color)};
    // Setting an edit control's text sends EN_CHANGE before the call returns. Without this flag
    // Command would take each write for typing and recompute the colour from half-updated fields.
    d.filling = true;
    // An editing id of 0 matches no field, so all six are written.
    for (size_t i = 0; i < std::size(kFields); ++i)
        if (kFields[i] != editing) SetField(dialog, kFields[i], values[i]);
    d.filling = false;
    for (int id : {COLOR_CURRENT, COLOR_RAINBOW, COLOR_LUMSCROLL}) Redraw(dialog, id);
}

void ChooseBasic(HWND dialog, ColorDialog& d, int cell) {
    Redraw(dialog, COLOR_BOX1);
    d.basicCell = cell;
    d.color = BasicColor(cell);
    ShowColor(dialog, d, 0);
}

// A press or drag in one of the picking surfaces.
void Pick(HWND dialog, ColorDialog& d, int id, POINT p) {
    RECT client{};
    GetClientRect(GetDlgItem(dialog, id), &client);
    // Starting from the stored values lets the luminosity bar change the luminosity alone and the
    // spectrum keep the current one.
    Hls hls = d.hls;
    if (id == COLOR_BOX1) {
        ChooseBasic(dialog, d, BasicAt(client, p));
        return;
    }
    if (id == COLOR_RAINBOW)
        hls = SpectrumAt(client, p, hls.lum);
    else if (id == COLOR_LUMSCROLL)
        hls.lum = LumAt(client, p);
    else
        return;
    d.color = FromHls(hls);
    ShowColor(dialog, d, 0, &hls);
}

void FieldEdited(HWND dialog, ColorDialog& d, int id) {
    // Relies on the hue, saturation and luminosity ids coming before the red, green and blue ones.
    if (id <= COLOR_LUM) {
        // Hue stops one below the limit of the other two because it runs round a circle. The
        // initialiser takes luminosity before saturation, unlike the field order.
        const Hls hls{FieldValue(dialog, COLOR_HUE, 0, kHlsMax - 1),
                      FieldValue(dialog, COLOR_LUM, 0, kHlsMax), FieldValue(dialog, COLOR_SAT, 0, kHlsMax)};
        d.color = FromHls(hls);
        // Passing the id leaves the edited field alone, since rewriting its text would move the
        // caret while the user types.
        ShowColor(dialog, d, id, &hls);
    } else {
        d.color = RGB(FieldValue(dialog, COLOR_RED, 0, 255), FieldValue(dialog, COLOR_GREEN, 0, 255),
                      FieldValue(dialog, COLOR_BLUE, 0, 255));
        ShowColor(dialog, d, id);
    }
}

void OpenFully(HWND dialog, ColorDialog& d, bool open) {
    for (int id : kDefining) EnableWindow(GetDlgItem(dialog, id), open);
    RECT r{};
    GetWindowRect(dialog, &r);
    // The width is taken once, on the first call, before any narrowing, so that opening later can
    // restore it.
    if (!d.fullWidth) d.fullWidth = r.right - r.left;
    int width = d.fullWidth;
    if (!open) {
        // The left half: up to the spectrum.
        RECT spectrum{};
        // With the dialog's left edge at 100 and the spectrum's at 320, the closed dialog is 220
        // wide. If the spectrum is absent or not to the right of that edge, the full width stays.
        if (HWND s = GetDlgItem(dialog, COLOR_RAINBOW);
            s && GetWindowRect(s, &spectrum) && spectrum.left > r.left)
            width = spectrum.left - r.left;
    }
    SetWindowPos(dialog, nullptr, 0, 0, width, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
}

void ColorDialog::Initialise(HWND dialog) {
    ColorDialog& d = *this;
    const CHOOSECOLORA& cc = *d.cc;
    // Drops the high byte, which would keep the colour from equalling any basic colour in the
    // search below.
    d.color = (cc.Flags & CC_RGBINIT) ? (cc.rgbResult & 0xFFFFFFu) : 0;
    d.custom.fill(RGB(255, 255, 255));
    if (cc.lpCustColors) std::copy_n(cc.lpCustColors, kCustomCount, d.custom.begin());
    if (!(cc.Flags & CC_SHOWHELP)) ShowWindow(GetDlgItem(dialog, pshHelp), SW_HIDE);
    // The button has nothing to do when the dialog starts open and must not work when opening is
    // forbidden.
    if (cc.Flags & (CC_FULLOPEN | CC_PREVENTFULLOPEN)) EnableWindow(GetDlgItem(dialog, COLOR_MIX), FALSE);
    if (!(cc.Flags & CC_FULLOPEN)) OpenFully(dialog, d, false);
    for (int id : kFields) SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, 3, 0);
    // Stops at the first match, so a colour that occurs twice marks the lower cell.
    for (int i = 0; i < kBasicCount && d.basicCell < 0; ++i)
        if (BasicColor(i) == d.color) d.basicCell = i;
    ShowColor(dialog, d, 0);
}

BOOL DrawItem(ColorDialog& d, const DRAWITEMSTRUCT& item) {
    const int id = static_cast<int>(item.CtlID);
    if (id == COLOR_CURRENT) {
        DrawColorCell(item, d.color, false);
    } else if (id == COLOR_RAINBOW) {
        DrawSpectrum(item, d.hls);
    } else if (id == COLOR_LUMSCROLL) {
        DrawLumBar(item, d.hls);
    } else if (id == COLOR_BOX1) {
        DrawBasicColors(item, d.basicCell);
    } else if (id >= COLOR_CUSTOM1 && id < COLOR_CUSTOM1 + kCustomCount) {
        // The custom cells have consecutive ids, so the offset from the first one is the index
        // into the array.
        DrawColorCell(item, d.custom[static_cast<size_t>(id - COLOR_CUSTOM1)],
                      id - COLOR_CUSTOM1 == d.chosenCell);
    } else {
        return FALSE;
    }
    return TRUE;
}

INT_PTR Command(HWND dialog, ColorDialog& d, WPARAM wparam) {
    const int id = LOWORD(wparam);
    const int code = HIWORD(wparam);
    if (id >= COLOR_HUE && id <= COLOR_BLUE) {
        if (code == EN_CHANGE && !d.filling) FieldEdited(dialog, d, id);
        return TRUE;
    }
    if (id >= COLOR_CUSTOM1 && id < COLOR_CUSTOM1 + kCustomCount) {
        // Must come before chosenCell changes, because the old cell has to be repainted without
        // its mark.
        Redraw(dialog, COLOR_CUSTOM1 + d.chosenCell);
        d.chosenCell = id - COLOR_CUSTOM1;
        d.color = d.custom[static_cast<size_t>(d.chosenCell)];
        Redraw(dialog, id);
        ShowColor(dialog, d, 0);
        return TRUE;
    }
    switch (id) {
        // Only here is the caller's record written. Cancel leaves both its colour and its custom
        // colours as they were, even after cells were added.
        case IDOK:
            d.cc->rgbResult = d.color;
            if (d.cc->lpCustColors) std::copy(d.custom.begin(), d.custom.end(), d.cc->lpCustColors);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case COLOR_MIX:
            OpenFully(dialog, d, true);
            EnableWindow(GetDlgItem(dialog, COLOR_MIX), FALSE);
            return TRUE;
        case COLOR_ADD:
            d.custom[static_cast<size_t>(d.chosenCell)] = d.color;
            Redraw(dialog, COLOR_CUSTOM1 + d.chosenCell);
            // Moves on so that repeated adds fill successive cells; after cell 15, (15 + 1) % 16
            // returns to cell 0 and overwrites it.
            d.chosenCell = (d.chosenCell + 1) % kCustomCount;
            Redraw(dialog, COLOR_CUSTOM1 + d.chosenCell);
            return TRUE;
        case pshHelp:
            d.SendHelp(dialog);
            return TRUE;
        default:
            return FALSE;
    }
}

INT_PTR ColorDialog::Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND) return Command(dialog, *this, wparam);
    if (message == WM_DRAWITEM) return DrawItem(*this, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    if (message == kPanePick) {
        // The macros keep the sign of the coordinates, so a point left of or above the pane
        // arrives as negative and not as a large positive number.
        Pick(dialog, *this, static_cast<int>(wparam), POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        return TRUE;
    }
    if (message == kPaneStep && wparam == COLOR_BOX1) {
        ChooseBasic(dialog, *this, BasicStep(basicCell, static_cast<WPARAM>(lparam)));
        return TRUE;
    }
    return FALSE;
}

BOOL Run(LPCHOOSECOLORA cc) {
    // Cleared first so that an error from an earlier call is not taken for one from this call.
    LastError() = 0;
    if (!cc || cc->lStructSize != sizeof(CHOOSECOLORA)) {
        LastError() = CDERR_STRUCTSIZE;
        return FALSE;
    }
    // Comes before the dialog runs, since a dialog cannot be created while a window class its
    // template uses is unregistered.
    RegisterColorPane();
    ColorDialog d(cc);
    const INT_PTR result =
        d.Run((cc->Flags & CC_ENABLETEMPLATE) != 0, cc->hInstance, cc->lpTemplateName, ZC_COLORDLGORD);
    // Only the 1 that OK passes to EndDialog counts as success; Cancel's 0 and any other result
    // give FALSE.
    return result == 1 ? TRUE : FALSE;
}

}  // namespace
}  // namespace pl::commdlg

extern "C" BOOL WINAPI ChooseColorA(LPCHOOSECOLORA cc) {
    return pl::commdlg::Guarded([&] { return pl::commdlg::Run(cc); });
}
