/*
 * Takes the text form of a model through read_model_export() and import_model() into a store, and
 * back out with model_export_text(). The constants are the eleven head lines that come before the
 * block count and two blocks of nine lines each, which the tests join into whole, cut short or
 * miscounted exports.
 */
#include "core/storage/model_export.h"

#include <gtest/gtest.h>

namespace brackwind {
namespace {

const std::string head = "m1\nStool\n1\n2\n3\n4\n16\n12.50\n8\n90\n1\n";
const std::string seat = "b1\nseat\n0.33\n-2\n6\n8\n9\n1\n17\n";
const std::string leg = "b2\nleg\n2\n0\n0\n1\n1\n6\n-1\n";

TEST(model_export, writes_every_value_on_its_line_and_reads_it_back) {
    random_generator random(1);
    uid_maker ids(random);
    project_store store(ids);
    class_model& model = import_model(store, read_model_export(head + "2\n" + seat + leg).value());
    ASSERT_EQ(model.components.size(), 2u);
    EXPECT_EQ(model.cl, 12.5);
    EXPECT_EQ(model.rot, 90);
    EXPECT_EQ(model.components[0]->cz, 6);
    EXPECT_EQ(model.components[0]->cl, 9);
    EXPECT_NE(model.UID.text(), "m1");
    EXPECT_NE(model.components[0]->UID.text(), "b1");

    // The import gave out fresh ids, so the old ones are put back before the texts can match.
    // 0.333 is written with two decimals, as 0.33.
    model.UID = *uid::from("m1");
    model.components[0]->UID = *uid::from("b1");
    model.components[1]->UID = *uid::from("b2");
    model.components[0]->cx = 0.333;
    EXPECT_EQ(model_export_text(model), head + "2\n" + seat + leg);
}

TEST(model_export, takes_only_whole_blocks_that_are_both_announced_and_there) {
    // The smaller of the announced count and the complete blocks wins. A last line without its
    // newline still completes a block.
    const std::pair<std::string, std::size_t> cases[] = {
        {"0", 0},
        {"1\n" + seat + leg, 1},
        {"99999999999\n" + seat + leg, 2},
        {"-1\n" + seat, 0},
        {"many\n" + seat, 0},
        {"2\n" + seat + "b2\nleg\n2\n0\n0\n1\n1\n6\n", 1},
        {"2\n" + seat + "b2\nleg\n2\n0\n0\n1\n1\n6\n5", 2},
    };
    for (const auto& [rest, blocks] : cases)
        EXPECT_EQ(read_model_export(head + rest).value().blocks.size(), blocks) << rest;
}

TEST(model_export, fewer_than_twelve_lines_are_no_model) {
    EXPECT_FALSE(read_model_export(""));
    EXPECT_FALSE(read_model_export(head));
}

}  // namespace
}  // namespace brackwind
