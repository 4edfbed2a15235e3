#include "store/project.h"

#include <algorithm>
#include <span>

#include "platform/file.h"
#include "platform/messages.h"
#include "store/window.h"

namespace vela {

CProject::CProject(const KindTable& kinds, Registries& registries, MessageSink& messages,
                   ProjectFile* file)
    : kinds_(kinds), registries_(registries), messages_(messages), file_(file) {}

CProject::~CProject() = default;

std::unique_ptr<CProject> CProject::Load(const KindTable& kinds, ProjectFile& file,
                                         Registries& registries, MessageSink& messages) {
    std::vector<std::uint8_t> bytes;
    if (!file.ReadAll(bytes)) return nullptr;
    return FromBytes(kinds, bytes, registries, messages, &file);
}

std::unique_ptr<CProject> CProject::FromBytes(const KindTable& kinds,
                                              std::span<const std::uint8_t> bytes,
                                              Registries& registries, MessageSink& messages,
                                              ProjectFile* file) {
    auto project = std::make_unique<CProject>(kinds, registries, messages, file);
    // A partial block at the end is ignored.
    const std::size_t whole = bytes.size() / kBlockSize;
    project->blocks_.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i) {
        auto block = std::make_unique<RecordBlock>();
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kBlockSize), kBlockSize,
                    block->image.begin());
        project->blocks_.push_back(std::move(block));
    }
    project->cursor_ = project->count();
    for (const auto& block : project->blocks_) {
        if (const KindSpec* spec = SpecOf(kinds, block->kind()))
            RegisterRecord(*spec, *block, registries, project->traitLinks_);
    }
    return project;
}

void CProject::RebuildTraitLinks() {
    traitLinks_.clear();
    for (const auto& block : blocks_) {
        const KindSpec* spec = SpecOf(kinds_, block->kind());
        if (!spec || !spec->traitTail) continue;
        if (auto links = PayloadReader(*block).TailLinks())
            traitLinks_.insert(traitLinks_.end(), links->begin(), links->end());
    }
}

const RecordBlock* CProject::current() const {
    if (blocks_.empty()) return nullptr;
    const int position = cursor_ < count() ? cursor_ : count() - 1;
    return blocks_[static_cast<size_t>(position)].get();
}

void CProject::Enable(int id, bool on) {
    if (window_) window_->EnableButton(id, on);
}

std::optional<CProject::Target> CProject::BeginRecord(RecordKind kind) {
    if (blocks_.empty() || cursor_ >= count()) return Target{count(), true};
    if (blocks_[static_cast<size_t>(cursor_)]->kind() == static_cast<std::int32_t>(kind))
        return Target{cursor_, false};
    messages_.Show("游标错误", "请点击下一个按钮直至该按钮为灰色再尝试该操作！");
    return std::nullopt;
}

bool CProject::SaveRecord(const KindSpec& spec,
                          const std::function<void(PayloadWriter&)>& compose) {
    const auto target = BeginRecord(spec.kind);
    if (!target) return false;
    PayloadWriter writer;
    compose(writer);
    auto block = std::make_unique<RecordBlock>();
    block->setIndex(target->position);
    block->setKind(static_cast<std::int32_t>(spec.kind));
    block->setUsed(writer.used());
    std::copy_n(writer.data(), writer.used(), block->payload());
    // The registry is chosen by the leading flag, which the payload holds before any overflow.
    if (spec.leadingFlag || spec.registers) {
        const std::int32_t flag = spec.leadingFlag ? PayloadReader(*block).GetInt() : 0;
        if (const Registration* r = RegistrationOf(spec, flag);
            r && !registries_.Get(r->registry).CheckCapacity(messages_, r->fullText))
            return false;
    }
    if (writer.overflowed()) {
        messages_.Show(spec.overflow.caption, spec.overflow.text);
        return false;
    }
    // The file first: when it cannot take the record, memory stays as it was.
    if (file_ && !file_->WriteAt(static_cast<std::int64_t>(target->position) * kBlockSize,
                                 std::span<const std::uint8_t>(block->image))) {
        messages_.Show(kAppCaption, kWriteFailedText);
        return false;
    }
    if (target->append) {
        blocks_.push_back(std::move(block));
        cursor_ = count() - 1;
    } else {
        blocks_[static_cast<size_t>(target->position)] = std::move(block);
    }
    RegisterRecord(spec, *blocks_[static_cast<size_t>(target->position)], registries_, traitLinks_);
    Enable(kButtonPrevious, true);
    Enable(kButtonDelete, true);
    Enable(kButtonGenerate, true);
    return true;
}

void CProject::CommitCurrent() {
    // The save has already written the record to its place in the file.
    if (window_ && !blocks_.empty()) window_->Saved(std::min(cursor_, count() - 1), *current());
    if (window_) window_->RefillLists();
    if (Next() == -1) Enable(kButtonNext, false);
    Enable(kButtonPrevious, true);
}

void CProject::ShowCurrent() {
    const RecordBlock* block = current();
    if (!block || !window_) return;
    if (IsKnownKind(block->kind())) window_->ShowPage(block->kind());
    window_->ShowRecord(*block);
}

int CProject::Next() {
    if (blocks_.empty() || cursor_ >= count()) return -1;
    if (cursor_ == count() - 1) {
        cursor_ = count();
        return -1;
    }
    ++cursor_;
    ShowCurrent();
    return 1;
}

int CProject::Previous() {
    if (blocks_.empty()) return -1;
    // On the first record there is nothing before it.
    if (cursor_ == 0) return -1;
    --cursor_;
    ShowCurrent();
    return cursor_ > 0 ? 1 : -1;
}

void CProject::MoveToEnd() {
    cursor_ = count();
}

void CProject::SetButtonsFromCursor() {
    const bool any = !blocks_.empty();
    Enable(kButtonDelete, any);
    Enable(kButtonGenerate, any);
    Enable(kButtonPrevious, any && (cursor_ == count() || cursor_ > 0));
    Enable(kButtonNext, cursor_ < count());
}

int CProject::Remove() {
    if (blocks_.empty()) return 0;
    const int removed = cursor_ < count() ? cursor_ : count() - 1;
    const bool wasLast = removed == count() - 1;
    const int newCount = count() - 1;

    // Bring the file in line first; memory changes only when it could.
    if (file_) {
        bool ok = true;
        for (int i = removed + 1; i < count() && ok; ++i) {
            RecordBlock moved = *blocks_[static_cast<size_t>(i)];
            moved.setIndex(i - 1);
            ok = file_->WriteAt(static_cast<std::int64_t>(i - 1) * kBlockSize,
                                std::span<const std::uint8_t>(moved.image));
        }
        if (ok) ok = file_->Truncate(static_cast<std::int64_t>(newCount) * kBlockSize);
        if (!ok) {
            messages_.Show(kAppCaption, kWriteFailedText);
            return 0;
        }
    }

    blocks_.erase(blocks_.begin() + removed);
    for (int i = removed; i < newCount; ++i) blocks_[static_cast<size_t>(i)]->setIndex(i);
    if (wasLast) {
        cursor_ = cursor_ - 1;
        if (cursor_ < 0) cursor_ = 0;
    }
    if (blocks_.empty()) cursor_ = 0;

    if (window_) {
        if (cursor_ < count()) {
            ShowCurrent();
        } else {
            window_->ResetShownPage();
        }
    }
    SetButtonsFromCursor();
    return 1;
}

}  // namespace vela
