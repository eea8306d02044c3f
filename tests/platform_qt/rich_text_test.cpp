/*
 * Covers a small tag markup (b, i, size and color) in three ways: the exact rich text it converts
 * to, the plain text left when the tags go, and the character formats QTextDocument reads from the
 * result. Text that only looks like a tag must come through both conversions as ordinary
 * characters.
 */
#include "platform/rich_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RichText, ConvertsTheMarkupToQtRichText) {
    struct Case {
        const char* markup;
        const char* expected;
    };
    // A three-digit colour doubles each digit, so #F00 gives #ff0000, and an eight-digit one loses
    // its last two digits, the alpha. HTML collapses runs of spaces, so inside a line the first
    // space stays plain and the second becomes non-breaking, while at the start of a line both do.
    const std::vector<Case> cases = {
        {"Hello", "Hello"},
        {"a < b & \"c\" > d", "a &lt; b &amp; &quot;c&quot; &gt; d"},
        {"<b>Bold</b> move", "<b>Bold</b> move"},
        {"<i>Hard</i>", "<i>Hard</i>"},
        {"Tap\n<size=18><color=#ffff33>Last viewed was #5</color></size>",
         "Tap<br/><span style=\"font-size:18px\"><span style=\"color:#ffff33\">Last viewed was #5</span></span>"},
        {"<size=22.5>x</size>", "<span style=\"font-size:22.5px\">x</span>"},
        {"<color=#F00>x</color>", "<span style=\"color:#ff0000\">x</span>"},
        {"<color=#FFFF3380>x</color>", "<span style=\"color:#ffff33\">x</span>"},
        {"<color=red>x</color>", "<span style=\"color:#ff0000\">x</span>"},
        // Not the markup's tags: shown as written.
        {"<size=abc>x", "&lt;size=abc&gt;x"},
        {"<size=-4>x", "&lt;size=-4&gt;x"},
        {"<color=#12>x", "&lt;color=#12&gt;x"},
        {"<color=nocolour>x", "&lt;color=nocolour&gt;x"},
        {"<u>x</u>", "&lt;u&gt;x&lt;/u&gt;"},
        {"<<b>x</b>", "&lt;<b>x</b>"},
        {"1 <2 and 3> 2", "1 &lt;2 and 3&gt; 2"},
        // Closing tags that close nothing are dropped; open ones are closed at the end.
        {"x</b></size>", "x"},
        {"<i><b>x", "<i><b>x</b></i>"},
        // Crossed tags: the inner one is closed and reopened.
        {"<b><size=20>x</b>y</size>", "<b><span style=\"font-size:20px\">x</span></b><span style=\"font-size:20px\">y</span>"},
        // Runs of spaces and leading spaces survive.
        {"a  b", "a &nbsp;b"},
        {" a\n  b", "&nbsp;a<br/>&nbsp;&nbsp;b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        // The std::string on the left makes this compare contents, not pointers.
        EXPECT_EQ(RichText::ToQtRichText(QString::fromUtf8(c.markup)).toStdString(), c.expected);
    }
}

TEST(RichText, PlainTextDropsOnlyTheMarkup) {
    EXPECT_EQ(RichText::ToPlainText(QStringLiteral("Tap\n<size=18><color=#ffff33>#5</color></size> <b>now</b>")),
              QStringLiteral("Tap\n#5 now"));
    // Neither an unknown tag nor a known one with a bad value counts as markup, so both stay.
    EXPECT_EQ(RichText::ToPlainText(QStringLiteral("a <u>b</u> <size=x>")), QStringLiteral("a <u>b</u> <size=x>"));
}

// What Qt makes of the converted text: sizes, colours and weight land on the right characters.
TEST(RichText, QtReadsTheSizesColoursAndWeight) {
    QTextDocument doc;
    doc.setHtml(RichText::ToQtRichText(QStringLiteral("<b>A</b><size=18><color=#ffff33>B</color></size>C\nD")));
    const auto formatAt = [&](int position) {
        QTextCursor cursor(&doc);
        // charFormat() describes the character before the cursor, so the format of character 1 (B)
        // is read at position 2.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("ABC\nD"));
    EXPECT_EQ(formatAt(0).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(1).fontWeight(), QFont::Normal);
    EXPECT_EQ(formatAt(1).font().pixelSize(), 18);
    EXPECT_EQ(formatAt(1).foreground().color(), QColor(0xff, 0xff, 0x33));
    // C must carry no colour of its own at all, which shows that the span ended before it.
    EXPECT_FALSE(formatAt(2).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_NE(formatAt(2).font().pixelSize(), 18);
}

}  // namespace
