// The planting layouts: cells on the rows' ground lines and the columns of the lawn, the child
// structure the level scripts plant by, the preview and the controller.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/scene.h"
#include "lawn/lawn_game.h"
#include "lawn/plant_grid.h"
#include "lawn/planting_management.h"
#include "physics/collider.h"

namespace {

using lawntest::LawnGame;

TEST(PlantingLayouts, CellsStandOnTheGroundLinesOfTheLevelsRows) {
    // The index is the row number and the lines are 1.0 apart. A three-row lawn uses the middle
    // three lines of the five, so its row 0 is at -1.3 and not at -2.3.
    const std::vector<float> five{-2.3f, -1.3f, -0.3f, 0.7f, 1.7f}, three{-1.3f, -0.3f, 0.7f};
    struct Case {
        const char* suffix;
        std::vector<float> rowY;   // by row number
        int columns;               // cells per row, from x -2.4
        std::vector<int> rows;     // the rows that have cells
        std::vector<int> firstCellChildren;  // layout children whose first child must be a cell
    } cases[] = {
        {"_OriginalLawn", five, 9, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
        {"_Three", five, 9, {0, 1, 2, 3, 4}, {1, 3}},
        {"_One", three, 9, {0, 1, 2}, {0, 1, 2}},
        {"_1", five, 1, {2}, {1}},
    };
    LawnGame g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        engine::GameObject* layout = g.engine().instantiate(std::string("Prefabs/PlantingManagement/PlantingManagement") + c.suffix);
        ASSERT_NE(layout, nullptr);
        auto* pm = layout->getComponent<game::PlantingManagement>();
        ASSERT_NE(pm, nullptr);
        EXPECT_NE(pm->toBePlanted_Script.get(), nullptr);
        EXPECT_EQ(pm->toBePlanted_Script->gameObject().name(), "To Be Planted");
        // Scripts reach a row as a child of the layout and its first cell as child 0 of that. Only
        // the listed indexes are checked: 1 and 3 for "_Three", 1 for "_1".
        for (int i : c.firstCellChildren) {
            engine::GameObject* child = layout->child(static_cast<size_t>(i));
            ASSERT_NE(child, nullptr);
            EXPECT_NE(child->child(0) ? child->child(0)->getComponent<game::PlantGrid>() : nullptr, nullptr) << "child " << i;
        }
        std::vector<game::PlantGrid*> cells = layout->getComponentsInChildren<game::PlantGrid>();
        EXPECT_EQ(cells.size(), c.rows.size() * static_cast<size_t>(c.columns));
        std::vector<int> perRow(c.rowY.size());
        for (game::PlantGrid* cell : cells) {
            // These two are ASSERTs because the row is used as an index into rowY and perRow
            // below.
            ASSERT_GE(cell->row, 0);
            ASSERT_LT(cell->row, static_cast<int>(c.rowY.size()));
            engine::Vec3 at = cell->gameObject().position();
            EXPECT_NEAR(at.y, c.rowY[static_cast<size_t>(cell->row)], 1e-5);
            // Columns are 0.8 apart from x -2.4, so a cell at x -0.8 gives 1.6 / 0.8 = 2. The
            // result must be nearly whole and equal the sibling index, which LawnGame::cell takes
            // as the column.
            float column = (at.x + 2.4f) / 0.8f;
            EXPECT_NEAR(column, std::round(column), 1e-4);
            EXPECT_EQ(static_cast<int>(std::round(column)), cell->gameObject().siblingIndex());
            EXPECT_NE(cell->getComponent<engine::BoxCollider>(), nullptr);
            ++perRow[static_cast<size_t>(cell->row)];
        }
        // The total alone would also fit one row with a cell too many and another with one too
        // few.
        for (int r : c.rows) EXPECT_EQ(perRow[static_cast<size_t>(r)], c.columns) << "row " << r;
        // The next layout is made in the same scene, so this one is taken away first.
        g.scene().destroy(layout);
    }
}

}  // namespace
