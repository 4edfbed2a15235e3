/*
 * Runs the project file through its life: the start-up opening, the new-project command and
 * closing. Open has ProjectFile open or create the file, then has CProject::Load build the chain
 * from it. It then reports what the opening found, one message each, before it attaches the window
 * and refills its lists. LoadFindings puts a partial last block and the damaged records into one
 * text. NewProject and Close release the registries before they drop the project, and the project
 * goes before the file it points at.
 */
#include "store/session.h"

#include <cerrno>

#include "platform/file_ops.h"
#include "platform/messages.h"
#include "store/window.h"

namespace vela {

namespace {

// At most this many damaged records are named at the start; the rest are counted.
constexpr std::size_t kListedDamaged = 10;

}  // namespace

ProjectSession::ProjectSession(KindTable kinds, Registries& registries, ProjectWindow& window,
                               MessageSink& messages, std::filesystem::path path,
                               PayloadCheck checkPayload)
    : kinds_(kinds),
      registries_(registries),
      window_(window),
      messages_(messages),
      path_(std::move(path)),
      checkPayload_(std::move(checkPayload)) {}

ProjectSession::~ProjectSession() = default;

int ProjectSession::Open() {
    auto opened = ProjectFile::Open(path_);
    switch (opened.status) {
        case ProjectFile::OpenStatus::OpenFailed:
            messages_.Show(kAppCaption, WithCause("打开工程失败！", opened.reason));
            return 1;
        case ProjectFile::OpenStatus::CreateFailed:
            messages_.Show(kAppCaption, WithCause("新建工程失败！", opened.reason));
            return 1;
        case ProjectFile::OpenStatus::Opened:
        case ProjectFile::OpenStatus::Created:
            break;
    }
    file_ = std::move(opened.file);
    project_ = CProject::Load(kinds_, *file_, registries_, messages_);
    if (!project_) {
        // errno is taken at once, before the reset and the message building can change it.
        const int error = errno;
        file_.reset();
        messages_.Show(kAppCaption, WithCause("打开工程失败！", fileops::SystemReason(error)));
        return 1;
    }
    // The start's messages come in a fixed order: the recovered change, the unused journal, the
    // journal left in place, the read-only notice, then the load findings.
    if (opened.recovered) {
        messages_.Show(kAppCaption,
                       opened.recoveredGrowth
                           ? "上次退出时有一次撤销删除未完成，已复原：工程与撤销删除之前相同。"
                           : "上次退出时有一次删除未完成，已撤销：工程与删除之前相同。");
    }
    if (opened.staleJournal) {
        messages_.Show(
            kAppCaption,
            "发现一个不属于当前工程文件的日志文件（上次中断的修改之后工程文件已被替换），"
            "未使用，已改名为 " +
                ProjectFile::StaleJournalPath(path_).filename().string() + "；工程文件保持原样。");
    }
    const std::string name = path_.filename().string();
    if (opened.journalLeft) {
        messages_.Show(kAppCaption, "上次退出时有一次修改未完成，但工程文件 " + name +
                                        " 是只读的，无法撤销：工程保持中断时的样子，可能不完整。");
    }
    if (file_->readOnly()) {
        messages_.Show(
            kAppCaption,
            "工程文件 " + name + " 是只读的，只能查看：保存、删除、撤销删除和新工程都不可用。");
    }
    // LoadFindings reads both file_ and project_, so it can only run once both are set.
    if (const std::string findings = LoadFindings(); !findings.empty())
        messages_.Show(kAppCaption, findings);
    // The window is attached only after every message. RefillLists then fills the combos from the
    // registries that Load has registered the records' types into.
    project_->SetWindow(&window_);
    window_.RefillLists();
    return 0;
}

std::string ProjectSession::LoadFindings() const {
    std::string text;
    const auto length = file_->Length();
    // Load takes whole blocks only. For a length of 3 × 4096 + 100, partial is 100 and count() is
    // 3, so record 4 is named as 100 bytes long. A length with no value counts as 0, and nothing
    // is reported.
    if (const std::int64_t partial = length ? *length % kBlockSize : 0; partial > 0) {
        const int whole = project_->count();
        text = "工程文件末尾的第 " + std::to_string(whole + 1) + " 条记录不完整（只有 " +
               std::to_string(partial) + " 字节），已忽略；" +
               (whole > 0 ? "前 " + std::to_string(whole) + " 条记录已载入。"
                          : std::string("没有完整的记录。"));
    }
    const std::vector<std::string> damaged = project_->DamagedRecords(checkPayload_);
    if (!damaged.empty()) {
        if (!text.empty()) text += "\n";
        text += "工程文件中以下记录已损坏，已按原样保留（未删除，也未修改）：";
        // With 15 damaged records, the first 10 are listed and a last line gives the total of 15.
        for (std::size_t i = 0; i < damaged.size() && i < kListedDamaged; ++i)
            text += "\n" + damaged[i];
        if (damaged.size() > kListedDamaged)
            text += "\n等 " + std::to_string(damaged.size()) + " 条";
    }
    return text;
}

bool ProjectSession::NewProject() {
    // The file is emptied before anything else is touched, so a failure leaves the registries, the
    // project and the window as they were. With no file, the cause is empty.
    if (!file_ || !file_->Truncate(0)) {
        messages_.Show(kAppCaption, WithCause("新建工程失败！", file_ ? file_->error() : ""));
        return false;
    }
    // The registries are released and the old project is dropped before ResetPages rebuilds the
    // registries. The new, empty project then writes to the same file.
    registries_.Release();
    project_.reset();
    window_.ResetPages();
    project_ = std::make_unique<CProject>(kinds_, registries_, messages_, file_.get());
    project_->SetWindow(&window_);
    window_.RefillLists();
    return true;
}

// The project is reset before the file because the project holds a raw pointer to it.
void ProjectSession::Close() {
    registries_.Release();
    project_.reset();
    file_.reset();
}

}  // namespace vela
