// The chart's spreadsheet link: made on demand, linked to the chart window and its data grid.
#include <new>

#include "framework/objects/string.h"
#include "model/chart/chart.h"
#include "model/link/ss_link.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

// The texts are handed out as pointers into the link, so they last only as long as it does.
// Without a link both point to one shared empty string, which spares callers a null test.
int32_t ZcChart::GetSsLinkProperties(const ZcString*& first, const ZcString*& second, int32_t& mode,
                                     int32_t& linked) const {
    static const ZcString empty;
    first = link_ ? &link_->FirstText() : &empty;
    second = link_ ? &link_->SecondText() : &empty;
    mode = link_ ? link_->GetMode() : 0;
    linked = link_ ? link_->IsLinked() : 0;
    return ZC_OK;
}

int32_t ZcChart::SetSsLinkProperties(const char* first, const char* second, int32_t mode) {
    // An existing link is reused, so later calls change its texts and mode in place.
    if (!link_ && !(link_ = new (std::nothrow) ZcChSsLink)) return ZcError(ZC_E_NOMEMORY);
    // A null text is stored as an empty one. If either assignment fails, the link stays but is not
    // connected again.
    if (const int32_t status = link_->FirstText().Assign(first ? first : ""); status != ZC_OK) return status;
    if (const int32_t status = link_->SecondText().Assign(second ? second : ""); status != ZC_OK)
        return status;
    link_->SetMode(mode);
    return ConnectSsLink();
}

// Having no link counts as success here, whereas UpdateSsLink reports it as an error.
int32_t ZcChart::ConnectSsLink() {
    return link_ ? link_->Initialize(GetHwnd(), grid_, static_cast<uint32_t>(kLinkUpdateMessage)) : ZC_OK;
}

int32_t ZcChart::UpdateSsLink(int32_t code, const void* request) {
    if (!link_) return ZcError(ZC_E_FACILITY);
    // The refresh notifies the host, which may drop the link meanwhile.
    ZcChSsLink* link = link_;
    link->AddRef();
    const int32_t status = link->OnLinkUpdate(code, request);
    link->Release();
    return status;
}
