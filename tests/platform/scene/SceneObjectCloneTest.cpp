#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/support/SceneScope.h"

using namespace platform;

namespace clonetest {

// A view wired to widgets of its own tree and to one object outside it.
class Panel : public Component {
public:
    Handle<Button> close;
    Handle<SceneObject> body;
    std::vector<Handle<Label>> captions;
    Handle<SceneObject> outside;
    std::string title;
    int awakeCount = 0;

protected:
    void Awake() override { ++awakeCount; }
};

class SceneObjectCloneTest : public ::testing::Test {
protected:
    testsupport::SceneScope scope;
};

struct Kind {
    const char* name;
    std::function<void(SceneObject&)> addChanged;
    std::function<bool(const SceneObject&)> keptChange;
};

TEST_F(SceneObjectCloneTest, EveryKindOfComponentCopiesWhatWasChangedOnIt) {
    const std::vector<Kind> kinds = {
        {"label", [](SceneObject& o) { o.AddComponent<Label>().SetText("Changed"); },
         [](const SceneObject& o) { return o.GetComponent<Label>()->Text() == "Changed"; }},
        {"image", [](SceneObject& o) { o.AddComponent<Image>().SetFillAmount(0.25f); },
         [](const SceneObject& o) { return o.GetComponent<Image>()->FillAmount() == 0.25f; }},
        {"canvas group", [](SceneObject& o) { o.AddComponent<CanvasGroup>().SetAlpha(0.5f); },
         [](const SceneObject& o) { return o.GetComponent<CanvasGroup>()->Alpha() == 0.5f; }},
        {"toggle", [](SceneObject& o) { o.AddComponent<Toggle>().SetIsOnWithoutNotify(false); },
         [](const SceneObject& o) { return !o.GetComponent<Toggle>()->IsOn(); }},
        {"slider",
         [](SceneObject& o) {
             auto& slider = o.AddComponent<Slider>();
             slider.SetMaxValue(10);
             slider.SetValueWithoutNotify(7);
         },
         [](const SceneObject& o) { return o.GetComponent<Slider>()->Value() == 7; }},
        {"disabled component", [](SceneObject& o) { o.AddComponent<Button>().SetEnabled(false); },
         [](const SceneObject& o) { return !o.GetComponent<Button>()->Enabled(); }},
        {"rect placement",
         [](SceneObject& o) { o.GetRectTransform()->SetSizeDelta({321, 45}); },
         [](const SceneObject& o) { return o.GetRectTransform()->SizeDelta() == Vector2(321, 45); }},
    };
    auto& parent = SceneObject::CreateUI("Parent");
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto& original = SceneObject::CreateUI("Original");
        kind.addChanged(original);
        SceneObject& clone = SceneObject::Instantiate(original, &parent.GetTransform());
        EXPECT_TRUE(kind.keptChange(clone));
        EXPECT_EQ(clone.Components().size(), original.Components().size());
    }
}

