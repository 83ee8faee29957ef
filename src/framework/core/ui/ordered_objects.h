#pragma once

#include "engine/scene/object.h"
#include "framework/core/ui/ordered_views_manager.h"

namespace ZEB {

// Puts its object on top of the stack of views whenever something activates it. Hidden by the stack, the
// object keeps its place and comes back.
class OrderedSceneObject final : public Component, public IOrderedView {
public:
    Event<> OnShown, OnHide;

    void OnVisibilityChanged(bool visible) override {
        naturalChange_ = false;
        object->SetActive(visible);
        naturalChange_ = true;
        (visible ? OnShown : OnHide)();
    }

private:
    void OnEnable() override {
        if (naturalChange_) OrderedViewsManager::AddView(this, OrderedViewsManager::kOnTop);
    }
    void OnDisable() override {
        if (naturalChange_) OrderedViewsManager::RemoveView(this);
    }
    void OnDestroy() override { OrderedViewsManager::RemoveView(this); }

    bool naturalChange_ = true;
};

class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;
    virtual bool IsStatic() const = 0;
    virtual void Show(bool param) = 0;
};

// A link out of the game that is offered only while nothing covers it. A static one gives way to every view.
class ExternalLinkComponent final : public Component, public IExternalLinkView, public IOrderedView {
public:
    bool is_static = false;
    Event<> OnExternalLinkShow, OnExternalLinkHide;

    bool IsStatic() const override { return is_static; }
    void Show(bool param) override { OnVisibilityChanged(param); }
    void OnVisibilityChanged(bool visible) override { (visible ? OnExternalLinkShow : OnExternalLinkHide)(); }

    void CreateLink() {
        OrderedViewsManager::AddView(this, is_static ? kStaticOrder : OrderedViewsManager::kOnTop);
    }
    void DestroyLink() { OrderedViewsManager::RemoveView(this); }

private:
    static constexpr int kStaticOrder = -100;

    void OnEnable() override { CreateLink(); }
    void OnDisable() override { DestroyLink(); }
};

// The stack of views keeps track of links, so there is nothing left for these to do.
struct ExternalLinksManager {
    static void AddLink(IExternalLinkView&) {}
    static void DeleteLink(IExternalLinkView&) {}
};

} // namespace ZEB
