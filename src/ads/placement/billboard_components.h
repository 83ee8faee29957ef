#pragma once

#include "engine/ui/pointer.h"
#include "outside/billboards/billboard_service.h"

// Lets a tap count as a click on a billboard only when it is not on the interface.
class GadsmeHolder final : public Component {
public:
    std::vector<Ref<Billboard>> gadsmePlacements; // all in the scene, unless some are given

private:
    void OnEnable() override;
    void OnPress(const Pointer& pointer);
};

// Hides the moving billboards on a device with less than 4 GB.
class DisableVideoGadsme final : public Component {
public:
    std::vector<Ref<Object>> videoGadmse;

private:
    void OnStart() override;
};

// Reports each billboard impression to the attribution and analytics services, for as long as it exists.
class BillboardRevenueReporter : public Component {
protected:
    struct Form {
        bool mediated;
        double revenueFactor;
        const char* platform;
    };

    explicit BillboardRevenueReporter(Form form) : form_(form) {}

private:
    void OnStart() override;
    void Report(const BillboardImpression& impression);

    Form form_;
};

class GadsmeILRDApplovin final : public BillboardRevenueReporter {
public:
    GadsmeILRDApplovin() : BillboardRevenueReporter({true, 1, "Applovin"}) {}
};

class GadsmeILRD final : public BillboardRevenueReporter {
public:
    GadsmeILRD() : BillboardRevenueReporter({false, 1000, "JEP"}) {}
};

// Hides billboards from a player who is spared ads.
class HideGadsmeAds final : public Component {
public:
    std::vector<Ref<Object>> gadsmeBanners;

private:
    void OnInit() override;
};