TEST_F(SceneObjectCloneTest, APlainObjectIsCopiedWithItsTreeAsItIsNow) {
    auto& original = SceneObject::Create("Plain");
    original.GetTransform().SetLocalPosition({1, 2, 3});
    original.GetTransform().SetLocalScale({2, 2, 2});
    auto& first = SceneObject::Create("First", &original.GetTransform());
    auto& second = SceneObject::Create("Second", &original.GetTransform());
    SceneObject::Create("Grandchild", &second.GetTransform()).SetActive(false);
    first.GetTransform().SetAsLastSibling();
    auto& holder = SceneObject::Create("Holder");
    holder.GetTransform().SetLocalPosition({100, 0, 0});

    SceneObject& clone = SceneObject::Instantiate(original, &holder.GetTransform());

    EXPECT_EQ(clone.Name(), "Plain(Clone)");
    EXPECT_EQ(clone.Parent(), &holder);
    EXPECT_EQ(clone.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(clone.GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(clone.GetRectTransform(), nullptr);
    ASSERT_EQ(clone.ChildCount(), 2u);
    EXPECT_EQ(clone.Child(0).Name(), "Second");
    EXPECT_EQ(clone.Child(1).Name(), "First");
    ASSERT_EQ(clone.Child(0).ChildCount(), 1u);
    EXPECT_FALSE(clone.Child(0).Child(0).ActiveSelf());
    EXPECT_TRUE(clone.ActiveInHierarchy());
    EXPECT_EQ(original.ChildCount(), 2u);
}

TEST_F(SceneObjectCloneTest, ReferencesInsideTheTreeMoveToTheCloneAndOthersStay) {
    auto& elsewhere = SceneObject::Create("Elsewhere");
    auto& window = SceneObject::CreateUI("Window");
    auto& panel = window.AddComponent<Panel>();
    auto& body = SceneObject::CreateUI("Body", &window.GetTransform());
    auto& close = SceneObject::CreateUI("Close", &body.GetTransform()).AddComponent<Button>();
    panel.close = close;
    panel.body = body;
    panel.captions = {body.AddComponent<Label>(), window.AddComponent<Label>()};
    panel.outside = elsewhere;
    panel.title = "Set after building";
    auto& toggle = SceneObject::CreateUI("Toggle", &body.GetTransform()).AddComponent<Toggle>();
    auto& group = window.AddComponent<ToggleGroup>();
    toggle.SetGroup(&group);

    SceneObject& clone = SceneObject::Instantiate(window);
    auto* copy = clone.GetComponent<Panel>();
    ASSERT_NE(copy, nullptr);
    SceneObject& cloneBody = clone.Child(0);
    EXPECT_EQ(copy->title, "Set after building");
    EXPECT_EQ(copy->body.Get(), &cloneBody);
    EXPECT_EQ(copy->close.Get(), cloneBody.Child(0).GetComponent<Button>());
    ASSERT_EQ(copy->captions.size(), 2u);
    EXPECT_EQ(copy->captions[0].Get(), cloneBody.GetComponent<Label>());
    EXPECT_EQ(copy->captions[1].Get(), clone.GetComponent<Label>());
    EXPECT_EQ(copy->outside.Get(), &elsewhere);
    EXPECT_EQ(cloneBody.Child(1).GetComponent<Toggle>()->Group(), clone.GetComponent<ToggleGroup>());
    EXPECT_EQ(panel.close.Get(), &close);
    EXPECT_EQ(toggle.Group(), &group);
}

TEST_F(SceneObjectCloneTest, HandlersStayOnTheOriginalAndTheCloneWakesOnItsOwn) {
    auto& original = SceneObject::CreateUI("Original");
    auto& button = original.AddComponent<Button>();
    int clicks = 0;
    button.OnClick().Add([&clicks] { ++clicks; });
    auto& panel = original.AddComponent<Panel>();

    SceneObject& clone = SceneObject::Instantiate(original);
    auto* cloneButton = clone.GetComponent<Button>();
    EXPECT_FALSE(cloneButton->OnClick().HasHandlers());
    int cloneClicks = 0;
    cloneButton->OnClick().Add([&cloneClicks] { ++cloneClicks; });
    cloneButton->OnClick().Raise();
    button.OnClick().Raise();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cloneClicks, 1);
    // Fields copy as they are; the clone then wakes once on its own.
    EXPECT_EQ(panel.awakeCount, 1);
    EXPECT_EQ(clone.GetComponent<Panel>()->awakeCount, 2);
}

TEST_F(SceneObjectCloneTest, CloningAComponentCopiesItsObjectWithItsChildren) {
    auto& root = SceneObject::CreateUI("Root");
    auto& item = SceneObject::CreateUI("Item", &root.GetTransform());
    SceneObject::CreateUI("Icon", &item.GetTransform());
    auto& label = item.AddComponent<Label>();
    label.SetText("Item text");

    Label& copy = SceneObject::Instantiate(label);
    EXPECT_EQ(copy.Text(), "Item text");
    EXPECT_EQ(copy.Name(), "Item(Clone)");
    EXPECT_EQ(copy.Object().Parent(), nullptr);
    EXPECT_EQ(copy.Object().ChildCount(), 1u);
    EXPECT_NE(&copy, &label);
}

TEST_F(SceneObjectCloneTest, ADestroyedObjectCannotBeCloned) {
    auto& original = SceneObject::Create("Gone");
    SceneObject::DestroyImmediate(original);
    EXPECT_THROW(SceneObject::Instantiate(original), InvalidOperationException);
}

}  // namespace clonetest
