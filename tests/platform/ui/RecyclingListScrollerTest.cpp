#include "platform/ui/RecyclingListScroller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"
#include "platform/ui/IRecyclingListDataSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDriver.h"
#include "platform/ui/RecyclingListCellView.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiTestKit.h"
#include "tests/support/SceneScope.h"

using namespace platform;
using uitestkit::Box;
using uitestkit::MakeCanvas;

namespace recyclinglistscrollertest {

struct Counters {
    int woken = 0;
};

// A row cell that remembers the row it was last bound to.
class RowCell : public RecyclingListCellView {
public:
    explicit RowCell(Counters* counters) : counters_(counters) {}
    void Bind(int row) {
        bound = row;
        ++binds;
    }
    void RefreshCellView() override { ++refreshes; }

    int kind = 0;
    int bound = -1;
    int binds = 0;
    int refreshes = 0;

protected:
    void Awake() override { ++counters_->woken; }

private:
    Counters* counters_;
};

RowCell& MakeTemplate(Counters& counters, const std::string& identifier = {}, int kind = 0) {
    SceneObject& root =
        Resources::MakeTemplate([&counters, identifier, kind](Transform* parent) -> SceneObject& {
            SceneObject& row = SceneObject::CreateUI("Row", parent);
            row.AddComponent<Image>();
            auto& cell = row.AddComponent<RowCell>(&counters);
            cell.SetCellIdentifier(identifier);
            cell.kind = kind;
            return row;
        });
    return *root.GetComponent<RowCell>();
}

// Rows of one template, 100 long unless told otherwise.
class Rows : public IRecyclingListDataSource {
public:
    int GetNumberOfCells(RecyclingListScroller&) override {
        ++countRequests;
        return count;
    }
    float GetCellViewSize(RecyclingListScroller&, int dataIndex) override {
        return sizeOf ? sizeOf(dataIndex) : 100.0f;
    }
    RecyclingListCellView& GetCellView(RecyclingListScroller& scroller, int dataIndex,
                                       int cellIndex) override {
        EXPECT_EQ(dataIndex, cellIndex);
        const RowCell& cellTemplate = templateFor ? templateFor(dataIndex) : *rowTemplate;
        auto& cell = dynamic_cast<RowCell&>(scroller.GetCellView(cellTemplate));
        cell.Bind(dataIndex);
        return cell;
    }

    int count = 1000;
    int countRequests = 0;
    const RowCell* rowTemplate = nullptr;
    std::function<float(int)> sizeOf;
    std::function<const RowCell&(int)> templateFor;
};

// A 400 x 1000 list at the screen's bottom-left: ten rows of 100 fill it.
class RecyclingListScrollerTest : public ::testing::Test {
protected:
    RecyclingListScrollerTest() : pointer(&scope.Frames()) {
        Canvas& canvas = MakeCanvas();
        view = &Box("List", canvas, {0, 0, 400, 1000});
        view->AddComponent<Image>();
        scroller = &view->AddComponent<RecyclingListScroller>();
        scroller->GetScrollRect().SetInertia(false);
        rows.rowTemplate = &MakeTemplate(counters);
        scroller->SetCellViewWillRecycle([this](RecyclingListCellView& cell) {
            recycled.push_back(cell.DataIndex());
        });
    }

    void Bind() {
        scroller->SetDataSource(&rows);
        scope.Step();
    }

    // Every cell view of the list, pooled ones included.
    std::size_t LiveCells() const { return view->GetComponentsInChildren<RowCell>(true).size(); }

    // The rows first..last are shown, each by a cell bound to it and placed
    // where its row lies at the current position (rows 100 long from the top).
    void ExpectShowing(int first, int last) {
        ASSERT_EQ(scroller->StartDataIndex(), first);
        ASSERT_EQ(scroller->EndDataIndex(), last);
        ASSERT_EQ(scroller->ActiveCellViews().size(), static_cast<std::size_t>(last - first + 1));
        const float position = scroller->ScrollPosition();
        for (int row = first; row <= last; ++row) {
            auto* cell = dynamic_cast<RowCell*>(scroller->GetCellViewAtDataIndex(row));
            ASSERT_NE(cell, nullptr) << "row " << row;
            EXPECT_EQ(cell->DataIndex(), row);
            EXPECT_EQ(cell->bound, row);
            EXPECT_TRUE(cell->Object().ActiveInHierarchy());
            const Rect rect = cell->GetRectTransform()->WorldRect();
            EXPECT_NEAR(rect.YMax(), 1000 + position - 100.0f * static_cast<float>(row), 0.01);
            EXPECT_NEAR(rect.height, 100, 0.01);
            EXPECT_FLOAT_EQ(rect.width, 400);
        }
        EXPECT_EQ(scroller->GetCellViewAtDataIndex(first - 1), nullptr);
        EXPECT_EQ(scroller->GetCellViewAtDataIndex(last + 1), nullptr);
    }

