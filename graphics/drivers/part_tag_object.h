// The one tag object that every chart part hands to a picking driver with its pick-tag record. The chart
// parts' selections live in a higher layer: they provide the two small interfaces declared here.
#pragma once

#include "graphics/drivers/graphics_driver.h"

// What the tag object needs of a chart part's selection: make it the window's selection being drawn
// and compute its bounds.
class ZcPartSelection {
  public:
    virtual void UpdateBounds() = 0;

  protected:
    ~ZcPartSelection() = default;
};

// A chart part's pick-tag record: its binding callback fills the record's selection for a hit.
class ZcPickTagRecord {
  public:
    virtual ~ZcPickTagRecord() = default;
    virtual void BindSelection() = 0;  // 1

    ZcPartSelection* selection = nullptr;
};

class ZcPartTagObject final : public ZcTagObject {
  public:
    // The record is a ZcPickTagRecord; the identity is the selection it names. Never fails.
    [[nodiscard]] int32_t MakeIdentity(void* record, void** identity) override;
    void ReleaseIdentity(void* identity) override;  // nothing: the selection belongs to its part
    void DeliverIdentity(void* identity) override;
};

// The global tag object, made on first use.
ZcPartTagObject& ZcThePartTagObject();
