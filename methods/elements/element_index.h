// ZcElementIndex: the data elements of the chart's element tree by series and point, so that stack
// linking finds the elements of the series beneath without walking the whole tree. It holds plain
// pointers: it is emptied with the tree.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class ZcDataElement;
class ZcMethodSeries;

class ZcElementIndex {
  public:
    void Add(ZcDataElement* element);
    void Clear() { bySeries_.clear(); }
    // The series' elements that stand for the point: those of that point and the whole-series ones, or
    // every element of the series for a negative point; in the order they were added.
    void Find(const ZcMethodSeries* series, int32_t point, std::vector<ZcDataElement*>& out) const;

  private:
    struct Entries {
        std::vector<ZcDataElement*> all;
        std::unordered_map<int32_t, std::vector<ZcDataElement*>> byPoint;  // every negative point as -1
    };
    std::unordered_map<const ZcMethodSeries*, Entries> bySeries_;
};
