#include "store/project.h"

#include <cerrno>
#include <new>
#include <span>
#include <stdexcept>

#include "platform/file.h"
#include "platform/messages.h"
#include "store/window.h"

namespace vela {

std::string_view KindCaption(std::int32_t kind) {
    static constexpr std::string_view captions[kRecordKindCount] = {
        "建筑", "奇观",   "文明",   "领袖",   "科技市政", "单位", "政体政策",
        "信条", "文明图", "领袖图", "单位图", "其他图",   "条件", "特性"};
    return IsKnownKind(kind) ? captions[kind] : std::string_view();
}

CProject::CProject(Registries& registries, MessageSink& messages, ProjectFile* file)
    : registries_(registries), messages_(messages), file_(file) {}

CProject::~CProject() = default;

std::unique_ptr<CProject> CProject::Load(ProjectFile& file, Registries& registries,
                                         MessageSink& messages) {
    // A file larger than the memory can hold is a failure to open, not the program's end.
    try {
        std::vector<std::uint8_t> bytes;
        if (!file.ReadAll(bytes)) return nullptr;
        return FromBytes(bytes, registries, messages, &file);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    errno = ENOMEM;
    return nullptr;
}

std::unique_ptr<CProject> CProject::FromBytes(std::span<const std::uint8_t> bytes,
                                              Registries& registries, MessageSink& messages,
                                              ProjectFile* file) {
    auto project = std::make_unique<CProject>(registries, messages, file);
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
    for (const auto& block : project->blocks_) project->RegisterLoaded(*block);
    return project;
}

void CProject::RegisterLoaded(const RecordBlock& block) {
    PayloadReader reader(block);
    switch (static_cast<RecordKind>(block.kind())) {
        case RecordKind::Building:
        case RecordKind::Wonder: {
            std::string e = reader.GetString();
            registries_.building.Register("BUILDING_" + e, reader.GetString());
            break;
        }
        case RecordKind::Civilization: {
            std::string e = reader.GetString();
            registries_.civilization.Register("CIVILIZATION_" + e, reader.GetString());
            break;
        }
        case RecordKind::TechCivic: {
            const std::int32_t civic = reader.GetInt();
            std::string e = reader.GetString();
            std::string c = reader.GetString();
            if (civic != 0) {
                registries_.civic.Register("CIVIC_" + e, std::move(c));
            } else {
                registries_.technology.Register("TECH_" + e, std::move(c));
            }
            break;
        }
        case RecordKind::Unit: {
            std::string e = reader.GetString();
            registries_.unit.Register("UNIT_" + e, reader.GetString());
            break;
        }
        case RecordKind::PolicyGovernment: {
            const std::int32_t government = reader.GetInt();
            std::string e = reader.GetString();
            std::string c = reader.GetString();
            if (government == 0) registries_.policy.Register("POLICY_" + e, std::move(c));
            break;
        }
        case RecordKind::RequirementSet: {
            std::string s1 = reader.GetString();
            registries_.requirementSet.Register(std::move(s1), reader.GetString());
            break;
        }
        case RecordKind::Trait: {
            std::string s1 = reader.GetString();
            registries_.trait.Register(std::move(s1), reader.GetString());
            break;
        }
        default:
            break;
    }
    if (block.kind() == static_cast<std::int32_t>(RecordKind::Civilization) ||
        block.kind() == static_cast<std::int32_t>(RecordKind::Leader)) {
        if (auto links = reader.TailLinks())
            traitLinks_.insert(traitLinks_.end(), links->begin(), links->end());
    }
}

void CProject::RebuildTraitLinks() {
    traitLinks_.clear();
    for (const auto& block : blocks_) {
        if (block->kind() != static_cast<std::int32_t>(RecordKind::Civilization) &&
            block->kind() != static_cast<std::int32_t>(RecordKind::Leader))
            continue;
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

bool CProject::SaveRecord(const SaveRules& rules,
                          const std::function<void(PayloadWriter&)>& compose,
                          const std::function<void()>& afterStore) {
    const auto target = BeginRecord(rules.kind);
    if (!target) return false;
    if (rules.capacity && !rules.capacity->CheckCapacity(messages_, rules.capacityText))
        return false;
    PayloadWriter writer;
    compose(writer);
    if (writer.overflowed()) {
        messages_.Show(rules.overflowCaption, rules.overflowText);
        return false;
    }
    auto block = std::make_unique<RecordBlock>();
    block->setIndex(target->position);
    block->setKind(static_cast<std::int32_t>(rules.kind));
    block->setUsed(writer.used());
    std::copy_n(writer.data(), writer.used(), block->payload());
    // The file first: when it cannot take the record, memory stays as it was.
    if (file_ && !file_->WriteAt(static_cast<std::int64_t>(target->position) * kBlockSize,
                                 std::span<const std::uint8_t>(block->image))) {
        messages_.Show(kAppCaption, WithCause(kWriteFailedText, file_->error()));
        return false;
    }
    if (target->append) {
        blocks_.push_back(std::move(block));
        cursor_ = count() - 1;
    } else {
        blocks_[static_cast<size_t>(target->position)] = std::move(block);
    }
    if (afterStore) afterStore();
    Enable(kButtonPrevious, true);
    Enable(kButtonDelete, true);
    Enable(kButtonGenerate, true);
    return true;
}

void CProject::CommitCurrent() {
    // The save has already written the record to its place in the file.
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

    // Bring the file in line first, in one replacement that a crash cannot leave half done;
    // memory changes only when it could.
    if (file_) {
        std::vector<std::uint8_t> tail;
        tail.reserve(static_cast<std::size_t>(newCount - removed) * kBlockSize);
        for (int i = removed + 1; i < count(); ++i) {
            RecordBlock moved = *blocks_[static_cast<size_t>(i)];
            moved.setIndex(i - 1);
            tail.insert(tail.end(), moved.image.begin(), moved.image.end());
        }
        if (!file_->ReplaceTail(static_cast<std::int64_t>(removed) * kBlockSize, tail)) {
            messages_.Show(kAppCaption, WithCause(kWriteFailedText, file_->error()));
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
