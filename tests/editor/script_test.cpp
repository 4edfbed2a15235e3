/*
 * Tests RunScript, which drives a HeadlessEditor's dialog from lines of text the way a user would.
 * RunLines feeds a script through an input stream and captures stdout, where print, message and
 * question lines go. It also keeps a separate stream for errors and returns the status with both
 * texts as an Outcome. The tests check that commands edit, check, pick, click and switch tabs, and
 * that message boxes print as one line with their newlines escaped. They also check that a queued
 * answer serves only the next question, and that a bad line stops the script with status 2 and a
 * "script:N:" error before any later line runs.
 */
#include "editor/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::TempDir;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Capture starts before RunScript so that every printed control state and message line lands in
// out, while errors go to their own stream; the two can then be compared exactly and
// independently.
Outcome RunLines(HeadlessEditor& editor, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream err;
    ::testing::internal::CaptureStdout();
    const int status = RunScript(editor.dlg, in, err);
    return {status, ::testing::internal::GetCapturedStdout(), err.str()};
}

TEST(ScriptTest, ActsAsTheUser) {
    TempDir dir;
    HeadlessEditor editor(dir.path());
    ASSERT_EQ(editor.Initialize(), 0);
    // The script mixes a comment, a blank line, CRLF endings and trailing spaces. The \r is
    // dropped, but the space after "2" stays part of the text. Lines without "main" act on the
    // page that is shown; "main" lines act on the main window.
    const Outcome o = RunLines(editor,
                               "# a building with a food yield\r\n"
                               "\n"
                               "edit 1006 Harbor2\n"
                               "edit 1007 港口 2 \n"
                               "edit 1008 描述\r\n"
                               "check 1022\n"
                               "print 1024\n"
                               "pick 1010 14\n"
                               "click 1001\n"
                               "print 1006\n"
                               "main print 1004\n"
                               "tab 12\n"
                               "main edit 1047 \n"
                               "main print 1047\n");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    // Only the print lines reach stdout. 1006 prints empty because click 1001 has saved and reset
    // the page. In "main edit 1047 " the single space after the id is the separator, so the text
    // set is empty.
    EXPECT_EQ(o.out,
              "1024 text=\"1\" sel=-1 items=0 checked=0 enabled=1 visible=1\n"
              "1006 text=\"\" sel=-1 items=0 checked=0 enabled=1 visible=1\n"
              "1004 text=\"上一条\" sel=-1 items=0 checked=0 enabled=1 visible=1\n"
              "1047 text=\"\" sel=-1 items=0 checked=0 enabled=1 visible=1\n");
    EXPECT_EQ(editor.shownPage, 12);
    // Registries are emptied when the project closes, which RunScript's end does here.
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Building")).count(),
              0);  // closed at the end
    // A second editor on the same directory reads the saved record back from disk, so the values
    // below are what the save actually wrote.
    testing::HeadlessEditor reopened(dir.path());
    ASSERT_EQ(reopened.Initialize(), 0);
    const RecordBlock& block = reopened.dlg.project()->block(0);
    PayloadReader r(block);
    EXPECT_EQ(r.GetString(), "Harbor2");
    EXPECT_EQ(r.GetString(), "港口 2 ");  // the trailing space is part of the text
}

TEST(ScriptTest, MessagesArePrintedAndAnswered) {
    TempDir dir;
    HeadlessEditor editor(dir.path());
    ASSERT_EQ(editor.Initialize(), 0);
    // Click 1001 runs twice but only one message is recorded. The second click, after "main click
    // 1003" has finished the dialog, shows nothing, and the script still ends with status 0.
    const Outcome o = RunLines(editor, "click 1001\nmain click 1003\nclick 1001\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(editor.texts(), std::vector<std::string>{"请将相关数据填写完整"});
    EXPECT_TRUE(editor.dlg.finished());
}

TEST(ScriptTest, AnswersGoToTheNextQuestionOnly) {
    TempDir dir;
    HeadlessEditor editor(dir.path());
    ASSERT_EQ(editor.Initialize(), 0);
    // "answer no" queues false for the next question only; the second Ask gets the default true.
    EXPECT_EQ(RunLines(editor, "answer no\n").status, 0);
    EXPECT_FALSE(editor.messages.Ask("vela", "第一问"));
    EXPECT_TRUE(editor.messages.Ask("vela", "第二问"));
}

TEST(ScriptTest, BoxesPrintAsOneLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"一行", "message [vela] 一行\n"},
        {"第一行\r\n第二行\n第三行", "message [vela] 第一行\\n第二行\\n第三行\n"},
        {"结尾\n", "message [vela] 结尾\\n\n"},
    };
    // ScriptLine turns CRLF and LF alike into a literal \n so each box takes exactly one output
    // line; a trailing newline is kept as an escaped \n, not dropped.
    for (const auto& [text, line] : cases) EXPECT_EQ(ScriptLine("message", "vela", text), line);

    StdoutMessageSink sink;
    ::testing::internal::CaptureStdout();
    // The answer is queued before the question is asked. Both questions are still printed, and
    // only the first takes the queued false.
    sink.AnswerNextQuestion(false);
    const bool first = sink.Ask("vela", "清空？\n确定吗");
    const bool second = sink.Ask("vela", "再问");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "question [vela] 清空？\\n确定吗\nquestion [vela] 再问\n");
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST(ScriptTest, LinesThatCannotBeExecuted) {
    // Tabs are numbered from 0, so the number of kinds is the first index with no tab.
    const std::string kTabs = std::to_string(Kinds().size());  // one past the last tab
    const std::pair<std::string, std::string> cases[] = {
        {"jump 3", "script:2: unknown command 'jump'"},
        {"edit 4242 x", "script:2: no control 4242 on page DLG_JianZhu"},
        {"pick 1010 20", "script:2: line 20 out of range for control 1010"},
        {"pick 1010 x", "script:2: bad line 'x'"},
        {"edit 1024 5", "script:2: control 1024 is disabled"},
        {"main click 1002", "script:2: control 1002 is disabled"},
        {"main click 9999", "script:2: no control 9999 on the main window"},
        {"tab " + kTabs, "script:2: tab " + kTabs + " out of range"},
        {"type 1010 x", "script:2: control 1010 has no edit field"},
        {"uncheck 1001", "script:2: cannot uncheck control 1001"},
        {"answer maybe", "script:2: answer must be yes or no, not 'maybe'"},
    };
    for (const auto& [line, message] : cases) {
        TempDir dir;
        HeadlessEditor editor(dir.path());
        ASSERT_EQ(editor.Initialize(), 0);
        // The bad line is always the script's second line, after a comment, hence "script:2:". The
        // edit after it must not run, which the empty 1006 below proves. Each case gets a fresh
        // editor and directory, so no case sees another's changes.
        const Outcome o = RunLines(editor, "# first\n" + line + "\nedit 1006 never\n");
        EXPECT_EQ(o.status, 2) << line;
        EXPECT_EQ(o.err, message + "\n") << line;
        EXPECT_EQ(editor.page(0).text(1006), "") << line;
    }
}

}  // namespace
}  // namespace vela