    // The rows of 100 that meet the view at the current position.
    void ExpectShowingWhatIsInView() {
        const float position = scroller->ScrollPosition();
        const int first = static_cast<int>(position / 100);
        const int last = std::min(999, static_cast<int>(std::ceil((position + 1000) / 100)) - 1);
        ExpectShowing(first, last);
    }

    testsupport::SceneScope scope;
    PointerDriver pointer;
    SceneObject* view = nullptr;
    RecyclingListScroller* scroller = nullptr;
    Counters counters;
    Rows rows;
    std::vector<int> recycled;
};

TEST_F(RecyclingListScrollerTest, AThousandRowsNeedOnlyAViewportOfCells) {
    Bind();
    EXPECT_EQ(scroller->NumberOfCells(), 1000);
    EXPECT_FLOAT_EQ(scroller->ContentSize(), 100000);
    EXPECT_FLOAT_EQ(scroller->ViewportSize(), 1000);
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 99000);
    ExpectShowing(0, 9);
    EXPECT_EQ(LiveCells(), 10u);
    EXPECT_EQ(counters.woken, 10);
}

TEST_F(RecyclingListScrollerTest, SettingThePositionRecyclesAndRebindsCells) {
    Bind();
    scroller->SetScrollPosition(5050);
    ExpectShowing(50, 60);
    EXPECT_EQ(recycled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_LE(LiveCells(), 11u);

    // Sweeping the whole list in uneven steps never needs more than eleven cells.
    for (float position = 0; position <= 99000; position += 1234.5f) {
        scroller->SetScrollPosition(position);
        ExpectShowingWhatIsInView();
        ASSERT_LE(LiveCells(), 11u);
    }
    scroller->SetScrollPosition(1e9f);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 99000);
    ExpectShowing(990, 999);
    EXPECT_LE(counters.woken, 11);
    EXPECT_EQ(scroller->ActiveCellViews().size() + scroller->RecycledCellViewCount(), LiveCells());
    for (RowCell* cell : view->GetComponentsInChildren<RowCell>(true))
        EXPECT_EQ(cell->Active(), cell->Object().ActiveInHierarchy());
}

TEST_F(RecyclingListScrollerTest, DraggingScrollsAndRebindsCells) {
    Bind();
    std::vector<float> positions;
    scroller->SetScrollerScrolled([&](RecyclingListScroller& s, Vector2 value, float position) {
        EXPECT_EQ(&s, scroller);
        EXPECT_NEAR(value.y, 1 - position / 99000, 1e-4);
        positions.push_back(position);
    });

    // The drag begins at its first 80 px step, past the drag threshold; the
    // content follows the remaining 720 px.
    pointer.Drag({200, 100}, {200, 900}, 10);
    scope.Step();
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 720);
    ExpectShowing(7, 17);
    ASSERT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back(), 720);
    EXPECT_EQ(std::set<int>(recycled.begin(), recycled.end()),
              (std::set<int>{0, 1, 2, 3, 4, 5, 6}));

    for (int i = 0; i < 20; ++i) {
        pointer.Drag({200, 100}, {200, 900}, 10);
        ASSERT_LE(LiveCells(), 11u);
    }
    scope.Step();
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 21 * 720);
    ExpectShowing(151, 161);
    EXPECT_LE(counters.woken, 11);

    // And back towards the start.
    pointer.Drag({200, 900}, {200, 100}, 10);
    scope.Step();
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 20 * 720);
    ExpectShowing(144, 153);
}

