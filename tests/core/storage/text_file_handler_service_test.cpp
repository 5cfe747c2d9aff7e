/*
 * Follows text files through listing, reading, replacing and deleting in one folder tree, where a
 * file is found by its bare name even in a subfolder. Names that lead out of the folder change
 * nothing and give no text.
 */
#include "core/storage/text_file_handler_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/console/console_log.h"
#include "support/disk.h"
#include "support/driver.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(TextFileHandlerService, FindsFilesInSubfoldersAndWritesOnlyInItsOwn) {
    Driver driver(DriverOptions{.android = true});
    const TextFileHandlerService texts(TypePlatform::Android, "Notes");
    // The Notes folder does not exist yet: loading throws, while listing gives an empty result.
    EXPECT_THROW(texts.LoadTextFile("Deep"), std::filesystem::filesystem_error);
    EXPECT_THAT(texts.GetTextFileNames(), ElementsAre());
    // The three leading bytes are the UTF-8 byte order mark, which must not appear in the loaded
    // text.
    PutFile("Private/Notes/Below/Deep.txt", "\xef\xbb\xbfunder");
    PutFile("Private/Notes/Picture.png", "");
    PutFile("Private/Outside.txt", "secret");

    texts.ReplaceTextFile("Top", "one");
    texts.ReplaceTextFile("Top", "two");
    texts.SaveFile("../Outside", "overwritten");
    texts.DeleteTextFile("../Outside");

    EXPECT_THAT(texts.GetTextFileNames(), ElementsAre("Deep", "Top"));
    EXPECT_EQ(texts.LoadTextFile("Deep"), "under");
    EXPECT_EQ(texts.LoadTextFile("Top"), "two");
    EXPECT_EQ(texts.LoadTextFile("../Outside"), std::nullopt);
    EXPECT_EQ(ReadFile("Private/Outside.txt"), "secret");
    EXPECT_THAT(ConsoleLog::History(), testing::ContainsRegex("created and written in path.*replaced in path"));

    texts.DeleteTextFile("Top");
    // Deleting a file that is gone only logs a message.
    texts.DeleteTextFile("Top");
    EXPECT_EQ(texts.LoadTextFile("Top"), std::nullopt);
    EXPECT_THAT(ConsoleLog::History(), HasSubstr("JsonFileHandlerService: File with name 'Top' not found"));
}

}  // namespace
}  // namespace vorlis
