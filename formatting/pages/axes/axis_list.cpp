#include "formatting/pages/axes/axis_list_p.h"

namespace {

constexpr int32_t kNameSize = 20;

bool HasSecondAxis(int32_t type) {
    return type != 13 && type != 14 && type != 15;
}
bool HasThirdAxis(int32_t type) {
    switch (type) {
        case 10:
        case 11:
        case 16:
        case 17:
        case 18:
        case 19:
        case 21:
        case 22:
            return false;
        default:
            return true;
    }
}
bool HasDepthAxis(int32_t type) {
    return type != 10 && type != 12 && type != 22;
}

}  // namespace

int32_t ZcFillAxisList(HWND list, ZcChHandle chart) {
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    int32_t type = 0, is3d = 0;
    (void)ZcChGetChartType(chart, &type);  // an unreadable chart lists its first axis alone
    (void)ZcChGet3dChart(chart, &is3d);
    // Each axis is reached only through the one before it, so a line's index stays its axis id.
    int32_t axes = 1;
    if (HasSecondAxis(type)) {
        axes = 2;
        if (HasThirdAxis(type)) {
            axes = 3;
            if (is3d && HasDepthAxis(type)) axes = 4;
        }
    }
    for (int32_t id = 0; id < axes; ++id) {
        char name[kNameSize] = {};
        if (ZcChGetAxisTypeName(chart, id, 0, name, kNameSize) != ZC_OK) name[0] = '\0';
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    return axes;
}
