/*
 * Files data elements under their series and point, and answers lookups from those lists alone.
 */
#include "methods/elements/element_index.h"

#include "methods/elements/data_element.h"

void ZcElementIndex::Add(ZcDataElement* element) {
    Entries& e = bySeries_[element->GetSeries()];
    e.all.push_back(element);
    const int32_t point = element->GetPointIndex();
    e.byPoint[point < 0 ? -1 : point].push_back(element);
}

void ZcElementIndex::Find(const ZcMethodSeries* series, int32_t point,
                          std::vector<ZcDataElement*>& out) const {
    out.clear();
    const auto it = bySeries_.find(series);
    if (it == bySeries_.end()) return;
    const Entries& e = it->second;
    if (point < 0) {
        out = e.all;
        return;
    }
    // The point is not negative here, so no key is read twice. Point 3 gives the elements of key 3
    // first, then the whole-series ones under -1.
    for (int32_t key : {point, -1}) {
        const auto p = e.byPoint.find(key);
        if (p != e.byPoint.end()) out.insert(out.end(), p->second.begin(), p->second.end());
    }
}
