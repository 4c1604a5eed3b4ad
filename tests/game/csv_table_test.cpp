/*
 * Checks the CSV table on its own and then the DataManager that loads, edits and saves one. Table
 * tests build a CSVTable from text and compare what it writes back. Manager tests add a
 * DataManager to a scene, which copies the shipped table into the Save folder, and then watch that
 * copy as edits are made and the component is disabled. Refused input shows up as log messages,
 * and the table or folder must be left untouched.
 */
#include "engine/content/content.h"
#include "engine/platform/files.h"
#include "game/util/table_manager.h"
#include "support/game_test.h"

namespace {

class CsvTableTest : public GameTest {
protected:
    // Builds a row whose own id and header fit the test tables, so a test can break just one of
    // them at a time.
    static CSVDataObject row(const std::string& id, const std::string& name) {
        return {id, {{"Name", name}}, {"ID", "Name"}};
    }
    // Gives "none" when no copy was saved, which no real table text equals.
    std::string saved() const { return readFile(options.dataFolder / "Save/TestTable.csv").value_or("none"); }
};

TEST_F(CsvTableTest, TextIsWrittenBackOrRejected) {
    // nullopt stands for a table that is refused. Line ends become a single line feed, spaces
    // around cells go, short rows and empty cells stay as they are, and the first of two rows with
    // the same id wins. A header without rows, a row longer than the header and two columns equal
    // after trimming are refused.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"ID,Name\r\n1,Ann\r\n2,Bob", "ID,Name\n1,Ann\n2,Bob"},
        {"ID,Name\n1,Ann\n", "ID,Name\n1,Ann\n"},
        {"ID, Name\n 1 , Ann ", "ID,Name\n1,Ann"},
        {"ID,Name,Age\n1,,\n2", "ID,Name,Age\n1,,\n2"},
        {"ID,Name\n7,Ann\n7,Bob", "ID,Name\n7,Ann"},
        {"ID,Name", std::nullopt},
        {"ID,Name\n1,Ann,30", std::nullopt},
        {"ID,Name, Name\n1,Ann,Bob", std::nullopt},
    };
    for (const auto& [text, written] : cases) {
        const std::optional<CSVTable> table = CSVTable::CreateTable("People", text);
        EXPECT_EQ(table ? std::optional(table->GetContent()) : std::nullopt, written) << text;
    }
}

TEST_F(CsvTableTest, ANewRowTakesThePlaceFreedLast) {
    CSVTable table = CSVTable::CreateTable("People", "ID,Name\n1,a\n2,b\n3,c").value();
    table.DeleteDataObject("1");
    table.DeleteDataObject("3");
    // Rows 1 and 3 left the first and third places free, in that order. Row 4 takes the third, row
    // 5 the first, and row 6, with no gap left, goes to the end.
    for (const std::string id : {"4", "5", "6"}) table.AddDataObject(id, row(id, "x"));
    EXPECT_EQ(table.GetContent(), "ID,Name\n5,x\n2,b\n4,x\n6,x");
}

TEST_F(CsvTableTest, RefusedEditsLeaveTheTableAsItWas) {
    CSVTable table = CSVTable::CreateTable("People", "ID,Name\n1,Ann").value();
    // The first three edits fail as a row: its id differs from the key, its header has a stray
    // space, or the id is taken. The next three carry a comma or a line break, which would split
    // the written line. The last two name a column and a row that don't exist. That gives the log
    // counts 3, 3 and 2.
    table.AddDataObject("2", row("3", "Bob"));
    table.AddDataObject("2", {"2", {{"Name", "Bob"}}, {"ID", " Name"}});
    table.AddDataObject("1", row("1", "Bob"));
    table.AddDataObject("2,3", row("2,3", "Bob"));
    table.AddDataObject("2", row("2", "Bob\nby"));
    table["1"]->SetKey("Name", "Ann, Bob");
    table["1"]->SetKey("Age", "30");
    table.DeleteDataObject("2");
    EXPECT_EQ(table.ToString(), "Name: Ann.  \n");
    EXPECT_EQ(logged("设置失败"), 3);
    EXPECT_EQ(logged("comma or a line break"), 3);
    EXPECT_EQ(logged("not include the key."), 2);
}

