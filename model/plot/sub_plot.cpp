/*
 * Makes, copies and stores one entry of a plot's sub-plot table. Read and Write go through
 * ZcReadLevel and ZcWriteLevel, while ReadBody and WriteBody handle the fields in one shared
 * order: word, text, value.
 */
#include "model/plot/sub_plot.h"

#include <new>

#include "framework/objects/stored_level.h"
#include "graphics/geometry/member_compare.h"

ZC_IMPLEMENT_CLASS(ZcChSubPlot, 1, &ZcMakeDefault<ZcChSubPlot>, &ZcObject::ClassInfo)

namespace {
constexpr float kTextPoints = 10.0f;
}

ZcChSubPlot::ZcChSubPlot(float v) : value(v) {
    text_.Layout().horizontal = ZcTextHCentre;
    text_.Layout().vertical = ZcTextVCentre;
    text_.Font().SetSize(kTextPoints);
}

ZcObject* ZcChSubPlot::Clone() const {
    return ZcCloneChecked<ZcChSubPlot>([this](ZcChSubPlot& copy) {
        copy.word = word;
        copy.value = value;
        // Copying the text can fail, so its code is handed back to ZcCloneChecked as the outcome.
        return copy.text_.Assign(text_);
    });
}

ZcObject* ZcChSubPlot::NewInstance() const {
    return new (std::nothrow) ZcChSubPlot;
}

int32_t ZcChSubPlot::ReadBody(ZcArchive& ar, int32_t) {
    ar.ReadInt16(word);
    ar >> text_;
    ar.Read4(value);
    // The base part is read only while the archive is healthy; otherwise the archive's own code is
    // the answer.
    return ar.IsHealthy() ? ZcObject::Read(ar) : ar.GetResult();
}

int32_t ZcChSubPlot::WriteBody(ZcArchive& ar) {
    ar.WriteInt16(word);
    ar.WriteObject(&text_);
    ar.Write4(value);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

int32_t ZcChSubPlot::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcChSubPlot::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}
