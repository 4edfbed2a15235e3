/*
 * Script mode drives CVelaDlg as a user would, one text line at a time. RunScript reads the
 * script, skips blank and comment lines, and passes each remaining line to Runner::Execute, which
 * dispatches on the first word: main-window commands, tab switches, drops, queued answers, or an
 * action on a control of the page now shown. Before acting, each command checks that the control
 * exists, is enabled and is of a kind that takes the action; otherwise it throws ScriptFailure.
 * RunScript catches that, reports the line number, closes the project and returns 2. Print
 * commands write one flushed line to stdout.
 */
#include "editor/script.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "editor/veladlg.h"
#include "platform/messages.h"

namespace vela {
namespace {

// Exit status for a line that cannot be executed, kept apart from the program's own 0 and 1.
constexpr int kScriptError = 2;

// Thrown by any command that cannot be carried out; only RunScript catches it and turns the reason
// into an error line and exit status.
struct ScriptFailure {
    std::string reason;
};

// Splits "WORD REST": the word, and the rest after the single space that follows it (taken as
// it stands; missing when the line ends with the word).
std::pair<std::string_view, std::string_view> SplitWord(std::string_view line) {
    const std::size_t space = line.find(' ');
    // With no space the rest is an empty view, which callers read as "no argument": for example,
    // "close" alone is accepted only when the rest is empty.
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

std::optional<int> ParseNumber(std::string_view text) {
    // Nine digits at most keeps the value below 1,000,000,000, within int, so the loop cannot
    // overflow; signs, spaces and ten-digit numbers are rejected, so no result is ever negative.
    // "42" gives 4*10+2 = 42.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A missing or malformed number becomes a failure naming what was expected, such as "bad line
// 'x'".
int NumberOrFail(std::string_view text, std::string_view what) {
    const auto n = ParseNumber(text);
    if (!n) throw ScriptFailure{"bad " + std::string(what) + " '" + std::string(text) + "'"};
    return *n;
}

// Lets each command refuse a control whose kind cannot receive that action.
bool Is(const ControlTemplate* c, std::initializer_list<ControlKind> kinds) {
    for (ControlKind k : kinds)
        if (c->kind == k) return true;
    return false;
}

void Print(const Form& form, int id) {
    // Fields in a fixed order: ID, quoted text, selection, item count, then the checked, enabled
    // and visible flags as 0 or 1.
    std::string line = std::to_string(id) + " text=\"" + form.text(id) +
                       "\" sel=" + std::to_string(form.selection(id)) +
                       " items=" + std::to_string(form.itemCount(id)) +
                       " checked=" + (form.checked(id) ? "1" : "0") +
                       " enabled=" + (form.enabled(id) ? "1" : "0") +
                       " visible=" + (form.visible(id) ? "1" : "0") + "\n";
    // Flushed after each line, so the line is on stdout before the next command runs.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

class Runner {
  public:
    explicit Runner(CVelaDlg& dlg) : dlg_(dlg) {}

    void Execute(std::string_view line) {
        // main, tab, drop and answer are matched first; any other word goes to PageCommand, which
        // reports words it does not know.
        auto [command, rest] = SplitWord(line);
        if (command == "main") {
            auto [sub, args] = SplitWord(rest);
            MainCommand(sub, args);
        } else if (command == "tab") {
            // A signed or non-numeric tab is already refused by ParseNumber, so only the upper
            // bound needs checking.
            const int n = NumberOrFail(rest, "tab");
            if (n >= dlg_.pageCount())
                throw ScriptFailure{"tab " + std::to_string(n) + " out of range"};
            // The strip's selection is set first and the dialog's handler is then called directly,
            // so the page switch goes through the same path as a user's pick.
            dlg_.mainForm().select(kTabStrip, n);
            dlg_.OnMainAction(kTabStrip, UserAction::Select, n);
        } else if (command == "drop") {
            // The whole rest is the path, spaces included.
            dlg_.OnDrop(rest);
        } else if (command == "answer") {
            if (rest != "yes" && rest != "no")
                throw ScriptFailure{"answer must be yes or no, not '" + std::string(rest) + "'"};
            // Queues the reply that the message sink gives to the next question the dialog asks.
            dlg_.messages().AnswerNextQuestion(rest == "yes");
        } else {
            PageCommand(command, rest);
        }
    }

  private:
    // The control of the current page, which must exist and be enabled for any user action.
    const ControlTemplate* PageControl(Page& page, std::string_view idText, bool act) {
        // Controls are looked up in both the page's template and its live form, so an ID absent
        // from either is refused.
        const int id = NumberOrFail(idText, "control ID");
        const ControlTemplate* c = page.dialog().Find(id);
        if (!c || !page.form().has(id))
            throw ScriptFailure{"no control " + std::to_string(id) + " on page " +
                                std::string(page.dialog().className)};
        // Only actions require an enabled control; print passes act as false, so it also reports
        // disabled controls.
        if (act && !page.form().enabled(id))
            throw ScriptFailure{"control " + std::to_string(id) + " is disabled"};
        return c;
    }

    void CheckLine(const Form& form, int id, int line) {
        // Only the upper bound is checked, because the line comes from ParseNumber and cannot be
        // negative.
        if (line >= form.itemCount(id))
            throw ScriptFailure{"line " + std::to_string(line) + " out of range for control " +
                                std::to_string(id)};
    }

    void PageCommand(std::string_view command, std::string_view rest) {
        // Page commands always act on the page now shown, not on the page of the current record.
        Page& page = dlg_.page(dlg_.currentPage());
        auto [idText, arg] = SplitWord(rest);
        if (command == "print") {
            const ControlTemplate* c = PageControl(page, idText, false);
            Print(page.form(), c->id);
            return;
        }
        // The command word is checked before the control lookup, so an unknown word is reported as
        // an unknown command rather than as a bad control ID.
        const bool known = command == "edit" || command == "type" || command == "pick" ||
                           command == "check" || command == "uncheck" || command == "click" ||
                           command == "dblclick";
        if (!known) throw ScriptFailure{"unknown command '" + std::string(command) + "'"};
        const ControlTemplate* c = PageControl(page, idText, true);
        const int id = c->id;
        if (command == "edit") {
            if (!Is(c, {ControlKind::Edit, ControlKind::FolderEdit}))
                throw ScriptFailure{"control " + std::to_string(id) + " is not an edit box"};
            page.form().setText(id, arg);
        } else if (command == "type") {
            if (!Is(c, {ControlKind::Combo}))
                throw ScriptFailure{"control " + std::to_string(id) + " has no edit field"};
            // The selection stays only while the text is the selected line's; typing never
            // selects another line.
            page.form().setText(id, arg);
        } else if (command == "pick") {
            if (!Is(c, {ControlKind::Combo, ControlKind::DropList, ControlKind::ListBox}))
                throw ScriptFailure{"control " + std::to_string(id) + " has no lines"};
            const int line = NumberOrFail(arg, "line");
            CheckLine(page.form(), id, line);
            UserPick(page, id, line);
        } else if (command == "dblclick") {
            if (!Is(c, {ControlKind::ListBox}))
                throw ScriptFailure{"control " + std::to_string(id) + " is not a list box"};
            const int line = NumberOrFail(arg, "line");
            CheckLine(page.form(), id, line);
            UserDoubleClick(page, id, line);
        } else if (command == "check" || command == "uncheck") {
            const bool on = command == "check";
            // A check box can be checked or unchecked; a radio button can only be checked, so
            // "uncheck" on a radio is refused.
            if (!Is(c, {ControlKind::CheckBox, ControlKind::Radio}) ||
                (!on && c->kind == ControlKind::Radio))
                throw ScriptFailure{"cannot " + std::string(command) + " control " +
                                    std::to_string(id)};
            UserSetChecked(page, id, on);
        } else {  // click
            if (!Is(c, {ControlKind::Button, ControlKind::CheckBox, ControlKind::Radio}))
                throw ScriptFailure{"control " + std::to_string(id) + " cannot be clicked"};
            UserClick(page, id);
        }
    }

    void MainCommand(std::string_view command, std::string_view rest) {
        Form& main = dlg_.mainForm();
        auto [idText, arg] = SplitWord(rest);
        // "main print status" prints the line built by CVelaDlg::Status. Whether the page is
        // modified is worked out again on each call.
        if (command == "print" && idText == "status") {
            PrintLine(dlg_.Status().Printed());
            return;
        }
        // The whole rest must be "problems" here, while the dblclick below compares only the first
        // word, because that command takes a line number after it.
        if (command == "print" && rest == "problems") {
            PrintProblems();
            return;
        }
        // A line of the check's problem list, double-clicked.
        if (command == "dblclick" && idText == "problems") {
            const int line = NumberOrFail(arg, "line");
            // OnProblemActivated ignores an out-of-range index without a word; the check here
            // turns it into a script failure.
            if (line >= static_cast<int>(dlg_.problems().size()))
                throw ScriptFailure{"line " + std::to_string(line) +
                                    " out of range for the problems"};
            dlg_.OnProblemActivated(line);
            return;
        }
        // "导入游戏数据…" with the paths the user picked, separated by spaces.
        if (command == "import") {
            std::vector<std::filesystem::path> sources;
            // Splits at every space and stops at the first empty word. Two spaces in a row
            // therefore end the list, and a path cannot itself contain a space.
            for (auto [path, more] = SplitWord(rest); !path.empty();
                 std::tie(path, more) = SplitWord(more))
                sources.emplace_back(path);
            if (sources.empty()) throw ScriptFailure{"import needs a path"};
            dlg_.ImportGame(sources);
            return;
        }
        // The window's close box, and the keys the window itself answers.
        if (command == "close" && rest.empty()) {
            // Only a bare "close" maps to the exit button; "close" followed by anything falls
            // through to the control-ID parsing below.
            dlg_.OnMainAction(kButtonExit, UserAction::Click);
            return;
        }
        if (command == "key") {
            if (rest == "Esc") {
                dlg_.OnMainAction(kButtonExit, UserAction::Click);
            } else if (rest == "Ctrl+Z") {
                // Ctrl+Z undoes the last removal only; OnUndoRemove does nothing when there is
                // nothing to undo.
                dlg_.OnUndoRemove();
            } else {
                throw ScriptFailure{"unknown key '" + std::string(rest) + "'"};
            }
            return;
        }
        // Any other subcommand names a main-window control by number, checked against the static
        // template and the live form.
        const int id = NumberOrFail(idText, "control ID");
        const ControlTemplate* c = CVelaDlg::MainTemplate().Find(id);
        if (!c || !main.has(id))
            throw ScriptFailure{"no control " + std::to_string(id) + " on the main window"};
        if (command == "print") {
            Print(main, id);
            return;
        }
        // print has already returned above, so only edit and click reach the enabled check.
        if (command != "edit" && command != "click")
            throw ScriptFailure{"unknown command 'main " + std::string(command) + "'"};
        if (!main.enabled(id))
            throw ScriptFailure{"control " + std::to_string(id) + " is disabled"};
        if (command == "edit") {
            if (!Is(c, {ControlKind::Edit, ControlKind::FolderEdit}))
                throw ScriptFailure{"control " + std::to_string(id) + " is not an edit box"};
            main.setText(id, arg);
            // As the user leaves the field.
            dlg_.KeepIdentity();
        } else {
            if (!Is(c, {ControlKind::Button}))
                throw ScriptFailure{"control " + std::to_string(id) + " is not a button"};
            dlg_.OnMainAction(id, UserAction::Click);
            // Clicking Check also prints the new problem list, so a script sees the result without
            // a separate print.
            if (id == kButtonCheck) PrintProblems();
        }
    }

    static void PrintLine(const std::string& text) {
        const std::string line = text + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }

    void PrintProblems() {
        // Qualified with the namespace to reach the free function rather than Runner's own
        // CheckLine member.
        for (const CheckedProblem& problem : dlg_.problems()) PrintLine(vela::CheckLine(problem));
    }

    CVelaDlg& dlg_;
};

}  // namespace

int RunScript(CVelaDlg& dlg, std::istream& script, std::ostream& err) {
    Runner runner(dlg);
    std::string line;
    // The counter advances for every line read, including skipped ones, so reported numbers match
    // the file's lines.
    for (int number = 1; std::getline(script, line); ++number) {
        // Drops the carriage return of CRLF line endings, so commands such as "answer yes" still
        // compare equal.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // Only a '#' in the first column marks a comment; an indented '#' reaches Execute and
        // fails as an unknown command.
        if (line[0] == '#') continue;
        try {
            runner.Execute(line);
        } catch (const ScriptFailure& failure) {
            err << "script:" << number << ": " << failure.reason << "\n";
            // Closed before returning, so the identity is kept and the session closed just as at a
            // normal end.
            dlg.CloseProject();
            return kScriptError;
        }
        // A command that ended the program, such as the exit button or a failed session open,
        // stops the script with the program's own code; later lines are not run.
        if (dlg.finished()) return dlg.exitCode();
    }
    // The end of the script closes the window as its close box does.
    dlg.CloseProject();
    return 0;
}

}  // namespace vela
