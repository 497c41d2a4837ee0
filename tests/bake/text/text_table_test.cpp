/*
 * Reads short sources into a TextTable and checks the property list it gives or the message of a
 * mistake. bakeSource files the source as lines.txt in a temporary folder, and that name then
 * stands at the head of the messages.
 */
#include "text/text_table.h"

#include <gmock/gmock.h>

#include "support/paths.h"

namespace {

using testing::HasSubstr;

std::string bakeSource(std::string_view source) {
    const support::TempDir folder;
    bake::TextTable table;
    table.read(bake::readLines(folder.write("lines.txt", source)));
    return table.toPropertyList();
}

TEST(TextBaker, EscapesWhatXmlWouldMisread) {
    EXPECT_THAT(bakeSource("line 1 Hein\n    Fish & <chips>\n    炸鱼\n"), HasSubstr("Fish &amp; &lt;chips&gt;"));
}

TEST(TextBaker, NamesTheLineOfAMistake) {
    // A missing text is blamed on the line that opens the entry, a text in the wrong language on
    // its own line. In the last case the kinds and numbers differ, 501 and 5010, yet both entries
    // come to the key "5010": keys must be unique across kinds.
    const std::pair<const char*, const char*> kCases[] = {
        {"    Hello\n", "lines.txt:1: this text belongs to no entry"},
        {"song 1 | 歌\n", "lines.txt:1: there is no kind"},
        {"line | Hello | 你好\n", "lines.txt:1: the entry has no number"},
        {"line 1 | | 你好\n", "lines.txt:1: a text is empty"},
        {"// A note\nline 1\n    Hello\n", "lines.txt:2: expected 2 texts, found 1"},
        {"line 1\n    你好\n    Hello\n", "lines.txt:2: expected English"},
        {"line 1\n    Hello\n    Hello\n", "lines.txt:3: expected Chinese"},
        {"last-words 501 | Ow | 哎哟\nline 5010 | Hello | 你好\n", "lines.txt:2: the key \"5010\" is already taken"},
    };
    for (const auto& mistake : kCases) {
        EXPECT_THAT([&] { bakeSource(mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

}  // namespace
