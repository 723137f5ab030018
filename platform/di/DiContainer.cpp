#include "platform/di/DiContainer.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>

#include <fmt/format.h>

#include "platform/core/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

namespace platform {

namespace {

struct Frame {
    const void* key;
    const std::type_info* type;
};

// Objects under construction on this thread, outermost first.
thread_local std::vector<Frame> buildStack;

std::string WhileBuilding() {
    if (buildStack.empty()) return {};
    return fmt::format(" while building object with type '{}'",
                       ShortTypeName(*buildStack.back().type));
}

std::string NameOf(const Binding& binding) {
    return ShortTypeName(*binding.contracts.front().info);
}

void LogFailure(const std::string& typeName, const char* operation, const std::exception& error) {
    EngineLogger::Default().Log(LogType::Exception,
                                fmt::format("{}.{}: {}", typeName, operation, error.what()));
}

}  // namespace

namespace detail {

BuildFrame::BuildFrame(const void* key, const std::type_info& type) {
    if (key != nullptr) {
        const auto cycleStart = std::find_if(buildStack.begin(), buildStack.end(),
                                             [&](const Frame& frame) { return frame.key == key; });
        if (cycleStart != buildStack.end()) {
            std::string chain;
            for (auto it = cycleStart; it != buildStack.end(); ++it)
                chain += ShortTypeName(*it->type) + " -> ";
            chain += ShortTypeName(type);
            throw ResolutionException(fmt::format(
                "Circular dependency detected while building '{}': {}", ShortTypeName(type), chain));
        }
    }
    buildStack.push_back(Frame{key, &type});
}

BuildFrame::~BuildFrame() { buildStack.pop_back(); }

}  // namespace detail

DiContainer::DiContainer() {
    static std::atomic<std::uint64_t> lastId{0};
    const auto id = ++lastId;
    tickStepName_ = fmt::format("DiContainer.Tick#{}", id);
    lateTickStepName_ = fmt::format("DiContainer.LateTick#{}", id);
}

DiContainer::DiContainer(DiContainer& parent) : DiContainer() {
    if (parent.disposed_)
        throw ObjectDisposedException("Cannot create a scene context under a disposed context.");
    parent_ = &parent;
    parent.children_.push_back(this);
}

DiContainer::~DiContainer() { Dispose(); }

std::shared_ptr<Binding> DiContainer::AddBinding(std::vector<BindingContract> contracts) {
    if (disposed_)
        throw ObjectDisposedException(fmt::format("Cannot bind '{}' in a disposed container.",
                                                  ShortTypeName(*contracts.front().info)));
    if (started_)
        throw InvalidOperationException(fmt::format(
            "Cannot bind '{}': the container has already started.",
            ShortTypeName(*contracts.front().info)));
    auto binding = std::make_shared<Binding>();
    binding->contracts = std::move(contracts);
    bindings_.push_back(binding);
    return binding;
}

std::shared_ptr<void> DiContainer::ResolveErased(const std::type_info& type, bool optional) {
    ThrowIfDisposed(type);
    const std::type_index key(type);
    for (DiContainer* context = this; context != nullptr; context = context->parent_) {
        Binding* match = nullptr;
        const BindingContract* contract = nullptr;
        for (const auto& binding : context->bindings_) {
            const auto* found = binding->Find(key);
            if (found == nullptr) continue;
            if (match != nullptr)
                throw ResolutionException(fmt::format(
                    "Found multiple matches when only one was expected for type '{}'{}.",
                    ShortTypeName(type), WhileBuilding()));
            match = binding.get();
            contract = found;
        }
        if (match != nullptr) return contract->cast(context->Produce(*match));
    }
    if (optional) return nullptr;
    throw ResolutionException(
        fmt::format("Unable to resolve '{}'{}.", ShortTypeName(type), WhileBuilding()));
}

std::vector<std::shared_ptr<void>> DiContainer::ResolveAllErased(const std::type_info& type) {
    ThrowIfDisposed(type);
    const std::type_index key(type);
    std::vector<std::shared_ptr<void>> all;
    for (DiContainer* context = this; context != nullptr; context = context->parent_) {
        const auto bindings = context->bindings_;
        for (const auto& binding : bindings)
            if (const auto* contract = binding->Find(key))
                all.push_back(contract->cast(context->Produce(*binding)));
    }
    return all;
}

std::shared_ptr<BindingSlot> DiContainer::SlotOf(Binding& binding) {
    if (!binding.slot) {
        if (binding.sharedKey) {
            auto& shared = sharedSlots_[*binding.sharedKey];
            if (!shared) shared = std::make_shared<BindingSlot>();
            binding.slot = shared;
        } else {
            binding.slot = std::make_shared<BindingSlot>();
        }
    }
    return binding.slot;
}

// The concrete object of a binding, built on first use for a single binding.
std::shared_ptr<void> DiContainer::Produce(Binding& binding) {
    if (!binding.factory)
        throw ResolutionException(fmt::format(
            "The binding of '{}' has no source{}: give it To, FromInstance or FromMethod.",
            NameOf(binding), WhileBuilding()));
    if (binding.scope == BindingScope::Transient) {
        detail::BuildFrame frame(&binding, *binding.builtType);
        auto object = binding.factory(*this);
        if (!object)
            throw ResolutionException(
                fmt::format("The source of '{}' gave no instance.", NameOf(binding)));
        return object;
    }
    auto slot = SlotOf(binding);
    if (slot->object) return slot->object;
    detail::BuildFrame frame(slot.get(), *binding.builtType);
    auto object = binding.factory(*this);
    if (!object)
        throw ResolutionException(
            fmt::format("The source of '{}' gave no instance.", NameOf(binding)));
    slot->object = object;
    created_.push_back(slot);
    return object;
}

// This context's instances bound under contract I, in binding order, each once.
template <typename I>
std::vector<std::shared_ptr<I>> DiContainer::CollectLocal() {
    std::vector<std::shared_ptr<I>> found;
    const auto bindings = bindings_;
    for (const auto& binding : bindings) {
        const auto* contract = binding->Find(typeid(I));
        if (contract == nullptr) continue;
        auto item = std::static_pointer_cast<I>(contract->cast(Produce(*binding)));
        if (std::find(found.begin(), found.end(), item) == found.end())
            found.push_back(std::move(item));
    }
    return found;
}

void DiContainer::ThrowIfDisposed(const std::type_info& type) const {
    if (disposed_)
        throw ObjectDisposedException(fmt::format(
            "Cannot resolve '{}' from a disposed container.", ShortTypeName(type)));
}

void DiContainer::Start() {
    if (disposed_) throw ObjectDisposedException("Cannot start a disposed container.");
    if (started_) throw InvalidOperationException("The container has already started.");
    if (parent_ != nullptr && !parent_->started_) parent_->Start();
    started_ = true;

    const auto bindings = bindings_;
    for (const auto& binding : bindings)
        if (binding->nonLazy) Produce(*binding);
    const auto initializables = CollectLocal<IInitializable>();
    tickables_ = CollectLocal<ITickable>();
    lateTickables_ = CollectLocal<ILateTickable>();
    for (const auto& initializable : initializables) initializable->Initialize();
    InstallTickSteps();
}

void DiContainer::InstallTickSteps() {
    auto& loop = Engine::Instance().Loop();
    if (!tickables_.empty())
        loop.AppendStep(FramePhase::Update, FrameStep{tickStepName_, [this] { RunTicks(); }});
    if (!lateTickables_.empty())
        loop.AppendStep(FramePhase::PreLateUpdate,
                        FrameStep{lateTickStepName_, [this] { RunLateTicks(); }});
}

void DiContainer::RemoveTickSteps() {
    auto& loop = Engine::Instance().Loop();
    loop.RemoveStep(FramePhase::Update, tickStepName_);
    loop.RemoveStep(FramePhase::PreLateUpdate, lateTickStepName_);
}

// Each hook runs on its own: one failing is reported and the others still run.
void DiContainer::RunTicks() {
    const auto tickables = tickables_;
    for (const auto& tickable : tickables) {
        if (disposed_) return;
        try {
            tickable->Tick();
        } catch (const std::exception& error) {
            LogFailure(TypeNameOf(*tickable), "Tick", error);
        }
    }
}

void DiContainer::RunLateTicks() {
    const auto tickables = lateTickables_;
    for (const auto& tickable : tickables) {
        if (disposed_) return;
        try {
            tickable->LateTick();
        } catch (const std::exception& error) {
            LogFailure(TypeNameOf(*tickable), "LateTick", error);
        }
    }
}

void DiContainer::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    const auto children = children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Dispose();
    if (started_) RemoveTickSteps();
    tickables_.clear();
    lateTickables_.clear();
    DisposeInstances();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
}

// Disposes, then releases, the single instances in reverse creation order. A
// failing Dispose is reported and the rest are still disposed.
void DiContainer::DisposeInstances() {
    for (const auto& binding : bindings_)
        if (binding->scope == BindingScope::Single) SlotOf(*binding);
    std::vector<IDisposable*> done;
    for (auto slot = created_.rbegin(); slot != created_.rend(); ++slot) {
        for (const auto& binding : bindings_) {
            const auto* contract = binding->Find(typeid(IDisposable));
            if (binding->slot != *slot || contract == nullptr) continue;
            const auto disposable =
                std::static_pointer_cast<IDisposable>(contract->cast((*slot)->object));
            if (std::find(done.begin(), done.end(), disposable.get()) != done.end()) break;
            done.push_back(disposable.get());
            try {
                disposable->Dispose();
            } catch (const std::exception& error) {
                LogFailure(TypeNameOf(*disposable), "Dispose", error);
            }
            break;
        }
    }
    while (!created_.empty()) {
        created_.back()->object.reset();
        created_.pop_back();
    }
    bindings_.clear();
    sharedSlots_.clear();
}

}  // namespace platform
