#include "store/session.h"

#include <cerrno>

#include "platform/file_ops.h"
#include "platform/messages.h"
#include "store/window.h"

namespace vela {

ProjectSession::ProjectSession(KindTable kinds, Registries& registries, ProjectWindow& window,
                               MessageSink& messages, std::filesystem::path path)
    : kinds_(kinds),
      registries_(registries),
      window_(window),
      messages_(messages),
      path_(std::move(path)) {}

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
        const int error = errno;
        file_.reset();
        messages_.Show(kAppCaption, WithCause("打开工程失败！", fileops::SystemReason(error)));
        return 1;
    }
    if (opened.recovered) {
        messages_.Show(kAppCaption,
                       opened.recoveredGrowth
                           ? "上次退出时有一次撤销删除未完成，已复原：工程与撤销删除之前相同。"
                           : "上次退出时有一次删除未完成，已撤销：工程与删除之前相同。");
    }
    project_->SetWindow(&window_);
    window_.RefillLists();
    return 0;
}

bool ProjectSession::NewProject() {
    if (!file_ || !file_->Truncate(0)) {
        messages_.Show(kAppCaption, WithCause("新建工程失败！", file_ ? file_->error() : ""));
        return false;
    }
    registries_.Release();
    project_.reset();
    window_.ResetPages();
    project_ = std::make_unique<CProject>(kinds_, registries_, messages_, file_.get());
    project_->SetWindow(&window_);
    window_.RefillLists();
    return true;
}

void ProjectSession::Close() {
    registries_.Release();
    project_.reset();
    file_.reset();
}

}  // namespace vela
