/*
 * Holds the main window's logic without the window toolkit. It builds the main-window template and
 * owns one Page per record kind, the project session, the registries read from the reference
 * database, and the problem list of the last check. Initialize runs once after the main form is
 * attached. It fills in the identity fields and restores them from the kept file, loads the
 * registries, opens the session and repairs a package that was half replaced. User actions arrive
 * through OnMainAction and the other On* methods, which set the status text in lastAction_. Each
 * change to the project increments edits_, and checkedEdits_ records the count a check was made
 * at, so a stale problem list is rebuilt before it is used. A page counts as modified by comparing
 * its entered state with a baseline taken when it last showed something.
 */
#include "editor/veladlg.h"

#include <algorithm>
#include <exception>
#include <new>

#include "editor/game_import_command.h"
#include "editor/kinds.h"
#include "generator/package.h"
#include "generator/record_codec.h"
#include "platform/messages.h"
#include "store/identity_file.h"
#include "store/project.h"

namespace vela {
namespace {

using K = ControlKind;

// The identity fields: the key each is kept under beside vela.dat, its text at the start, and
// the part of the identity it gives.
struct IdentityField {
    // The main-window control that shows this field.
    int id;
    // Key in the identity file; KeptIdentity and RestoreIdentity match keys read from the file
    // against it.
    std::string_view key;
    std::string_view initial;
    // Member of ModIdentity this field fills, so ShownIdentity and KeptIdentity can fill every
    // field with one loop.
    std::string ModIdentity::*member;
};
// Drives the initial texts, reading and writing the identity file, and ShownIdentity; values are
// written in this order. The folder's initial text is empty, so Initialize leaves that field as it
// is.
const IdentityField kIdentityFields[] = {
    {kEditModName, "name", "name", &ModIdentity::name},
    {kEditChineseName, "chinese_name", "名称", &ModIdentity::chineseName},
    {kEditAuthor, "author", "你猜", &ModIdentity::author},
    {kEditDescription, "description", "这是一个DLC。", &ModIdentity::description},
    {kEditModRoot, "dlc_folder", "", &ModIdentity::root},
};

// IDs missing from the table get an empty view.
std::string_view InitialText(int id) {
    for (const IdentityField& f : kIdentityFields)
        if (f.id == id) return f.initial;
    return {};
}

// Every main-window label is 8 high; only the text, position and width vary.
ControlTemplate MainLabel(std::string_view text, int x, int y, int width) {
    return Label(text, x, y, width, 8);
}

ControlTemplate CommandButton(int id, std::string_view text, int x) {
    // All command buttons share one row and one size; only x differs.
    return PushButton(id, text, x, 253, 41, 14);
}

// One tab per record kind, captioned as the kind.
std::vector<std::string_view> TabCaptions() {
    std::vector<std::string_view> captions;
    for (const KindSpec& spec : Kinds()) captions.push_back(spec.caption);
    return captions;
}

// Pages are created in Kinds() order, so a page's index equals its RecordKind value; page(kind),
// ShowPage and the tab strip rely on this.
std::vector<std::unique_ptr<Page>> CreatePages(PageContext& context) {
    std::vector<std::unique_ptr<Page>> pages;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        pages.push_back(CreatePage(static_cast<RecordKind>(k), context));
    return pages;
}

}  // namespace

// Built once, on the first call, as a function-local static; the script runner and the focus code
// search its controls with Find.
const DialogTemplate& CVelaDlg::MainTemplate() {
    static const DialogTemplate dialog = {
        .resource = 102,
        .className = "CVelaDlg",
        .caption = kWindowCaption,
        .width = 370,
        .height = 274,
        .fontName = "Microsoft Sans Serif",
        .fontPoints = 10,
        .controls =
            {
                MainLabel("英文名：", 8, 9, 29),
                EditBox(kEditModName, 38, 7, 30, 12)
                    .Text(InitialText(kEditModName))
                    .Tip("模组的英文名：DLC 文件夹与文件名、文本标签 LOC_英文名 都由它而来，\n"
                         ".modinfo 的模组 id 也由它算出（同名同 id）。"),
                MainLabel("中文名：", 70, 9, 29),
                EditBox(kEditChineseName, 100, 7, 33, 12)
                    .Text(InitialText(kEditChineseName))
                    .Tip("模组在游戏中显示的名称。\n写入文本 LOC_英文名。"),
                MainLabel("作者：", 136, 9, 22),
                EditBox(kEditAuthor, 159, 7, 32, 12)
                    .Text(InitialText(kEditAuthor))
                    .Tip("模组作者。\n写入文本 LOC_英文名_AUTHORS。"),
                MainLabel("描述：", 194, 9, 22),
                EditBox(kEditDescription, 217, 7, 146, 12)
                    .Text(InitialText(kEditDescription))
                    .Tip("模组的说明。\n写入文本 LOC_英文名_DESCRIPTION 与 LOC_英文名_TEASER。"),
                MainLabel("DLC路径：", 8, 24, 27),
                FolderEditBox(kEditModRoot, 35, 22, 328, 11)
                    .Tip("生成到的文件夹：模组写在其中的 DLC/英文名 里。\n"
                         "可把文件夹拖到窗口上。"),
                TabStrip(kTabStrip, 7, 36, 356, 213).Items(TabCaptions()),
                // Eight buttons in the row the seven had: the first and the last keep their
                // places, the others close up evenly.
                CommandButton(kButtonNewProject, "新工程", 7),
                CommandButton(kButtonPrevious, "上一条", 52).Disabled(),
                CommandButton(kButtonNext, "下一条", 97).Disabled(),
                CommandButton(kButtonDelete, "删  除", 142).Disabled(),
                CommandButton(kButtonNewRecord, "新  建", 187),
                CommandButton(kButtonCheck, "检  查", 232)
                    .Disabled()
                    .Tip("检查将生成的DLC：列出游戏会拒绝的内容（错误）和游戏能读入但多半不是本意"
                         "的内容（警告）。\n双击一个问题，转到它所在的记录和字段。不写任何文件。"),
                CommandButton(kButtonGenerate, "生  成", 277).Disabled().Default(),
                CommandButton(kButtonExit, "退  出", 322),
            },
    };
    return dialog;
}

// baselines_ starts with one empty entry per page; MarkShown fills each entry in.
CVelaDlg::CVelaDlg(MessageSink& messages, ReferenceOpener openReference,
                   std::filesystem::path projectPath)
    : messages_(messages),
      openReference_(std::move(openReference)),
      projectPath_(std::move(projectPath)),
      pages_(CreatePages(*this)),
      baselines_(pages_.size()) {}

CVelaDlg::~CVelaDlg() {
    // The forms may be gone already: the identity was kept when the program ended.
    main_ = nullptr;
    // CloseProject returns at once when the project is already closed, so a project closed by the
    // exit button or the script is not closed again.
    CloseProject();
}

CProject* CVelaDlg::project() {
    return session_ ? session_->project() : nullptr;
}

// Needs main_ attached. On failure it returns a nonzero code and marks the dialog finished.
int CVelaDlg::Initialize() {
    for (const IdentityField& f : kIdentityFields)
        if (!f.initial.empty()) main_->setText(f.id, f.initial);
    main_->select(kTabStrip, 0);
    RestoreIdentity();
    if (!LoadRegistries(registries_)) {
        Finish(1);
        return 1;
    }
    // A full table is reported as a warning only, and start-up goes on.
    if (const auto full = FullReferenceTables(registries_, Kinds()); !full.empty()) {
        std::string tables;
        // Joins the table names one per line, with no newline before the first.
        for (const std::string& table : full) tables += (tables.empty() ? "" : "\n") + table;
        messages_.Show(kAppCaption,
                       WithCause("参考数据库中以下表的行数已达到上限 " +
                                     std::to_string(kRegistryLimit) + "，相应的记录将无法保存：",
                                 tables));
    }
    if (const int code = OpenSession(); code != 0) return code;
    // A generation the last run was killed in the middle of leaves its package half replaced.
    if (const std::string done = RecoverPackage(ShownIdentity()); !done.empty())
        messages_.Show(kAppCaption, done);
    // Buttons are set again once the session is open, since the project may already hold records.
    SetCommandButtons();
    return 0;
}

// The registries are handed over only when LoadReference succeeds, so a partly loaded set is never
// returned. An empty opener, or an opener that returns null without an error, ends with the
// generic message at the end.
ReferenceRead ReadReference(const ReferenceOpener& open) {
    ReferenceRead read;
    try {
        auto registries = std::make_unique<Registries>();
        auto db = open ? open(read.error) : nullptr;
        if (db && LoadReference(*db, *registries, read.error))
            read.registries = std::move(registries);
    } catch (const std::bad_alloc&) {
        read.error = WithCause("无法读取参考数据库。", "内存不足");
    } catch (const std::exception& e) {
        read.error = WithCause("无法读取参考数据库。", e.what());
    }
    // Makes sure a failed read always carries a message for LoadRegistries to show.
    if (!read.registries && read.error.empty()) read.error = "无法读取参考数据库。";
    return read;
}

std::future<ReferenceRead> ReadReferenceAhead(ReferenceOpener open) {
    try {
        return std::async(std::launch::async,
                          [open = std::move(open)] { return ReadReference(open); });
    } catch (const std::exception&) {
        return {};  // no thread: Initialize reads the reference itself
    }
}

bool CVelaDlg::LoadRegistries(Registries& into) {
    // get() leaves the future invalid, so only the first load uses the read done ahead; later
    // loads, such as for a new project, open the reference again.
    ReferenceRead read = readAhead_.valid() ? readAhead_.get() : ReadReference(openReference_);
    if (!read.registries) {
        messages_.Show(kAppCaption, read.error);
        return false;
    }
    // On failure into is left unchanged, so the caller's registries stay as they were.
    into = std::move(*read.registries);
    return true;
}

int CVelaDlg::OpenSession() {
    // Pages and buttons are reset, and pending registries moved into registries_, before the new
    // session is built on registries_.
    ResetPages();
    session_ = std::make_unique<ProjectSession>(Kinds(), registries_, *this, messages_,
                                                projectPath_, &PayloadProblem);
    const int code = session_->Open();
    // A failed open marks the program finished with that code, which the script runner then
    // returns.
    if (code != 0) Finish(code);
    return code;
}

void CVelaDlg::ResetPages() {
    SetCommandButtons();
    EnableButton(kButtonExit, true);
    EnableButton(kButtonNewProject, true);
    ShowPage(0);
    // The registries were read before: at start-up, or by the new-project command before it
    // emptied the project, so a database that went missing never costs the open project.
    if (pendingRegistries_) {
        registries_ = std::move(*pendingRegistries_);
        pendingRegistries_.reset();
    }
}

const SharedLines& SharedLists::Lines(const ListSource& source, const Registries& registries) {
    // The cache keeps one entry per source, and that same SharedLines is handed to every combo
    // showing that source.
    Entry& entry = entries_[source];
    const std::uint64_t revision = SourceRevision(registries, source);
    // The lines are rebuilt only when the registries' revision for this source differs from the
    // one recorded, so unchanged lists are not rebuilt.
    if (entry.sourceRevision != revision) {
        entry.lines.Assign(SourceLines(registries, source));
        entry.sourceRevision = revision;
    }
    return entry.lines;
}

void CVelaDlg::RefillLists() {
    // Each list is rebuilt once however many combos show it; a combo whose list has not changed
    // keeps the one it shows.
    for (auto& p : pages_) {
        // Pages not yet attached to a form have no controls to fill.
        if (!p->attached()) continue;
        for (const ControlTemplate& c : p->dialog().controls) {
            if (c.source.filled()) p->form().shareLines(c.id, lists_.Lines(c.source, registries_));
        }
    }
    // Pages are reset after every list is shared, and baselines are taken last, so the freshly
    // reset pages count as unmodified.
    for (auto& p : pages_)
        if (p->attached()) p->Reset();
    for (int i = 0; i < pageCount(); ++i) MarkShown(i);
}

void CVelaDlg::EnableButton(int id, bool enabled) {
    // Before a form is attached, button changes are ignored.
    if (main_) main_->setEnabled(id, enabled);
}

void CVelaDlg::SetCommandButtons(int command) {
    // With records: Previous is on at the end position or past the first record, and Next is on
    // before the end. For example, with 3 records, cursor 0 enables only Next and cursor 3 enables
    // only Previous. In an empty project, the clicked command decides: New or Next enables
    // Previous, Previous enables Next, and any other command turns both off.
    const CProject* p = project();
    const bool any = p && !p->empty();
    // Nothing to move to: New and Next still hand the arrow to Previous, and Previous to Next.
    if (any ||
        (command != kButtonNewRecord && command != kButtonPrevious && command != kButtonNext))
        emptyArrow_ = 0;
    else
        emptyArrow_ = command == kButtonPrevious ? kButtonNext : kButtonPrevious;
    EnableButton(kButtonDelete, any);
    EnableButton(kButtonGenerate, any);
    EnableButton(kButtonCheck, any);
    EnableButton(kButtonPrevious, any ? p->cursor() == p->count() || p->cursor() > 0
                                      : emptyArrow_ == kButtonPrevious);
    EnableButton(kButtonNext, any ? p->cursor() < p->count() : emptyArrow_ == kButtonNext);
}

void CVelaDlg::ShowPage(int kind) {
    // Kinds outside the page range are ignored, so currentPage_ always names an existing page.
    if (kind < 0 || kind >= pageCount()) return;
    currentPage_ = kind;
    if (main_) main_->select(kTabStrip, kind);
    if (host_) host_->ShowOnlyPage(kind);
}

void CVelaDlg::ShowRecord(const RecordBlock& block) {
    // Kinds that save nothing (the picture pages) show nothing.
    if (const KindSpec* spec = SpecOf(Kinds(), block.kind())) {
        ShowRecordOnPage(page(block.kind()), *spec, block);
        MarkShown(block.kind());
    }
}

// One line in the same key=value form as the script's control lines.
std::string StatusLine::Printed() const {
    return "status position=\"" + position + "\" action=\"" + action +
           "\" modified=" + (modified ? "1" : "0");
}

std::string CVelaDlg::RecordName(const RecordBlock& block) const {
    const KindSpec* spec = SpecOf(Kinds(), block.kind());
    // A kind without a spec is named by its number.
    if (!spec) return "类型" + std::to_string(block.kind());
    std::string name(spec->caption);
    const std::string english = vela::RecordName(*spec, block);
    if (!english.empty()) name += " " + english;
    return name;
}

// Called after a record is saved. Counting it in edits_ makes a later problem double-click run the
// check again first.
void CVelaDlg::Saved(int /*position*/, const RecordBlock& block) {
    ++edits_;
    lastAction_ = "已保存：" + RecordName(block);
    SetCommandButtons();
}

namespace {

// Everything of a page a user enters, one line per control.
std::string EnteredState(const DialogTemplate& dialog, const Form& form) {
    // Controls without an ID, and kinds not listed, add nothing, not even a newline. A list box
    // gives each line followed by '\x1f', then its selection.
    std::string out;
    for (const ControlTemplate& c : dialog.controls) {
        if (c.id == kNoId) continue;
        switch (c.kind) {
            case ControlKind::Edit:
            case ControlKind::FolderEdit:
            case ControlKind::Combo:
            case ControlKind::DropList:
                out += form.text(c.id) + '\x1f' + std::to_string(form.selection(c.id));
                break;
            case ControlKind::ListBox:
                for (const std::string& line : form.items(c.id)) out += line + '\x1f';
                out += std::to_string(form.selection(c.id));
                break;
            case ControlKind::CheckBox:
            case ControlKind::Radio:
                out += form.checked(c.id) ? '1' : '0';
                break;
            default:
                continue;
        }
        out += '\n';
    }
    return out;
}

}  // namespace

// The page shown holds changes when it differs from what it last showed (a record, or its reset
// after a save) and from a reset page, since a page reset by its own button loses nothing.
bool CVelaDlg::ShownPageModified() {
    Page& shown = page(currentPage_);
    // An unattached page has nothing entered, so it never counts as modified.
    if (!shown.attached()) return false;
    const std::string now = EnteredState(shown.dialog(), shown.form());
    // Matching the baseline needs no further work; only a difference makes the method build a
    // reset page to compare with.
    if (now == baselines_[static_cast<std::size_t>(currentPage_)]) return false;
    // A throwaway model and page are built and reset with the same shared lists, so the reset
    // state matches what the shown page's own reset would give.
    ControlModel form;
    BuildControlModel(shown.dialog(), form);
    for (const ControlTemplate& c : shown.dialog().controls) {
        if (c.source.filled()) form.shareLines(c.id, lists_.Lines(c.source, registries_));
    }
    std::unique_ptr<Page> fresh = CreatePage(static_cast<RecordKind>(currentPage_), *this);
    fresh->Attach(form);
    fresh->Reset();
    return now != EnteredState(fresh->dialog(), form);
}

void CVelaDlg::MarkShown(int index) {
    Page& p = page(index);
    // Detached pages keep their previous baseline.
    if (p.attached())
        baselines_[static_cast<std::size_t>(index)] = EnteredState(p.dialog(), p.form());
}

StatusLine CVelaDlg::Status() {
    StatusLine status;
    const CProject* p = project();
    // The cursor is zero-based and shown one-based: cursor 1 of 3 reads as record 2 of 3, followed
    // by the record's name.
    const int count = p ? p->count() : 0;
    const std::string total = " / 共 " + std::to_string(count) + " 条";
    // No project, an empty one, or the end position all show the new-record text.
    if (!p || p->empty() || p->AtEndPosition()) {
        status.position = "新记录" + total;
    } else {
        status.position = "第 " + std::to_string(p->cursor() + 1) + " 条" + total + " " +
                          RecordName(*p->current());
    }
    status.action = lastAction_;
    // Worked out again on every call, building a reset page whenever the entered state differs
    // from its baseline.
    status.modified = ShownPageModified();
    if (p && p->CanUndoRemove()) status.hint = "按 Ctrl+Z 撤销删除";
    return status;
}

void CVelaDlg::ResetShownPage() {
    page(currentPage_).Reset();
    MarkShown(currentPage_);
}

void CVelaDlg::OnMainAction(int id, UserAction action, int line) {
    CProject* p = project();
    // The tab strip reacts only to Select; every other control below reacts only to Click.
    if (id == kTabStrip) {
        if (action == UserAction::Select) ShowPage(line);
        return;
    }
    if (action != UserAction::Click) return;
    switch (id) {
        case kButtonDelete:
            if (p && !p->empty()) {
                // The cursor may be at the end position, equal to count, so it is clamped to the
                // last record; with 3 records and cursor 3, record 3 is named.
                const int removed = std::min(p->cursor(), p->count() - 1);
                // The count and status change only when Remove reports 1.
                if (p->Remove() == 1) {
                    ++edits_;
                    lastAction_ = "已删除第 " + std::to_string(removed + 1) + " 条";
                    SetCommandButtons(id);
                }
            }
            break;
        case kButtonGenerate:
            OnGenerate();
            break;
        case kButtonCheck: {
            std::string error;
            if (RunCheck(error, true)) {
                lastAction_ = "检查完毕：" + ProblemsSummary();
            } else {
                lastAction_ = "无法检查";
                messages_.Show(kAppCaption, WithCause("无法检查。", error));
            }
            break;
        }
        case kButtonExit:
            // MayEnd asks only when the shown page is modified; declining keeps the window open
            // and the project untouched.
            if (!MayEnd()) {
                lastAction_ = "未退出";
                break;
            }
            // The project is closed before Finish, so the identity is kept while the forms still
            // exist.
            CloseProject();
            Finish(0);
            break;
        case kButtonPrevious:
            if (p) p->Previous();
            SetCommandButtons(id);
            NoteMove();
            break;
        case kButtonNext:
            if (p) p->Next();
            SetCommandButtons(id);
            NoteMove();
            break;
        case kButtonNewRecord:
            if (p) p->MoveToEnd();
            SetCommandButtons(id);
            // The new record's number is one past the current count, or 1 without a project.
            lastAction_ =
                "新记录：保存时追加为第 " + std::to_string(p ? p->count() + 1 : 1) + " 条";
            break;
        case kButtonNewProject:
            OnNewProject();
            break;
        default:
            break;
    }
    // Keeps the identity after every action that does not end the program; exit has already kept
    // it through CloseProject.
    if (!finished_) KeepIdentity();
}

void CVelaDlg::OnUndoRemove() {
    CProject* p = project();
    if (!p || !p->CanUndoRemove()) return;
    // The position is read before UndoRemove, so the status can name where the record went back.
    const int position = p->removedPosition();
    if (p->UndoRemove() != 1) return;
    ++edits_;
    lastAction_ =
        "已撤销删除：第 " + std::to_string(position + 1) + " 条 " + RecordName(p->block(position));
    SetCommandButtons();
}

bool CVelaDlg::CanUndoRemove() {
    const CProject* p = project();
    return p && p->CanUndoRemove();
}

bool CVelaDlg::MayEnd() {
    return !ShownPageModified() || messages_.Ask(kAppCaption, "当前页有未保存的修改，确定退出吗？");
}

void CVelaDlg::NoteMove() {
    const CProject* p = project();
    // An empty project leaves the status text from SetCommandButtons' caller unchanged.
    if (!p || p->empty()) return;
    lastAction_ = p->AtEndPosition() ? std::string("已到末尾：新记录")
                                     : "已转到第 " + std::to_string(p->cursor() + 1) + " 条";
}

void CVelaDlg::OnNewProject() {
    // Without a session there is no project to clear.
    if (!session_) return;
    // Every record goes: the user says so first.
    if (!messages_.Ask(kAppCaption, "新建工程将清空当前工程的全部记录，确定继续吗？")) {
        lastAction_ = "未新建工程";
        return;
    }
    // The new registries are read before anything is cleared, so a failed read leaves the project
    // and its registries as they were.
    auto fresh = std::make_unique<Registries>();
    if (!LoadRegistries(*fresh)) return;
    // Kept as pending so ResetPages installs them. If NewProject fails they are dropped and the
    // current registries stay.
    pendingRegistries_ = std::move(fresh);
    if (session_->NewProject()) {
        ++edits_;
        lastAction_ = "已新建工程";
    } else {
        pendingRegistries_.reset();
    }
}

ModIdentity CVelaDlg::ShownIdentity() const {
    ModIdentity identity;
    // Needs main_ attached; it reads every identity field from the form.
    for (const IdentityField& f : kIdentityFields) identity.*f.member = main_->text(f.id);
    return identity;
}

void CVelaDlg::OnGenerate() {
    const ModIdentity identity = ShownIdentity();
    // Checked in this order, not the table's order: the first empty field is marked, focused and
    // named, and nothing is generated.
    const std::pair<int, const std::string*> fields[] = {
        {kEditModName, &identity.name},
        {kEditAuthor, &identity.author},
        {kEditDescription, &identity.description},
        {kEditChineseName, &identity.chineseName},
        {kEditModRoot, &identity.root},
    };
    // All marks are cleared first, so a field filled in since the last attempt loses its mark.
    for (const auto& [id, text] : fields) main_->setMarked(id, false);
    for (const auto& [id, text] : fields) {
        if (text->empty()) {
            main_->setMarked(id, true);
            main_->setFocus(id);
            lastAction_ = "请填写：" + FieldName(MainTemplate(), id);
            messages_.Show(kAppCaption, "请将DLC信息填写完整");
            return;
        }
    }
    CProject* p = project();
    if (!p) return;
    // Kept first: should the generation be cut off, the next start finds its package by it.
    KeepIdentity();
    const GenerateResult result = Generate(*p, identity);
    // A recovery message is shown whatever the result code.
    if (!result.recovery.empty()) messages_.Show(kAppCaption, result.recovery);
    switch (result.code) {
        case GenerateResult::Written:
            lastAction_ =
                "DLC已生成：" +
                (std::filesystem::path(identity.root) / "DLC" / PackageName(identity)).string();
            messages_.Show(kAppCaption,
                           result.HasWarning() ? result.WarningText() : "DLC生成成功^_^");
            // After a successful generation the check runs without opening the problem view. The
            // view opens only when the check finds errors.
            CheckGenerated();
            break;
        case GenerateResult::Failed:
            lastAction_ = "生成失败";
            messages_.Show(kAppCaption, result.message);
            break;
        case GenerateResult::Empty:
            lastAction_ = "工程中没有记录，未生成";
            break;
    }
}

namespace {

std::ptrdiff_t ErrorCount(const std::vector<CheckedProblem>& problems) {
    // Every problem that is not an error counts as a warning.
    return std::count_if(problems.begin(), problems.end(),
                         [](const CheckedProblem& q) { return q.error; });
}

// A reason for the status bar, which has one line.
std::string FirstLine(const std::string& text) {
    // With no newline, find gives npos and the whole text is kept.
    return text.substr(0, text.find('\n'));
}

}  // namespace

const GameRules* CVelaDlg::Rules(std::string& error) {
    // Loaded on first use. A failed load leaves rules_ null, so the next call tries again.
    if (!rules_ && loadRules_) rules_ = loadRules_(error);
    if (!rules_ && error.empty()) error = "没有游戏规则数据";
    return rules_.get();
}

bool CVelaDlg::RunCheck(std::string& error, bool open) {
    const CProject* p = project();
    if (!p) {
        error = "没有打开的工程";
        return false;
    }
    // Cleared first, so a failed check leaves an empty list rather than a stale one.
    problems_.clear();
    try {
        const GameRules* rules = Rules(error);
        if (!rules) return false;
        problems_ = CheckProject(*p, ShownIdentity(), *rules);
    } catch (const std::bad_alloc&) {
        error = "内存不足";
        return false;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // Recorded only after a successful check, so the list is known to match the project at this
    // edit count.
    checkedEdits_ = edits_;
    if (problemsView_) problemsView_->ShowProblems(problems_, ProblemsSummary(), open);
    return true;
}

void CVelaDlg::CheckGenerated() {
    std::string error;
    if (!RunCheck(error, false)) {
        lastAction_ += "；无法检查：" + FirstLine(error);
        return;
    }
    // Warnings alone keep the problem view closed; only errors are added to the status and bring
    // the view up.
    const std::ptrdiff_t errors = ErrorCount(problems_);
    if (errors == 0) return;
    lastAction_ += "；检查发现 " + std::to_string(errors) + " 个游戏会拒绝的错误，见检查结果";
    if (problemsView_) problemsView_->ShowProblems(problems_, ProblemsSummary(), true);
}

std::string CVelaDlg::ProblemsSummary() const {
    // For example, 2 errors and 1 warning give the count of errors, a separator, then the count of
    // warnings; with no problems at all, the no-problems text.
    const std::ptrdiff_t errors = ErrorCount(problems_);
    const std::ptrdiff_t warnings = static_cast<std::ptrdiff_t>(problems_.size()) - errors;
    if (errors == 0 && warnings == 0) return "没有发现问题";
    std::string text = "发现 ";
    if (errors > 0) text += std::to_string(errors) + " 个错误";
    if (errors > 0 && warnings > 0) text += "、";
    if (warnings > 0) text += std::to_string(warnings) + " 个警告";
    return text;
}

void CVelaDlg::OnProblemActivated(int index) {
    // Out-of-range indexes are ignored without a word.
    if (index < 0 || static_cast<std::size_t>(index) >= problems_.size()) return;
    // The list is made again and nothing is shown; the user has to activate a problem again in the
    // new list.
    if (checkedEdits_ != edits_) {
        // The positions the list names may have moved: it is made again before anything is shown.
        std::string error;
        if (RunCheck(error, true))
            lastAction_ = "工程已改动，已重新检查：" + ProblemsSummary();
        else
            lastAction_ = "工程已改动，无法重新检查：" + FirstLine(error);
        return;
    }
    const CheckedProblem problem = problems_[static_cast<std::size_t>(index)];
    CProject* p = project();
    // A record index that is negative or past the project's records marks a problem of the package
    // as a whole.
    if (problem.record < 0 || !p || problem.record >= p->count()) {
        // A problem of the package as a whole: the identity field it names, if any.
        if (problem.field != 0 && main_ && MainTemplate().Find(problem.field)) {
            main_->setFocus(problem.field);
            lastAction_ = "请改正：" + FieldName(MainTemplate(), problem.field);
        }
        return;
    }
    const std::string where = "第 " + std::to_string(problem.record + 1) + " 条";
    // No question is asked when the record is already shown, since nothing on the page would be
    // replaced.
    const bool shownAlready = p->cursor() == problem.record;
    if (!shownAlready && ShownPageModified() &&
        !messages_.Ask(kAppCaption, "当前页有未保存的修改，确定转到" + where + "吗？")) {
        lastAction_ = "未转到" + where;
        return;
    }
    if (!shownAlready) p->MoveTo(problem.record);
    SetCommandButtons();
    lastAction_ = "已转到" + where;
    const int kind = p->block(problem.record).kind();
    // Focus moves only when the problem names a field that exists on that kind's page.
    if (problem.field != 0 && kind >= 0 && kind < pageCount()) {
        Page& shown = page(kind);
        if (shown.dialog().Find(problem.field)) {
            shown.form().setFocus(problem.field);
            lastAction_ += "：" + FieldName(shown.dialog(), problem.field);
        }
    }
}

void CVelaDlg::OnDrop(std::string_view path) {
    // An empty path is ignored; KeepIdentity still runs, and writes nothing when the fields have
    // not changed.
    if (!path.empty() && main_) main_->setText(kEditModRoot, path);
    KeepIdentity();
}

// Reads the identity without a window: the defaults, overlaid by the file's values. Unknown keys
// are ignored, and a missing or damaged file gives the defaults alone.
ModIdentity KeptIdentity(const std::filesystem::path& projectPath) {
    ModIdentity identity;
    for (const IdentityField& f : kIdentityFields) identity.*f.member = f.initial;
    IdentityValues values;
    if (ReadIdentity(IdentityPath(projectPath), values) != IdentityRead::Read) return identity;
    for (const auto& [key, value] : values) {
        for (const IdentityField& f : kIdentityFields)
            if (key == f.key) identity.*f.member = value;
    }
    return identity;
}

void CVelaDlg::RestoreIdentity() {
    const std::filesystem::path path = IdentityPath(projectPath_);
    IdentityValues values;
    switch (ReadIdentity(path, values)) {
        case IdentityRead::Missing:
            break;
        case IdentityRead::Damaged:
            // Only the status notes the damage; the fields keep the defaults Initialize wrote.
            lastAction_ = "DLC信息文件 " + path.filename().string() + " 已损坏，已使用默认值";
            break;
        case IdentityRead::Read:
            for (const auto& [key, value] : values) {
                for (const IdentityField& f : kIdentityFields)
                    if (key == f.key) main_->setText(f.id, value);
            }
            break;
    }
    IdentityValues shown;
    for (const IdentityField& f : kIdentityFields)
        shown.emplace_back(std::string(f.key), main_->text(f.id));
    // A damaged file is written again with the first change, not before.
    identityText_ = IdentityText(shown);
    // Until this is set KeepIdentity does nothing, so the defaults written in Initialize never
    // overwrite the file before it is read.
    identityRestored_ = true;
}

void CVelaDlg::KeepIdentity() {
    if (!identityRestored_ || !main_) return;
    IdentityValues values;
    for (const IdentityField& f : kIdentityFields)
        values.emplace_back(std::string(f.key), main_->text(f.id));
    std::string text = IdentityText(values);
    // The file is written only when its text would change.
    if (text == identityText_) return;
    std::string reason;
    if (!WriteIdentity(IdentityPath(projectPath_), values, reason)) {
        // Said in the status bar only: every change would bring a box up again.
        lastAction_ = "无法保存DLC信息：" + reason;
        return;
    }
    identityText_ = std::move(text);
}

bool CVelaDlg::ImportGame(const std::vector<std::filesystem::path>& sources,
                          std::function<void(int percent, std::string_view step)> progress) {
    // Each failure before the session is closed leaves the project on the reference it had.
    if (!session_ || !project()) return false;
    if (ShownPageModified() &&
        !messages_.Ask(kAppCaption, "当前页有未保存的修改，导入游戏数据后将丢失，确定继续吗？")) {
        lastAction_ = "未导入游戏数据";
        return false;
    }
    const auto fail = [&](const std::string& why) {
        messages_.Show(kAppCaption,
                       WithCause("导入游戏数据失败，工程仍使用原来的参考数据库。", why));
        lastAction_ = "导入游戏数据失败";
        return false;
    };
    ReferenceTexts texts;
    std::string error;
    if (!loadTexts_) return fail("程序中没有参考数据的文字表");
    if (!loadTexts_(texts, error)) return fail(error);
    // The rows the project may refer to now keep their places: those of the reference in use.
    const std::unique_ptr<ReferenceDatabase> keep =
        openReference_ ? openReference_(error) : nullptr;
    if (!keep) return fail(error);
    GameImportRequest request{.sources = sources,
                              .output = ImportedReferencePath(projectPath_),
                              .keep = keep.get(),
                              .progress = std::move(progress)};
    auto fresh = std::make_unique<Registries>();
    ImportResult result;
    if (!RunGameImport(request, texts, result, error, fresh.get())) return fail(error);
    const std::filesystem::path output = request.output;
    // From now on every reference load opens the imported file, including a later new project.
    openReference_ = [output](std::string& why) -> std::unique_ptr<ReferenceDatabase> {
        return SqliteReference::Open(output, why);
    };
    // The project is read again against the new registries, as at a start.
    KeepIdentity();
    // The session is closed before registries_ is replaced; OpenSession then builds a new session
    // on the new registries.
    session_->Close();
    registries_ = std::move(*fresh);
    // A failed open has already marked the program finished with its code.
    if (OpenSession() != 0) return false;
    ++edits_;
    SetCommandButtons();
    lastAction_ = "已导入游戏数据：原有的行保持原位，追加 " + std::to_string(result.appended) +
                  " 行（" + output.filename().string() + "）";
    if (!result.warnings.empty())
        lastAction_ += "，" + std::to_string(result.warnings.size()) + " 条提示";
    return true;
}

void CVelaDlg::CloseProject() {
    // closed_ makes this run once, whether it is reached from exit, the script or the destructor.
    if (closed_) return;
    closed_ = true;
    KeepIdentity();
    if (session_) session_->Close();
    // The registries are released after the session that used them is closed.
    registries_.Release();
}

void CVelaDlg::Finish(int code) {
    // Only records the end; the script runner and the window decide what to do once finished() is
    // true.
    finished_ = true;
    exitCode_ = code;
}

}  // namespace vela