TEST_F(RecyclingListScrollerTest, ACloneOfASetUpListScrollsItsOwnCells) {
    SceneObject& copy = SceneObject::Instantiate(*view, view->Parent() ? &view->Parent()->GetTransform() : nullptr);
    view->SetActive(false);
    auto& clone = *copy.GetComponent<RecyclingListScroller>();
    std::vector<float> positions;
    clone.SetScrollerScrolled([&](RecyclingListScroller&, Vector2, float position) { positions.push_back(position); });
    clone.SetDataSource(&rows);
    scope.Step();

    pointer.Drag({200, 100}, {200, 900}, 10);
    scope.Step();
    EXPECT_FLOAT_EQ(clone.ScrollPosition(), 720);
    ASSERT_FALSE(positions.empty()) << "the clone hears its own scroll view";
    EXPECT_FLOAT_EQ(positions.back(), 720);
    EXPECT_EQ(clone.StartDataIndex(), 7);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0) << "the original stays where it was";
}

TEST_F(RecyclingListScrollerTest, CoastingAfterADragKeepsTheCellsInStep) {
    scroller->GetScrollRect().SetInertia(true);
    Bind();
    pointer.Drag({200, 100}, {200, 900}, 4);
    const float released = scroller->ScrollPosition();
    scope.Step(10);
    EXPECT_GT(scroller->ScrollPosition(), released);
    scope.Frames().Advance(5.0);
    EXPECT_EQ(scroller->GetScrollRect().Velocity(), Vector2::Zero());
    ExpectShowingWhatIsInView();
    EXPECT_LE(LiveCells(), 11u);
}

TEST_F(RecyclingListScrollerTest, TheScrolledHandlerHearsOfProgrammaticMoves) {
    Bind();
    std::vector<float> positions;
    scroller->SetScrollerScrolled(
        [&](RecyclingListScroller&, Vector2, float position) { positions.push_back(position); });
    scope.Step();
    positions.clear();
    scroller->SetScrollPosition(500);
    EXPECT_TRUE(positions.empty()) << "raised from the frame's late update";
    scope.Step();
    EXPECT_EQ(positions, std::vector<float>{500});
    scope.Step(3);
    EXPECT_EQ(positions.size(), 1u) << "nothing moved";
}

TEST_F(RecyclingListScrollerTest, NormalisedPositionRunsFromStartToEnd) {
    Bind();
    EXPECT_FLOAT_EQ(scroller->NormalizedScrollPosition(), 0);
    scroller->SetNormalizedScrollPosition(0.5f);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 49500);
    EXPECT_FLOAT_EQ(scroller->NormalizedScrollPosition(), 0.5f);
    scroller->SetNormalizedScrollPosition(1);
    EXPECT_FLOAT_EQ(scroller->NormalizedScrollPosition(), 1);
    ExpectShowing(990, 999);

    // A list shorter than its view cannot scroll.
    rows.count = 3;
    scroller->ReloadData();
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 0);
    scroller->SetScrollPosition(100);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0);
    EXPECT_FLOAT_EQ(scroller->NormalizedScrollPosition(), 0);
    ExpectShowing(0, 2);
}

TEST_F(RecyclingListScrollerTest, SettingADataSourceReloadsOnTheNextFrameUnlessReloadedBefore) {
    scroller->SetDataSource(&rows);
    EXPECT_TRUE(scroller->IsReloadPending());
    EXPECT_EQ(rows.countRequests, 0);
    EXPECT_TRUE(scroller->ActiveCellViews().empty());
    scroller->ReloadData();
    EXPECT_FALSE(scroller->IsReloadPending());
    EXPECT_EQ(rows.countRequests, 1);
    scope.Step(2);
    EXPECT_EQ(rows.countRequests, 1);
    ExpectShowing(0, 9);

    scroller->SetScrollPosition(3000);
    scroller->SetDataSource(&rows);
    scope.Step();
    EXPECT_EQ(rows.countRequests, 2);
    ExpectShowing(0, 9);

    scroller->ReloadDataNextFrame();
    scope.Step();
    EXPECT_EQ(rows.countRequests, 3);
}

TEST_F(RecyclingListScrollerTest, ReloadFactorPlacesThePosition) {
    Bind();
    scroller->ReloadData(0.25f);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 24750);
    ExpectShowing(247, 257);
}