TEST_F(CsvTableTest, TheShippedTableIsCopiedAndEditedRowByRow) {
    auto& manager = createObject("Tables").add<Modularity::DataManager>();
    EXPECT_EQ(manager.svc, readFile(content().folder() / "Load/TestTable.csv"));
    EXPECT_EQ(saved(), manager.svc);
    EXPECT_EQ(manager.GetItemTableInfo("1001", "年龄"), "23");

    manager.SetItemTableInfo("1003", "年龄", "2");
    EXPECT_EQ(manager.GetItemTableInfo("1003", "年龄"), "2");
    EXPECT_NE(saved().find("1003,王芳,2,女"), std::string::npos);
    manager.AddItemTableInfo();
    EXPECT_EQ(manager.GetAllTableInfo("1005"), "姓名: hahaha.  年龄: 250.  性别: 随便吧.  ");
    // Setting a value for an unknown id adds no row, so its information stays empty.
    manager.SetItemTableInfo("missing", "年龄", "3");
    EXPECT_EQ(manager.GetAllTableInfo("missing"), "");
    // Only the set edit saves at once; the added row waits for the next save.
    EXPECT_EQ(saved().find("1005"), std::string::npos);
    // Disabling the component is what writes the waiting row to disk.
    manager.setEnabled(false);
    EXPECT_TRUE(saved().ends_with("\n1005,hahaha,250,随便吧"));
    // The shipped table is only ever read.
    EXPECT_EQ(readFile(content().folder() / "Load/TestTable.csv"), manager.svc);
}

TEST_F(CsvTableTest, TheShippedTableGoesThroughTheTestSequence) {
    options.verbose = true;  // for the table that the sequence prints first
    restart();
    auto& tested = createObject("Tables").add<Modularity::DataManager>();
    tested.Test();
    // The table is printed whole before the first edit, which is why all three rows still show
    // their shipped ages.
    EXPECT_EQ(logged("姓名: 林晓.  年龄: 23.  性别: 女.  \n姓名: 陈默.  年龄: 31.  性别: 男.  \n"
                     "姓名: 王芳.  年龄: 27.  性别: 女.  \n"),
              1);
    // Each edit found its row (1003, 1001 and 1002) and the test row was taken.
    for (const char* refusal : {"not include", "设置失败"}) EXPECT_EQ(logged(refusal), 0) << refusal;
    // Emptied in the end, and saved so once disabled.
    EXPECT_EQ(saved(), tested.svc);
    tested.setEnabled(false);
    EXPECT_EQ(saved(), "编号,姓名,年龄,性别");

    // The end hides what the edits before it did, so here they are one by one, each seen where it happens.
    auto& manager = createObject("Tables").add<Modularity::DataManager>();
    // Joins the ages of four ids, with nothing before the semicolon for a missing row. The shipped
    // table thus reads "23;31;27;;", and each edit shows as a change in one place.
    const auto ages = [&] {
        std::string all;
        for (const char* id : {"1001", "1002", "1003", "1005"}) all += manager.GetItemTableInfo(id, "年龄") + ";";
        return all;
    };
    ASSERT_EQ(ages(), "23;31;27;;");
    manager.SetItemTableInfo("1003", "年龄", "10000");
    EXPECT_EQ(ages(), "23;31;10000;;");
    manager.AddItemTableInfo();
    EXPECT_EQ(ages(), "23;31;10000;250;");
    manager.DeleteItemTableInfo("1001");
    EXPECT_EQ(ages(), ";31;10000;250;");
    manager.DeleteItemTableInfo("1002");
    EXPECT_EQ(ages(), ";;10000;250;");
    manager.DeleteAllTableInfo();
    EXPECT_EQ(ages(), ";;;;");
}

TEST_F(CsvTableTest, WithoutItsFileTheManagerWritesNothing) {
    // The data folder holds no Load/TestTable.csv, so the manager starts without a table. Edits
    // are then only logged, and no Save folder may appear.
    options.contentFolder = options.dataFolder;
    restart();
    createObject("Tables").add<Modularity::DataManager>().SetItemTableInfo("1", "Name", "Ann");
    EXPECT_EQ(logged("The file not be found in this path."), 1);
    EXPECT_EQ(logged("The table is null."), 2);
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "Save"));
}

TEST_F(CsvTableTest, AMalformedTableIsRefusedWithItsPlaceAndName) {
    options.contentFolder = options.dataFolder;
    restart();
    const std::pair<const char*, const char*> cases[] = {
        {"ID,Name\n1,\xC1\xD6\xCF\xFE", "Load/TestTable.csv:2: the table TestTable is not UTF-8 text"},  // GBK
        {"ID,Name\n1,\"Ann\n2,Bob", "Load/TestTable.csv:2: A quote in the table TestTable is not closed"},
        {"", "Load/TestTable.csv:1: The csv file is not csv table format."},
    };
    for (const auto& [text, error] : cases) {
        ASSERT_FALSE(replaceFile(options.dataFolder / "Load/TestTable.csv", text));
        // A new manager for each case reads the file that was just replaced.
        createObject("Tables").add<Modularity::DataManager>();
        EXPECT_EQ(logged(error), 1) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "Save"));
}

}  // namespace
