/*
 * Edits ambient light, edge light and nine fixed light sources as percentages. The constructor
 * reads the model into the fields, matching its lights to the sources by direction; each
 * successful save then updates the fields and rebuilds the model's light list from them. A light
 * that matched no source is lost at that point, even if nothing was typed.
 */
#include "formatting/pages/plot/lighting3d_tab_dlg.h"

#include <algorithm>

#include "formatting/pages/page_list.h"
#include "graphics/render/light3.h"
#include "platform/mfc/data_exchange.h"

namespace {

// Lights this close to a source's direction show under that source.
constexpr float kSameDirection = 0.999f;

}  // namespace

const ZcVector3D ZcCh3DLightingTabDlg::kDirections[kLights] = {
    {0, 0, 1}, {3, 0, 2}, {-3, 0, 2}, {0, -1, 2}, {3, -1, 2}, {-3, -1, 2}, {0, 1, 2}, {3, 1, 2}, {-3, 1, 2},
};

ZcCh3DLightingTabDlg::ZcCh3DLightingTabDlg(CTabDlgMgr* manager, ZcLight3& model)
    : CTabDlg(manager, kTemplateId), model_(model) {
    ambient = std::clamp(model.GetAmbient(), 0.0f, 1.0f);
    edgeOn = model.IsEdgeOn();
    edge = std::clamp(model.GetEdge(), 0.0f, 1.0f);
    for (int32_t slot = 0; slot < model.GetLightCount(); ++slot) {
        const ZcInfLight3* light = model.GetLight(slot);
        if (!light) continue;
        for (int i = 0; i < kLights; ++i) {
            // A cosine of 0.999 allows about 2.6 degrees. If two lights match one source the later
            // replaces the earlier, and an intensity of 1.5 is held as 100.
            if (light->GetDirection().CosAngle(kDirections[i]) > kSameDirection) {
                lights[i] = std::clamp(light->GetIntensity(), 0.0f, 1.0f) * 100;
                break;
            }
        }
    }
    MapCommand(kIdEdgeOn, BN_CLICKED, [this] {
        Refresh();
        ::SetFocus(::GetDlgItem(m_hWnd, kIdEdge));
    });
}

void ZcCh3DLightingTabDlg::DoDataExchange(CDataExchange* dx) {
    // The controls show percentages; the fields keep fractions, also when a check fails midway.
    float ambientShown = ambient * 100, edgeShown = edge * 100;
    int edgeCheck = edgeOn ? 1 : 0;
    DDX_Text(dx, kIdAmbient, ambientShown);
    DDV_MinMaxFloat(dx, ambientShown, 0, 100);
    DDX_Text(dx, kIdEdge, edgeShown);
    DDV_MinMaxFloat(dx, edgeShown, 0, 100);
    float shown[kLights];
    std::copy(lights, lights + kLights, shown);
    for (int i = 0; i < kLights; ++i) {
        DDX_Text(dx, kLightIds[i], shown[i]);
        DDV_MinMaxFloat(dx, shown[i], 0, 100);
    }
    DDX_Check(dx, kIdEdgeOn, edgeCheck);
    if (dx->m_bFailed) return;
    if (!dx->m_bSaveAndValidate) {
        UpdateControls();
        return;
    }
    ambient = ambientShown * 0.01f;
    edge = edgeShown * 0.01f;
    edgeOn = edgeCheck ? -1 : 0;
    std::copy(shown, shown + kLights, lights);
    ApplyToModel();
}

void ZcCh3DLightingTabDlg::ApplyToModel() {
    model_.SetAmbient(std::clamp(ambient, -1.0f, 1.0f));
    model_.SetEdge(std::clamp(edge, 0.0f, 1.0f), edgeOn);
    // Removal runs from the end, and a failed one ends the loop, as the count would otherwise
    // never reach zero.
    while (model_.GetLightCount() > 0)
        if (model_.RemoveLightAt(model_.GetLightCount() - 1) != 0) break;
    // Sources at 0 get no light, so a light's index in the model can differ from its source's; 30
    // becomes an intensity of 0.3.
    for (int i = 0; i < kLights; ++i)
        if (lights[i] != 0) (void)model_.AddLight(kDirections[i], lights[i] * 0.01f);
}

void ZcCh3DLightingTabDlg::UpdateControls() {
    // The tick is read from the control because edgeOn follows a click only at the next successful
    // save.
    EnableControl(kIdEdge, ZcIsChecked(m_hWnd, kIdEdgeOn));
}