TEST_F(RecyclingListScrollerTest, ClearAllRecyclesEveryCellAndKeepsThePools) {
    Bind();
    scroller->SetScrollPosition(2000);
    recycled.clear();
    scroller->ClearAll();
    EXPECT_EQ(recycled, (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_TRUE(scroller->ActiveCellViews().empty());
    EXPECT_EQ(scroller->StartDataIndex(), 0);
    EXPECT_EQ(scroller->EndDataIndex(), -1);
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(20), nullptr);
    EXPECT_EQ(scroller->RecycledCellViewCount(), 10u);
    for (RowCell* cell : view->GetComponentsInChildren<RowCell>(true)) {
        EXPECT_FALSE(cell->Active());
        EXPECT_EQ(cell->DataIndex(), -1);
        EXPECT_FALSE(cell->Object().ActiveInHierarchy());
    }

    // A reload that keeps the position, made of the pooled cells.
    const float position = scroller->ScrollPosition();
    scroller->ClearAll();
    scroller->ReloadData();
    scroller->SetScrollPosition(position);
    ExpectShowing(20, 29);
    EXPECT_EQ(counters.woken, 10);
}

TEST_F(RecyclingListScrollerTest, AReloadWithFewerRowsClampsTheKeptPosition) {
    Bind();
    scroller->SetScrollPosition(50000);
    rows.count = 20;
    const float position = scroller->ScrollPosition();
    scroller->ClearAll();
    scroller->ReloadData();
    scroller->SetScrollPosition(position);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 1000);
    ExpectShowing(10, 19);
}

TEST_F(RecyclingListScrollerTest, EachTemplateHasItsOwnPool) {
    // Headers are pooled by their identifier; the two other templates have
    // none, so each has a pool of its own.
    const RowCell& header = MakeTemplate(counters, "Header", 1);
    const RowCell& odd = MakeTemplate(counters, {}, 2);
    const RowCell& even = MakeTemplate(counters, {}, 3);
    const auto kindOf = [&](int row) -> const RowCell& {
        return row % 10 == 0 ? header : row % 2 ? odd : even;
    };
    rows.templateFor = kindOf;
    Bind();
    for (float position = 0; position < 20000; position += 370) {
        scroller->SetScrollPosition(position);
        for (RecyclingListCellView* cell : scroller->ActiveCellViews()) {
            const auto& row = dynamic_cast<RowCell&>(*cell);
            ASSERT_EQ(row.kind, kindOf(cell->DataIndex()).kind) << "row " << cell->DataIndex();
            EXPECT_EQ(row.bound, cell->DataIndex());
        }
    }
    // At most two headers, six odd and five even rows meet the view at once.
    EXPECT_LE(counters.woken, 2 + 6 + 5);
}

TEST_F(RecyclingListScrollerTest, RowsOfDifferentLengthsWithSpacingAndPadding) {
    rows.sizeOf = [](int row) { return row % 2 ? 50.0f : 150.0f; };
    scroller->SetSpacing(10);
    scroller->SetPadding({5, 15, 20, 30});
    Bind();
    // 1000 rows: 500 x 150 + 500 x 50 + 999 x 10 + 20 + 30.
    EXPECT_FLOAT_EQ(scroller->ContentSize(), 110040);
    EXPECT_FLOAT_EQ(scroller->GetCellViewSize(1), 50);
    // Row 0 spans 20..170, row 1 180..230, row 2 240..390, ...: each pair takes 220.
    EXPECT_EQ(scroller->StartDataIndex(), 0);
    EXPECT_EQ(scroller->EndDataIndex(), 8);
    // Rows 20 (2220..2370) and 21 (2380..2430) end above 2435; row 22 spans 2440..2590.
    scroller->SetScrollPosition(2435);
    EXPECT_EQ(scroller->StartDataIndex(), 22);
    const Rect first = scroller->GetCellViewAtDataIndex(22)->GetRectTransform()->WorldRect();
    EXPECT_FLOAT_EQ(first.YMax(), 1000 + 2435 - 2440);
    EXPECT_FLOAT_EQ(first.height, 150);
    EXPECT_FLOAT_EQ(first.x, 5);
    EXPECT_FLOAT_EQ(first.width, 380);
}

