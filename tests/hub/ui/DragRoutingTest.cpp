/*
 * Covers the two halves of drag handling in the main menu: a router that hands each drag gesture
 * to the horizontal or the vertical scroll view, and draggable items that must tell a tap from a
 * drag. The tests call the pointer handlers directly in the order the engine would, begin, drag,
 * end and then perhaps click. The router picks an owner at the start of a gesture and keeps it,
 * while an item remembers a drag until its next press.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hub/ui/DraggableObject.h"
#include "hub/ui/MainMenuScroll.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/SceneScope.h"

namespace {

using Draggable = hub::MainMenuScroll::Draggable;

// Only the movement is filled in, since the router's choice depends on nothing else in these
// tests.
platform::PointerEventData Moved(float dx, float dy) {
    platform::PointerEventData event;
    event.SetDelta({dx, dy});
    return event;
}

class DragRoutingTest : public ::testing::Test {
protected:
    // The object names matter: Owner returns them, and the expectations compare against them.
    DragRoutingTest() {
        router._horizontalScroll = &platform::SceneObject::CreateUI("Horizontal").AddComponent<platform::ScrollRect>();
        router._verticalScroll = &platform::SceneObject::CreateUI("Vertical").AddComponent<platform::ScrollRect>();
    }

    // Current may be null, which reads as "none" here instead of being dereferenced.
    std::string Owner() const {
        const auto* scroll = router.Current();
        return scroll ? scroll->Object().Name() : "none";
    }

    testsupport::SceneScope scope;
    hub::MainMenuScroll& router = platform::SceneObject::CreateUI("Router").AddComponent<hub::MainMenuScroll>();
};

TEST_F(DragRoutingTest, TheFirstMovementChoosesTheScrollViewAndTiesGoSideways) {
    struct Case {
        float dx, dy;
        const char* owner;
    };
    // The larger absolute movement wins, so {-2, -9} is vertical because 9 > 2. Equal amounts, {0,
    // 0} included, go to the horizontal view.
    const Case cases[] = {{3, 5, "Vertical"},  {5, 3, "Horizontal"}, {4, 4, "Horizontal"},
                          {-2, -9, "Vertical"}, {-9, 2, "Horizontal"}, {0, 0, "Horizontal"}};
    for (const auto& each : cases) {
        auto begin = Moved(each.dx, each.dy);
        router.OnBeginDrag(begin);
        EXPECT_EQ(Owner(), each.owner) << each.dx << "," << each.dy;
        // Ends the gesture so that the next row starts a new one and chooses afresh.
        router.OnEndDrag(begin);
    }
}

TEST_F(DragRoutingTest, TheChoiceHoldsForTheWholeGestureAndTheNextOneChoosesAgain) {
    auto begin = Moved(6, 1);
    router.OnBeginDrag(begin);
    for (int i = 0; i < 5; ++i) {
        // Taken alone, (0, 20) would choose the vertical view; the owner must stay the one chosen
        // by the first (6, 1).
        auto turn = Moved(0, 20);
        router.OnDrag(turn);
        EXPECT_EQ(Owner(), "Horizontal");
    }
    auto end = Moved(0, 20);
    router.OnEndDrag(end);
    // The owner is not cleared at the end of a gesture; it stays readable until the next begin
    // replaces it.
    EXPECT_EQ(Owner(), "Horizontal") << "the end goes to the gesture's owner";

    auto next = Moved(1, 6);
    router.OnBeginDrag(next);
    EXPECT_EQ(Owner(), "Vertical");
}

TEST_F(DragRoutingTest, DragsBegunOnListenedItemsAreRoutedUntilForgotten) {
    auto& item = platform::SceneObject::CreateUI("Item").AddComponent<Draggable>();
    // Repeated on purpose: a second subscription would route each drag of the item twice.
    router.Listen({&item});
    router.Listen({&item});
    auto begin = Moved(1, 7);
    item.OnBeginDrag(begin);
    EXPECT_EQ(Owner(), "Vertical");
    EXPECT_EQ(item.OnBeginDragItem().Count(), 1u) << "listening twice subscribes once";
    // One Forget undoes both Listen calls and must remove the handlers from the begin, drag and
    // end events alike.
    router.Forget({&item});
    EXPECT_EQ(item.OnBeginDragItem().Count(), 0u);
    EXPECT_EQ(item.OnDragItem().Count(), 0u);
    EXPECT_EQ(item.OnEndDragItem().Count(), 0u);
}

// Gives one item the value 7 and records what its taps raise, so an empty list means that the tap
// was held back.
class DraggableTapTest : public ::testing::Test {
protected:
    DraggableTapTest() {
        item.SetData(7);
        item.OnClickToItem().Add([this](int value) { taps.push_back(value); });
    }
    void Press() { item.OnPointerDown(event); }
    void Drag() {
        item.OnBeginDrag(event);
        item.OnDrag(event);
        item.OnEndDrag(event);
    }
    void Click() { item.OnPointerClick(event); }

    testsupport::SceneScope scope;
    hub::DraggableObject<int>& item = platform::SceneObject::CreateUI("Item").AddComponent<hub::DraggableObject<int>>();
    platform::PointerEventData event;
    std::vector<int> taps;
};

// Releasing a drag over the item still brings a click from the engine. The item drops that one
// click, and only that one.
TEST_F(DraggableTapTest, ADragReleasedOverTheItemRaisesNoTapAndTheNextTapRaisesOne) {
    Press();
    Drag();
    Click();
    EXPECT_TRUE(taps.empty());
    Press();
    Click();
    EXPECT_EQ(taps, std::vector<int>{7});
}

TEST_F(DraggableTapTest, ADragEndingWithoutAClickDoesNotSwallowTheNextTap) {
    Press();
    Drag();
    // Released off the item: the engine reports no click.
    Press();
    // The second press has cleared the memory of the drag. If only a click cleared it, this
    // genuine tap would be lost.
    Click();
    EXPECT_EQ(taps, std::vector<int>{7});
}

TEST_F(DraggableTapTest, DragEventsReachTheirSubscribers) {
    std::vector<std::string> seen;
    item.OnBeginDragItem().Add([&](platform::PointerEventData&) { seen.push_back("begin"); });
    item.OnDragItem().Add([&](platform::PointerEventData&) { seen.push_back("drag"); });
    item.OnEndDragItem().Add([&](platform::PointerEventData&) { seen.push_back("end"); });
    Press();
    Drag();
    // Compares the whole list, so each event must arrive once and in this order.
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag", "end"}));
}

}  // namespace
