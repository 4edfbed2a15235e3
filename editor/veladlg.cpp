#include "editor/veladlg.h"

#include "generator/package.h"
#include "platform/messages.h"
#include "store/project.h"

namespace vela {
namespace {

using K = ControlKind;

ControlTemplate Label(std::string_view text, int x, int y, int width) {
    return {kNoId, K::Static, text, x, y, width, 8};
}

ControlTemplate Button(int id, std::string_view text, int x, bool enabled, bool isDefault = false) {
    return {id, K::Button, text, x, 253, 41, 14, {}, true, enabled, isDefault};
}

// One tab per record kind, captioned as the kind.
std::vector<std::string_view> TabCaptions() {
    std::vector<std::string_view> captions;
    for (int kind = 0; kind < kPageCount; ++kind) captions.push_back(KindCaption(kind));
    return captions;
}

}  // namespace

const DialogTemplate& CVelaDlg::MainTemplate() {
    static const DialogTemplate dialog = {
        102,
        "CVelaDlg",
        kWindowCaption,
        370,
        274,
        "Microsoft Sans Serif",
        10,
        {
            Label("英文名：", 8, 9, 29),
            {kEditModName, K::Edit, "name", 38, 7, 30, 12},
            Label("中文名：", 70, 9, 29),
            {kEditChineseName, K::Edit, "名称", 100, 7, 33, 12},
            Label("作者：", 136, 9, 22),
            {kEditAuthor, K::Edit, "你猜", 159, 7, 32, 12},
            Label("描述：", 194, 9, 22),
            {kEditDescription, K::Edit, "这是一个DLC。", 217, 7, 146, 12},
            Label("DLC路径：", 8, 24, 27),
            {kEditModRoot, K::FolderEdit, "", 35, 22, 328, 11},
            {kTabStrip, K::Tab, "", 7, 36, 356, 213, TabCaptions()},
            Button(kButtonNewProject, "新工程", 7, true),
            Button(kButtonPrevious, "上一条", 63, false),
            Button(kButtonNext, "下一条", 108, false),
            Button(kButtonDelete, "删  除", 161, false),
            Button(kButtonNewRecord, "新  建", 214, true),
            Button(kButtonGenerate, "生  成", 268, false, true),
            Button(kButtonExit, "退  出", 322, true),
        },
    };
    return dialog;
}

CVelaDlg::CVelaDlg(MessageSink& messages, ReferenceOpener openReference,
                   std::filesystem::path projectPath)
    : messages_(messages),
      openReference_(std::move(openReference)),
      projectPath_(std::move(projectPath)),
      pages_(CreatePages(*this)) {}

CVelaDlg::~CVelaDlg() {
    CloseProject();
}

CProject* CVelaDlg::project() {
    return session_ ? session_->project() : nullptr;
}

int CVelaDlg::Initialize() {
    main_->setText(kEditModName, "name");
    main_->setText(kEditChineseName, "名称");
    main_->setText(kEditAuthor, "你猜");
    main_->setText(kEditDescription, "这是一个DLC。");
    main_->select(kTabStrip, 0);
    if (!LoadRegistries(registries_)) {
        Finish(1);
        return 1;
    }
    if (const auto full = FullReferenceTables(registries_); !full.empty()) {
        std::string tables;
        for (const std::string& table : full) tables += (tables.empty() ? "" : "\n") + table;
        messages_.Show(kAppCaption,
                       WithCause("参考数据库中以下表的行数已达到上限 " +
                                     std::to_string(kRegistryLimit) + "，相应的记录将无法保存：",
                                 tables));
    }
    ResetPages();
    session_ = std::make_unique<ProjectSession>(registries_, *this, messages_, projectPath_);
    if (const int code = session_->Open(); code != 0) {
        Finish(code);
        return code;
    }
    return 0;
}

bool CVelaDlg::LoadRegistries(Registries& into) {
    std::string error;
    auto db = openReference_ ? openReference_(error) : nullptr;
    if (!db || !LoadReference(*db, into, error)) {
        messages_.Show(kAppCaption, error.empty() ? "无法读取参考数据库。" : error);
        return false;
    }
    return true;
}

void CVelaDlg::ResetPages() {
    for (int id : {kButtonDelete, kButtonGenerate, kButtonPrevious, kButtonNext})
        EnableButton(id, false);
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

void CVelaDlg::RefillLists() {
    for (const ListFill& fill : RegistryListFills()) {
        Page& p = page(fill.page);
        if (!p.attached()) continue;
        switch (fill.source) {
            case ListFill::Registry:
                registries_.Get(fill.registry).FillCombo(p.form(), fill.control, fill.form);
                break;
            case ListFill::ModifierCatalogue:
                FillCatalogueCombo(p.form(), fill.control, registries_.modifierTypes);
                break;
            case ListFill::RequirementCatalogue:
                FillCatalogueCombo(p.form(), fill.control, registries_.requirementTypes);
                break;
        }
    }
    for (auto& p : pages_)
        if (p->attached()) p->Reset();
}

void CVelaDlg::EnableButton(int id, bool enabled) {
    if (main_) main_->setEnabled(id, enabled);
}

void CVelaDlg::ShowPage(int kind) {
    if (kind < 0 || kind >= kPageCount) return;
    currentPage_ = kind;
    if (main_) main_->select(kTabStrip, kind);
    if (host_) host_->ShowOnlyPage(kind);
}

void CVelaDlg::ShowRecord(const RecordBlock& block) {
    CProject* p = project();
    if (!p) return;
    switch (static_cast<RecordKind>(block.kind())) {
        case RecordKind::Building:
            page(0).Reset();
            p->ShowBuilding(page(0).form(), block);
            break;
        default:
            // Kinds whose pages are still to come, and the picture pages, show nothing.
            break;
    }
}

void CVelaDlg::ResetShownPage() {
    page(currentPage_).Reset();
}

void CVelaDlg::OnMainAction(int id, UserAction action, int line) {
    CProject* p = project();
    if (id == kTabStrip) {
        if (action == UserAction::Select) ShowPage(line);
        return;
    }
    if (action != UserAction::Click) return;
    switch (id) {
        case kButtonDelete:
            if (p) p->Remove();
            break;
        case kButtonGenerate:
            OnGenerate();
            break;
        case kButtonExit:
            CloseProject();
            Finish(0);
            break;
        case kButtonPrevious:
            if (p && p->Previous() <= 0) EnableButton(kButtonPrevious, false);
            EnableButton(kButtonNext, true);
            break;
        case kButtonNext:
            if (p && p->Next() < 0) EnableButton(kButtonNext, false);
            EnableButton(kButtonPrevious, true);
            break;
        case kButtonNewRecord:
            if (p) p->MoveToEnd();
            EnableButton(kButtonPrevious, true);
            EnableButton(kButtonNext, false);
            break;
        case kButtonNewProject:
            OnNewProject();
            break;
        default:
            break;
    }
}

void CVelaDlg::OnNewProject() {
    if (!session_) return;
    auto fresh = std::make_unique<Registries>();
    if (!LoadRegistries(*fresh)) return;
    pendingRegistries_ = std::move(fresh);
    if (!session_->NewProject()) pendingRegistries_.reset();
}

void CVelaDlg::OnGenerate() {
    ModIdentity identity;
    identity.name = main_->text(kEditModName);
    identity.author = main_->text(kEditAuthor);
    identity.description = main_->text(kEditDescription);
    identity.chineseName = main_->text(kEditChineseName);
    identity.root = main_->text(kEditModRoot);
    for (const std::string* text : {&identity.name, &identity.author, &identity.description,
                                    &identity.chineseName, &identity.root}) {
        if (text->empty()) {
            messages_.Show(kAppCaption, "请将DLC信息填写完整");
            return;
        }
    }
    CProject* p = project();
    if (!p) return;
    const GenerateResult result = p->Generate(identity);
    switch (result.code) {
        case GenerateResult::Written:
            messages_.Show(kAppCaption,
                           result.HasWarning() ? result.WarningText() : "DLC生成成功^_^");
            break;
        case GenerateResult::Failed:
            messages_.Show(kAppCaption, result.message);
            break;
        case GenerateResult::Empty:
            break;
    }
}

void CVelaDlg::OnDrop(std::string_view path) {
    if (!path.empty() && main_) main_->setText(kEditModRoot, path);
}

void CVelaDlg::CloseProject() {
    if (closed_) return;
    closed_ = true;
    if (session_) session_->Close();
    registries_.Release();
}

void CVelaDlg::Finish(int code) {
    finished_ = true;
    exitCode_ = code;
}

}  // namespace vela