TEST_F(RecyclingListScrollerTest, AHorizontalListScrollsSideways) {
    view->GetRectTransform()->SetSizeDelta({400, 200});
    scroller->SetScrollDirection(RecyclingListScroller::ScrollDirection::Horizontal);
    EXPECT_FALSE(scroller->GetScrollRect().Vertical());
    EXPECT_TRUE(scroller->GetScrollRect().Horizontal());
    Bind();
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 99600);
    EXPECT_EQ(scroller->EndDataIndex(), 3);
    scroller->SetScrollPosition(250);
    EXPECT_EQ(scroller->StartDataIndex(), 2);
    EXPECT_EQ(scroller->EndDataIndex(), 6);
    for (int row = 2; row <= 6; ++row) {
        const Rect rect = scroller->GetCellViewAtDataIndex(row)->GetRectTransform()->WorldRect();
        EXPECT_FLOAT_EQ(rect.x, 100.0f * static_cast<float>(row) - 250);
        EXPECT_FLOAT_EQ(rect.width, 100);
        EXPECT_FLOAT_EQ(rect.height, 200);
    }
    EXPECT_NEAR(scroller->GetScrollRect().HorizontalNormalizedPosition(), 250.0f / 99600, 1e-6);

    pointer.Drag({350, 100}, {50, 100}, 10);
    scope.Step();
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 250 + 270);
    EXPECT_EQ(scroller->StartDataIndex(), 5);
    EXPECT_EQ(dynamic_cast<RowCell*>(scroller->GetCellViewAtDataIndex(5))->bound, 5);
}

TEST_F(RecyclingListScrollerTest, RefreshActiveCellViewsRedrawsTheShownCells) {
    Bind();
    scroller->RefreshActiveCellViews();
    for (RecyclingListCellView* cell : scroller->ActiveCellViews())
        EXPECT_EQ(dynamic_cast<RowCell*>(cell)->refreshes, 1);
}

TEST_F(RecyclingListScrollerTest, WithoutADataSourceNothingIsShown) {
    scroller->ReloadData();
    EXPECT_EQ(scroller->NumberOfCells(), 0);
    EXPECT_EQ(scroller->StartDataIndex(), 0);
    EXPECT_EQ(scroller->EndDataIndex(), -1);
    Bind();
    scroller->SetDataSource(nullptr);
    scroller->SetScrollPosition(10);
    EXPECT_TRUE(scroller->ActiveCellViews().empty()) << "an unbound list asks nobody for cells";
}

// A data source that breaks the rules at chosen rows.
class FaultyRows : public Rows {
public:
    RecyclingListCellView& GetCellView(RecyclingListScroller& scroller, int dataIndex,
                                       int cellIndex) override {
        if (dataIndex == failingRow) {
            scroller.GetCellView(*rowTemplate);
            throw ArgumentException("not a row");
        }
        if (dataIndex == strayRow) return SceneObject::Instantiate(*rowTemplate);
        return Rows::GetCellView(scroller, dataIndex, cellIndex);
    }

    int failingRow = -1;
    int strayRow = -1;
};

TEST_F(RecyclingListScrollerTest, ACellTakenForAFailedRowGoesBackToItsPool) {
    FaultyRows faulty;
    faulty.rowTemplate = rows.rowTemplate;
    faulty.failingRow = 3;
    scroller->SetDataSource(&faulty);
    EXPECT_THROW(scroller->ReloadData(), ArgumentException);
    EXPECT_EQ(scroller->ActiveCellViews().size(), 3u);
    EXPECT_EQ(scroller->RecycledCellViewCount(), 1u);
}

TEST_F(RecyclingListScrollerTest, ACellMadeOutsideTheListIsRefused) {
    FaultyRows faulty;
    faulty.rowTemplate = rows.rowTemplate;
    faulty.strayRow = 5;
    scroller->SetDataSource(&faulty);
    try {
        scroller->ReloadData();
        FAIL() << "a cell that did not come from the list";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "The cell view for row 5 was not taken from the list's GetCellView.");
    }
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(5), nullptr);
}

TEST_F(RecyclingListScrollerTest, HandlersCannotReloadTheListWhileItPlacesCells) {
    Bind();
    std::vector<std::string> errors;
    scroller->SetCellViewWillRecycle([&](RecyclingListCellView&) {
        try {
            scroller->ReloadData();
        } catch (const InvalidOperationException& e) {
            errors.push_back(e.Message());
        }
    });
    scroller->SetScrollPosition(100);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "ReloadData cannot run while the list places or recycles its cells.");
    ExpectShowing(1, 10);
    EXPECT_THROW(scroller->GetCellViewSize(1000), ArgumentOutOfRangeException);
    EXPECT_THROW(scroller->GetCellViewSize(-1), ArgumentOutOfRangeException);
}

}  // namespace recyclinglistscrollertest
