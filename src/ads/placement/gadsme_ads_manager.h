/*
 * Hands the billboard service its camera, its consent and its start. Init, called once the
 * mediation SDK has started, does all three; while the component is enabled, a change of active
 * scene passes on the main camera again.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/instance.h"
#include "engine/scene/world.h"
#include "outside/billboards/billboard_service.h"
#include "outside/mediation/mediation.h"
#include "outside/service.h"

// Starts the service behind the town's billboards, and keeps it told of the camera across scenes.
class GadsmeAdsManager final : public Component {
public:
    static Ref<GadsmeAdsManager>& instance() { return InstanceOf<GadsmeAdsManager>(); }

    void Init() {
        SetMainCamera(Camera::Main());
        // Camera and consent are set before Initialise, so the service has both when it starts.
        Service<BillboardService>().SetConsent(GetConsentValue());
        Service<BillboardService>().Initialise();
    }
    static void Terminate() { Service<BillboardService>().Terminate(); }
    static void SetMainCamera(Ref<Camera> camera) { Service<BillboardService>().SetCamera(camera); }

    static bool GetConsentValue() {
        const AdConsent consent = Service<Mediation>().Consent();
        // False only where consent is required and has not been given.
        return !consent.required || consent.given;
    }

private:
    void OnInit() override {
        // The first one stays the instance.
        if (!instance()) instance() = this;
        object->KeepAcrossScenes();
    }
    void OnEnable() override { World::ActiveSceneChanged() += {this, &GadsmeAdsManager::SetCamera}; }
    void OnDisable() override { World::ActiveSceneChanged() -= {this, &GadsmeAdsManager::SetCamera}; }
    void SetCamera(Ref<Scene>, Ref<Scene>) { SetMainCamera(Camera::Main()); }
};
