#pragma once

#include "engine/render/camera.h"

// A surface in the world on which the service shows ads, to be seen along its object's forward.
class Billboard final : public Enrolled<Billboard> {
public:
    std::string placementId;
    Vec2 size{6, 3}; // m
    bool clickable = true;
    // With any number, from which the ad is picked.
    Event<int> adChanged;
};

struct BillboardImpression {
    std::string placementId;
    std::string currency;
    double netRevenue = 0;
};

// Fills the billboards, and tells which ads were seen.
class BillboardService {
public:
    virtual ~BillboardService() = default;

    virtual void SetConsent(bool given) = 0;
    virtual void SetCamera(Ref<Camera> camera) = 0;
    virtual void Initialise() = 0;
    virtual void Terminate() = 0;

    Event<const BillboardImpression&> impression;
};
