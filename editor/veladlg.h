// The main window's logic: identity fields, tab strip, command buttons, the Generate flow.
// The widgets (editor/qt) forward the user's actions here; nothing here includes Qt.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/check.h"
#include "editor/pages/page.h"
#include "generator/package.h"
#include "store/session.h"
#include "store/window.h"
#include "vocabulary/game_import.h"
#include "vocabulary/reference.h"

namespace vela {

// Command buttons of the main window.
enum MainButton : int {
    kButtonDelete = 1001,
    kButtonGenerate = 1002,
    kButtonExit = 1003,
    kButtonPrevious = 1004,
    kButtonNext = 1005,
    kButtonNewRecord = 1006,
    kButtonNewProject = 1025,
    // Ours, beside 生  成: what the game would refuse in the package, before it is written.
    kButtonCheck = 1200,
    // Ours, a command of the window's menu: "导入游戏数据…".
    kCommandImportGame = 1201,
};

// Controls of the main window (dialog 102).
enum MainControl : int {
    kTabStrip = 1000,
    kEditModName = 1007,
    kEditChineseName = 1010,
    kEditAuthor = 1008,
    kEditDescription = 1009,
    kEditModRoot = 1047,
};

inline constexpr std::string_view kWindowCaption = "Vela DLC制作工具 V1.0.0.1";
inline constexpr std::string_view kAboutMenuText = "关于 Vela DLC制作工具(&A)...";
inline constexpr std::string_view kImportGameMenuText = "导入游戏数据(&I)…";

// What only the widgets can do: show one page and hide the others.
class PageHost {
  public:
    virtual ~PageHost() = default;
    virtual void ShowOnlyPage(int index) = 0;
};

// One set of lines per list source (a registry in one combo form, a catalogue), shared by every
// combo box that shows it and rebuilt only when its source has changed.
class SharedLists {
  public:
    const SharedLines& Lines(const ListSource& source, const Registries& registries);

  private:
    struct Entry {
        SharedLines lines;
        std::uint64_t sourceRevision = 0;
    };
    std::map<ListSource, Entry> entries_;
};

// What the status bar says.
struct StatusLine {
    std::string position;   // "第 3 条 / 共 12 条 建筑 Harbor2", or "新记录 / 共 12 条"
    std::string action;     // what the last command did, e.g. "已保存：建筑 Harbor2"
    bool modified = false;  // the page shown differs from what was last shown, saved or reset
    std::string hint;       // what the user can do next, e.g. undo a delete; not printed

    // As script mode prints it: status position="..." action="..." modified=0|1
    std::string Printed() const;
};

using ReferenceOpener = std::function<std::unique_ptr<ReferenceDatabase>(std::string& error)>;

// Reads the hand-written texts the import of the game's databases fills in; false with the reason.
using ReferenceTextsLoader = std::function<bool(ReferenceTexts& texts, std::string& error)>;

// Reads the game's rules for the check; null with the reason when they cannot be read.
using RulesLoader = std::function<std::shared_ptr<const GameRules>(std::string& error)>;

// What only the widgets can do for the check: show its problems in a list the user can open
// records from.
class ProblemsView {
  public:
    virtual ~ProblemsView() = default;
    // `summary` heads the list: how many errors and warnings, or that there are none. With
    // `open` false the list is only brought up to date, if the user has it open.
    virtual void ShowProblems(const std::vector<CheckedProblem>& problems, std::string_view summary,
                              bool open) = 0;
};

// The registries read from a reference database, or why they could not be (registries empty).
struct ReferenceRead {
    std::unique_ptr<Registries> registries;
    std::string error;
};

// Opens the reference database and reads it into new registries; never throws.
ReferenceRead ReadReference(const ReferenceOpener& open);

// The identity the main window starts with for the project at `projectPath`: the one kept beside
// it, else the fields' initial texts.
ModIdentity KeptIdentity(const std::filesystem::path& projectPath);

// Starts reading the reference on a thread of its own, so that it overlaps whatever the caller
// does next (the window system's start). Invalid when no thread could be started.
std::future<ReferenceRead> ReadReferenceAhead(ReferenceOpener open);

class CVelaDlg : public ProjectWindow, public PageContext {
  public:
    using ReferenceOpener = vela::ReferenceOpener;

    CVelaDlg(MessageSink& messages, ReferenceOpener openReference,
             std::filesystem::path projectPath = "vela.dat");
    ~CVelaDlg() override;

    // The main window's own controls, positions in dialog units (370 x 274).
    static const DialogTemplate& MainTemplate();

    // The reference as read ahead for Initialize; later loads (a new project) read afresh.
    void UseReadAhead(std::future<ReferenceRead> read) { readAhead_ = std::move(read); }

    // Wiring by the view, before Initialize.
    void AttachMainForm(Form& form) { main_ = &form; }
    void AttachPageHost(PageHost& host) { host_ = &host; }
    void AttachProblemsView(ProblemsView& view) { problemsView_ = &view; }
    // Where the check's rules come from; read at the first check, not at the start.
    void UseRules(RulesLoader load) { loadRules_ = std::move(load); }
    // Where the import's hand-written texts come from.
    void UseReferenceTexts(ReferenceTextsLoader load) { loadTexts_ = std::move(load); }
    Page& page(int index) { return *pages_[static_cast<std::size_t>(index)]; }
    // One page per kind, in tab order.
    int pageCount() const { return static_cast<int>(pages_.size()); }
    Form& mainForm() { return *main_; }
    int currentPage() const { return currentPage_; }

