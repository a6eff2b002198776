/*
 * Exercises file names, single writes, batches, listings and line-based formats on a real scratch
 * folder. The main rule under test is that a failed save leaves old bytes in place and no leftover
 * files. Failures are provoked with the process limit on file size, which is lowered just around
 * the save and put back before the results are read. A batch collects its changes first and
 * touches the target files only in commit, which reports the first failed file and how many
 * flushes it needed.
 */
#include "platform/files/files.h"

#include <dirent.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/file_batch.h"
#include "platform/files/ini_file.h"
#include "platform/files/text_lines.h"
#include "support/few_open_files.h"
#include "support/scratch_folder.h"

namespace brackwind {
namespace {

using testing::ElementsAre;

TEST(plain_file_name, refuses_whatever_could_leave_a_folder) {
    using namespace std::string_view_literals;
    // String views keep the zero inside "a\0b"; as a plain C string it would end after the a and
    // be accepted.
    for (const auto name :
         {""sv, "."sv, ".."sv, "../x"sv, "/etc"sv, "a\\b"sv, "a\nb"sv, "a\0b"sv, ".unfinished-abc"sv}) {
        EXPECT_FALSE(plain_file_name::from(name)) << name;
    }
    for (const char* name : {"a..b", "_title.png", "Grüße 1"})
        EXPECT_TRUE(plain_file_name::from(name)) << name;
}

TEST(files, a_full_disk_leaves_the_old_bytes_and_no_litter) {
    const scratch_folder folder;
    ASSERT_TRUE(write_file(folder / "level.lei", "old"));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // A write of 5000 bytes fails past byte 1000, much as on a full disk. Only the soft limit is
    // lowered, because a process may raise that again up to the hard one.
    const rlimit tight{1000, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const outcome written = write_file(folder / "level.lei", std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(written.failed_file(), "level.lei");
    EXPECT_EQ(read_file(folder / "level.lei"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Counts files and folders directly inside, hidden ones included, so a forgotten temporary file
// shows up in the number.
std::size_t entries_in(const scratch_folder& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.path()), {}));
}

TEST(file_batch, replaces_in_order_and_stops_at_the_first_failure) {
    const scratch_folder folder;
    for (const char* name : {"a", "b", "c"}) ASSERT_TRUE(write_file(folder / name, "old"));
    ASSERT_TRUE(make_folder(folder / "blocked"));

    file_batch batch;
    batch.write(folder / "a", "new");
    batch.write(folder / "c", "early");  // the later write of the same file takes its turn
    // A folder of this name already stands there, so the bytes can be written aside but cannot
    // take its place. The failure therefore comes in the middle of the replacements.
    batch.write(folder / "blocked", "new");
    batch.write(folder / "c", "new");
    batch.remove(folder / "b");
    EXPECT_EQ(*batch.pending(folder / "c"), "new");
    // A file queued for removal has no pending bytes.
    EXPECT_EQ(batch.pending(folder / "b"), nullptr);

    // The order is a, blocked, c, b. Only a is replaced before the stop, so c keeps its old bytes
    // although its first write was queued ahead of blocked.
    const outcome committed = batch.commit();
    EXPECT_EQ(committed.failed_file(), "blocked");
    EXPECT_EQ(read_file(folder / "a"), "new");
    EXPECT_EQ(read_file(folder / "b"), "old");
    EXPECT_EQ(read_file(folder / "c"), "old");
    EXPECT_EQ(entries_in(folder), 4u);

    // The batch is used again after the failure. This commit succeeds, so the blocked write is no
    // longer in it, and what is still wanted has to be queued anew.
    batch.write(folder / "c", "new");
    batch.remove(folder / "b");
    ASSERT_TRUE(batch.commit());
    EXPECT_EQ(read_file(folder / "c"), "new");
    EXPECT_FALSE(file_exists(folder / "b"));
}

TEST(file_batch, a_failure_before_the_first_replacement_changes_nothing) {
    const scratch_folder folder;
    ASSERT_TRUE(write_file(folder / "a", "old"));
    // The spoiling step runs between the two writes, so the failure has good files on both sides
    // of it in the order.
    const auto commit_with = [&](const auto& spoil) {
        file_batch batch;
        batch.write(folder / "a", "new");
        spoil(batch);
        batch.write(folder / "z", "new");
        return batch.commit();
    };

    EXPECT_EQ(commit_with([&](file_batch& batch) { batch.fail(folder / "m.png"); }).failed_file(), "m.png");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const outcome full = commit_with([&](file_batch& batch) {
        batch.write(folder / "m", std::string(5000, 'x'));
        // Set as the last act of the spoiling step, so the limit is in force when commit writes
        // the files. The failure of m then shows before a is replaced, and a stays old.
        const rlimit tight{1000, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    });
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(full.failed_file(), "m");

    EXPECT_EQ(read_file(folder / "a"), "old");
    EXPECT_EQ(entries_in(folder), 1u);
}

// Enough files that several threads write them aside at once.
TEST(file_batch, of_many_files_tells_the_first_failure_in_order_and_leaves_no_litter) {
    const scratch_folder folder;
    ASSERT_TRUE(write_file(folder / "kept", "old"));
    const auto commit_all = [&](std::size_t too_big) {
        file_batch batch;
        batch.write(folder / "kept", "new");
        for (std::size_t file = 0; file < 300; ++file) {
            // Two neighbours are too big, and threads may meet the second one first. The outcome
            // must still name the earlier.
            const bool big = file == too_big || file == too_big + 1;
            batch.write(folder / std::to_string(file), std::string(big ? 5000 : 10, char('a' + file % 26)));
        }
        return batch.commit();
    };

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight{1000, before.rlim_max};
    for (const std::size_t too_big : {0u, 40u, 149u}) {
        setrlimit(RLIMIT_FSIZE, &tight);
        const outcome full = commit_all(too_big);
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_EQ(full.failed_file(), std::to_string(too_big));
        // This file was queued ahead of all the others, so its old bytes show that no replacement
        // began.
        EXPECT_EQ(read_file(folder / "kept"), "old");
        EXPECT_EQ(entries_in(folder), 1u) << too_big;
    }

    // No file has the number 1000, so none is too big. The folder ends with 300 new files and the
    // kept one, 301 entries.
    ASSERT_TRUE(commit_all(1000));
    EXPECT_EQ(read_file(folder / "kept"), "new");
    EXPECT_EQ(entries_in(folder), 301u);
    for (std::size_t file = 0; file < 300; ++file)
        EXPECT_EQ(read_file(folder / std::to_string(file)), std::string(10, char('a' + file % 26))) << file;
}

TEST(file_batch, waits_for_the_disk_once_for_many_files_and_not_for_unchanged_ones) {
    const scratch_folder folder;
    const auto save_all = [&](char version) {
        file_batch batch;
        for (int file = 0; file < 20; ++file) batch.write(folder / std::to_string(file), {version});
        return batch.commit();
    };
    const outcome first = save_all('1');
    ASSERT_TRUE(first);
    // The whole file system and then the folder, or where that is not to be trusted each file.
    EXPECT_EQ(first.flushes(), flushes_together(folder.path()) ? 2u : 21u);
    // The bytes match what is on the disk, so nothing needs a flush.
    EXPECT_EQ(save_all('1').flushes(), 0u);
    // One flush is for the file and one for its folder.
    EXPECT_EQ(write_file(folder / "0", "2").flushes(), 2u) << "a few files go to the disk each on its own";
}

// New files stay open until they are durable, so a process allowed few open files saves in several chunks.
// Run in a process of its own, as a limit on open files cannot be raised again.
TEST(file_batch, of_more_new_files_than_may_stay_open_keeps_the_order_and_the_failures) {
    const scratch_folder folder;
    if (!flushes_together(folder.path())) GTEST_SKIP() << "this file system is flushed file by file";
    ASSERT_TRUE(write_file(folder / "list", "old"));
    const auto new_files = [&](const std::string& stem, std::size_t too_big) {
        file_batch batch;
        for (std::size_t file = 0; file < 300; ++file)
            batch.write(folder / (stem + std::to_string(file)),
                        std::string(file == too_big ? 5000 : 10, 'a'));
        batch.write(folder / "list", stem);
        return batch.commit();
    };
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        const rlimit small_files{1000, RLIM_INFINITY};
        // Both limits apply to the child alone and end with it. Exit code 100 tells that they
        // could not be set.
        if (!allow_few_more_open_files(164) || setrlimit(RLIMIT_FSIZE, &small_files) != 0) _exit(100);
        const outcome all = new_files("a", 1000);
        const outcome cut = new_files("b", 250);
        // The exit code carries the flush count to the parent. It is capped at 99 because 100 and
        // 101 report failures.
        _exit(all && cut.failed_file() == "b250" ? static_cast<int>(std::min<std::size_t>(all.flushes(), 99))
                                                 : 101);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_GT(WEXITSTATUS(status), 2) << "a flush for each chunk and one for the folder";
    EXPECT_LT(WEXITSTATUS(status), 100);

    // The second batch queued its list last, so its failure at b250 came before the list's turn.
    EXPECT_EQ(read_file(folder / "list"), "a") << "the list goes in after the files it follows";
    // Counts from b0 up to the first gap. As files are placed in order, this is how many the
    // failed batch got in; a later one out of order would upset the entry count below.
    std::size_t placed = 0;
    while (file_exists(folder / ("b" + std::to_string(placed)))) ++placed;
    EXPECT_GT(placed, 0u) << "the chunks before the failure are in place";
    EXPECT_LE(placed, 250u);
    EXPECT_EQ(entries_in(folder), 301 + placed) << "and nothing else is left behind";
    for (std::size_t file = 0; file < 300; ++file)
        EXPECT_EQ(read_file(folder / ("a" + std::to_string(file))), std::string(10, 'a'));
}

TEST(files, listings_match_any_letter_case_and_hide_leftovers) {
    const scratch_folder folder;
    for (const char* name : {"b.PNG", "a.png", "c.jpg", ".unfinished-x.png"})
        ASSERT_TRUE(write_file(folder / name, ""));
    ASSERT_TRUE(make_folder(folder / "d.png"));

    EXPECT_THAT(list_files(folder.path(), ".png"), ElementsAre("a.png", "b.PNG"));
    EXPECT_THAT(get_path_folders(folder.path()), ElementsAre("d.png"));
    EXPECT_THAT(list_files(folder / "missing"), ElementsAre());

    // Emptying removes files, even the leftovers that listings hide, but leaves folders standing.
    ASSERT_TRUE(empty_folder(folder.path()));
    EXPECT_FALSE(file_exists(folder / ".unfinished-x.png"));
    EXPECT_TRUE(folder_exists(folder / "d.png"));
}

TEST(text_lines, take_both_line_ends_and_run_on_empty) {
    line_reader lines("a\r\n\n2.5\nlast");
    EXPECT_EQ(lines.lines_left(), 4u);
    EXPECT_EQ(lines.line(), "a");
    // The empty second line reads as 0 and still uses up its line, so the next number is 2.5.
    EXPECT_EQ(lines.number(), 0);
    EXPECT_EQ(lines.number(), 2.5);
    EXPECT_EQ(lines.line(), "last");
    EXPECT_TRUE(lines.at_end());
    EXPECT_EQ(lines.line(), "");
    // A break inside a value is written as a space, or it would shift all later lines for the
    // reader.
    EXPECT_EQ(line_writer().line("two\nlines").number(3).text(), "two lines\n3\n");
}

TEST(ini_file, an_update_keeps_the_other_entries) {
    const scratch_folder folder;
    ASSERT_TRUE(write_file(folder / "a.ini", "[general]\nx=1\nkept=yes\n[other]\ny=2\n"));
    ASSERT_TRUE(update_ini(folder / "a.ini", "general", {{"x", "0"}}));
    EXPECT_EQ(read_ini(folder / "a.ini", "general", "x"), "0");
    EXPECT_EQ(read_ini(folder / "a.ini", "general", "kept"), "yes");
    EXPECT_EQ(read_ini(folder / "a.ini", "other", "y"), "2");
    // The key y exists only under the other section, so a lookup must not stray across section
    // heads.
    EXPECT_FALSE(read_ini(folder / "a.ini", "general", "y"));
}

}  // namespace
}  // namespace brackwind