    // The window's initialisation: default identity texts, registries from the reference
    // database, the project file. Returns 0, or the exit code when the program must end.
    int Initialize();

    // The user's actions on the main window: buttons 1001-1006 and 1025, a tab picked on 1000.
    // "退  出" asks first when the page shown has unsaved changes; the window's close box and
    // Esc are the same action.
    void OnMainAction(int id, UserAction action, int line = -1);
    // The problems of the last check, errors first; empty before the first.
    const std::vector<CheckedProblem>& problems() const { return problems_; }
    // A problem double-clicked in the list: its record shown on its page, the focus on its field.
    void OnProblemActivated(int index);
    // "撤销删除" (Ctrl+Z): puts the last deleted record back, while nothing has changed since.
    void OnUndoRemove();
    bool CanUndoRemove();
    // "导入游戏数据…": the game's databases at `sources` (its cache folder, its two files, or SQL
    // text) imported after the rows of the reference in use, written beside the project
    // (ImportedReferencePath) and read at once: the project is opened again on it, the page shown
    // reset. It asks first when the page shown has unsaved changes. On failure it says why and
    // the project keeps its reference. True when the import is in use.
    bool ImportGame(const std::vector<std::filesystem::path>& sources,
                    std::function<void(int percent, std::string_view step)> progress = {});
    // Keeps the identity fields beside the project file when they differ from what it holds.
    void KeepIdentity();
    // A file or folder dropped on the window: its whole path goes into the mod root field.
    void OnDrop(std::string_view path);
    // Releases the registries, the project and the file; safe to call more than once.
    void CloseProject();

    // Set when the program is to end (button 1003, or a failure that ends it), with its code.
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }

    ProjectSession* session() { return session_.get(); }

    StatusLine Status();

    // ProjectWindow
    void ShowPage(int kind) override;
    void ShowRecord(const RecordBlock& block) override;
    void ResetShownPage() override;
    void RefillLists() override;
    void ResetPages() override;
    void Saved(int position, const RecordBlock& block) override;

    // PageContext
    CProject* project() override;
    Registries& registries() override { return registries_; }
    MessageSink& messages() override { return messages_; }
    void SetStatus(std::string text) override { lastAction_ = std::move(text); }

  private:
    // The record commands a user can reach, from where the cursor stands; `command` is the one
    // that just moved it.
    void SetCommandButtons(int command = 0);
    void EnableButton(int id, bool enabled);
    bool LoadRegistries(Registries& into);
    // The pages reset and the project opened against the registries held now; a failure ends the
    // program with its code, which is returned (0: opened).
    int OpenSession();
    // The identity fields as the file beside the project last gave them, or their defaults.
    void RestoreIdentity();
    // Whether the program may end: yes, unless the page shown has changes and the user says no.
    bool MayEnd();
    bool ShownPageModified();
    // What page `index` shows now is what it was given: a record, or its reset.
    void MarkShown(int index);
    void NoteMove();
    std::string RecordName(const RecordBlock& block) const;
    // The identity fields as they stand, as generation takes them.
    ModIdentity ShownIdentity() const;
    void OnGenerate();
    // Runs the check and lists its problems, in a list opened when `open`; false, with the
    // reason, when it could not run.
    bool RunCheck(std::string& error, bool open);
    // The check after a generation: said in the status bar, the list opened on errors.
    void CheckGenerated();
    std::string ProblemsSummary() const;
    const GameRules* Rules(std::string& error);
    void OnNewProject();
    void Finish(int code);

    MessageSink& messages_;
    ReferenceOpener openReference_;
    std::filesystem::path projectPath_;
    Registries registries_;
    std::unique_ptr<Registries> pendingRegistries_;  // read ahead by the new-project command
    std::future<ReferenceRead> readAhead_;           // read ahead at start-up
    std::vector<std::unique_ptr<Page>> pages_;
    SharedLists lists_;
    std::unique_ptr<ProjectSession> session_;
    Form* main_ = nullptr;
    PageHost* host_ = nullptr;
    int currentPage_ = 0;
    std::string lastAction_;
    std::vector<std::string> baselines_;
    // On an empty project, the arrow that New, Previous and Next hand to each other: with nothing
    // to move to, each still enables the other arrow; 0 when none is enabled.
    int emptyArrow_ = 0;
    bool finished_ = false;
    int exitCode_ = 0;
    bool closed_ = false;
    // The identity file's text as last read or written; kept only once the start read it.
    std::string identityText_;
    bool identityRestored_ = false;
    ProblemsView* problemsView_ = nullptr;
    RulesLoader loadRules_;
    ReferenceTextsLoader loadTexts_;
    std::shared_ptr<const GameRules> rules_;
    std::vector<CheckedProblem> problems_;
    // Changes of the project, counted so that a problem list older than the last one is known.
    std::uint64_t edits_ = 0;
    std::uint64_t checkedEdits_ = 0;
};

}  // namespace vela
