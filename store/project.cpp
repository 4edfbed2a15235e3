/*
 * Holds a project's records as fixed-size blocks together with a cursor, the registries fed from
 * each record, and the trait links gathered from them. A loaded block sits in one shared buffer,
 * while a saved block is allocated on its own. Saving, removing and inserting each write the file
 * first, change memory only once the file has taken the change, and then update the attached
 * window if there is one. The cursor may stand one past the last record; the next save then
 * appends. The last removed record is kept for undo until a save.
 */
#include "store/project.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/file.h"
#include "platform/messages.h"
#include "store/window.h"

namespace vela {

CProject::CProject(KindTable kinds, Registries& registries, MessageSink& messages,
                   ProjectFile* file)
    : kinds_(kinds), registries_(registries), messages_(messages), file_(file) {}

CProject::~CProject() = default;

std::unique_ptr<CProject> CProject::Load(KindTable kinds, ProjectFile& file, Registries& registries,
                                         MessageSink& messages) {
    const auto length = file.Length();
    // A file whose length cannot be had gives null.
    if (!length) return nullptr;
    // A file larger than the memory can hold is a failure to open, not the program's end.
    try {
        // Straight from the file into the blocks, with no zeroing first; a partial block at the
        // end is ignored.
        const auto whole = static_cast<std::size_t>(*length / kBlockSize);
        // Only whole blocks are read. Example: a file 2.5 blocks long reads 2 blocks.
        LargeBuffer loaded(whole * kBlockSize);
        const std::span<std::uint8_t> buffer(loaded.data(), whole * kBlockSize);
        const auto read = file.ReadInto(std::span(&buffer, 1));
        if (!read) return nullptr;
        // A short read yields fewer blocks, counted from the bytes actually read.
        return Assemble(kinds, std::move(loaded), *read / kBlockSize, registries, messages, &file);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    // A caller that reads errno after a null return sees an out-of-memory cause.
    errno = ENOMEM;
    return nullptr;
}

std::unique_ptr<CProject> CProject::FromBytes(KindTable kinds, std::span<const std::uint8_t> bytes,
                                              Registries& registries, MessageSink& messages,
                                              ProjectFile* file) {
    // A partial block at the end is ignored.
    const std::size_t whole = bytes.size() / kBlockSize;
    LargeBuffer loaded(whole * kBlockSize);
    std::copy_n(bytes.begin(), whole * kBlockSize, loaded.data());
    return Assemble(kinds, std::move(loaded), whole, registries, messages, file);
}

std::unique_ptr<CProject> CProject::Assemble(KindTable kinds, LargeBuffer loaded, std::size_t count,
                                             Registries& registries, MessageSink& messages,
                                             ProjectFile* file) {
    // Guarantees a block can be laid over any kBlockSize offset in the buffer.
    static_assert(sizeof(RecordBlock) == kBlockSize && alignof(RecordBlock) == 1);
    auto project = std::make_unique<CProject>(kinds, registries, messages, file);
    project->blocks_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The bytes hold the block: an array of bytes gives its objects their life.
        auto* block = reinterpret_cast<RecordBlock*>(loaded.data() + i * kBlockSize);
        // These blocks point into the buffer moved into `loaded_` below, which must stay alive as
        // long as any of them.
        project->blocks_.push_back(BlockPtr(block, BlockDeleter{false}));
    }
    project->loaded_ = std::move(loaded);
    // After loading, the cursor stands past the end, so the first save appends.
    project->cursor_ = project->count();
    for (const auto& block : project->blocks_) {
        // A block of an unknown kind stays in the project but registers nothing.
        if (const KindSpec* spec = SpecOf(kinds, block->kind()))
            RegisterRecord(*spec, *block, registries, project->traitLinks_);
    }
    return project;
}

// Each record is checked for an unknown kind, a stored used length outside the payload, and a
// header index that differs from its position. The caller's check runs only when the kind is known
// and the length fits. Each damaged record yields one line, numbered from 1 and labelled with its
// tab caption.
std::vector<std::string> CProject::DamagedRecords(const PayloadCheck& check) const {
    std::vector<std::string> damaged;
    for (int i = 0; i < count(); ++i) {
        const RecordBlock& b = block(i);
        const KindSpec* spec = SpecOf(kinds_, b.kind());
        std::string problems;
        const auto note = [&](const std::string& problem) {
            problems += (problems.empty() ? "" : "；") + problem;
        };
        if (!spec) note("记录类型 " + std::to_string(b.kind()) + " 不存在");
        const bool usedFits = b.storedUsed() == b.used();
        if (!usedFits) {
            note("已用长度 " + std::to_string(b.storedUsed()) + " 不在 0～" +
                 std::to_string(kPayloadCapacity) + " 之间");
        }
        if (b.index() != i) note("记录头中的序号 " + std::to_string(b.index()) + " 与位置不符");
        if (spec && usedFits && check) {
            if (const std::string problem = check(*spec, b); !problem.empty()) note(problem);
        }
        if (problems.empty()) continue;
        std::string label = "第 " + std::to_string(i + 1) + " 条";
        if (spec) label += "（" + std::string(spec->caption) + "）";
        damaged.push_back(label + "：" + problems);
    }
    return damaged;
}

// Rebuilt from every block of a trait-tail kind, in file order; a tail that does not parse adds
// nothing.
std::vector<TraitLink> CProject::ChainTraitLinks() const {
    std::vector<TraitLink> chain;
    for (const auto& block : blocks_) {
        const KindSpec* spec = SpecOf(kinds_, block->kind());
        if (!spec || !spec->traitTail) continue;
        if (auto links = PayloadReader(*block).TailLinks())
            chain.insert(chain.end(), links->begin(), links->end());
    }
    return chain;
}

const RecordBlock* CProject::current() const {
    if (blocks_.empty()) return nullptr;
    // With the cursor past the end, the last record is the current one.
    const int position = cursor_ < count() ? cursor_ : count() - 1;
    return blocks_[static_cast<size_t>(position)].get();
}

std::optional<CProject::Target> CProject::BeginRecord(RecordKind kind) {
    // With no records, or the cursor past the end, the save appends at the end. Otherwise it
    // overwrites the record under the cursor, but only when that record has the same kind, so a
    // record is never replaced by one of another kind.
    if (blocks_.empty() || cursor_ >= count()) return Target{count(), true};
    if (blocks_[static_cast<size_t>(cursor_)]->kind() == static_cast<std::int32_t>(kind))
        return Target{cursor_, false};
    messages_.Show("游标错误", "请点击下一个按钮直至该按钮为灰色再尝试该操作！");
    return std::nullopt;
}

namespace {

// Names each character so that it can be seen: controls and NUL by their code point.
std::string LostCharactersQuestion(const std::vector<std::string>& lost) {
    std::string names;
    for (const std::string& c : lost) {
        if (!names.empty()) names += ' ';
        // Example: a tab is named U+0009; any multi-byte character is shown as itself.
        const auto first = static_cast<unsigned char>(c[0]);
        if (c.size() == 1 && (first < 0x20 || first == 0x7F)) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            names += "U+00";
            names += kHex[first >> 4];
            names += kHex[first & 0xF];
        } else {
            names += c;
        }
    }
    return "以下字符无法存入工程文件，保存后将变为“?”：" + names + "\n仍要保存吗？";
}

}  // namespace

// The checks run in this order: a known kind and a target, then registry capacity, then overflow,
// then confirmation of lost characters, then the file write. Memory and the registries change only
// after all of them pass.
bool CProject::SaveRecord(RecordKind kind, const std::function<void(PayloadWriter&)>& compose) {
    const KindSpec* spec = SpecOf(kinds_, kind);
    if (!spec) return false;
    const auto target = BeginRecord(kind);
    if (!target) return false;
    PayloadWriter writer;
    compose(writer);
    BlockPtr block(new RecordBlock());
    block->setIndex(target->position);
    block->setKind(static_cast<std::int32_t>(kind));
    block->setUsed(writer.used());
    std::copy_n(writer.data(), writer.used(), block->payload());
    // The registry is chosen by the leading flag, which the payload holds before any overflow.
    if (spec->leadingFlag || spec->registers) {
        // The flag is the first field, so it is in the payload even when later fields overflowed.
        const std::int32_t flag = spec->leadingFlag ? PayloadReader(*block).GetInt() : 0;
        if (const Registration* r = RegistrationOf(*spec, flag);
            r && !registries_.Get(r->registry).CheckCapacity(messages_, r->fullText))
            return false;
    }
    if (writer.overflowed()) {
        messages_.Show(spec->overflow.caption, spec->overflow.text);
        return false;
    }
    if (!writer.lostCharacters().empty() &&
        !messages_.Ask(kAppCaption, LostCharactersQuestion(writer.lostCharacters())))
        return false;
    // The file first: when it cannot take the record, memory stays as it was.
    if (file_ && !file_->WriteAt(static_cast<std::int64_t>(target->position) * kBlockSize,
                                 std::span<const std::uint8_t>(block->image))) {
        messages_.Show(kAppCaption, WithCause(kWriteFailedText, file_->error()));
        return false;
    }
    if (target->append) {
        blocks_.push_back(std::move(block));
        // An appended record becomes the current one; CommitCurrent then moves past it.
        cursor_ = count() - 1;
    } else {
        blocks_[static_cast<size_t>(target->position)] = std::move(block);
    }
    RegisterRecord(*spec, *blocks_[static_cast<size_t>(target->position)], registries_,
                   traitLinks_);
    // Positions have moved on from what the last delete saw.
    removed_.reset();
    return true;
}

void CProject::CommitCurrent() {
    // The save has already written the record to its place in the file.
    if (blocks_.empty()) return;
    // After an append the cursor is on the new record, so `saved` is its position.
    const int saved = std::min(cursor_, count() - 1);
    if (window_) window_->RefillLists();
    // From the last record this moves the cursor past the end without showing anything, so the
    // next save appends.
    Next();
    if (window_) window_->Saved(saved, block(saved));
}

void CProject::ShowCurrent() {
    const RecordBlock* block = current();
    if (!block || !window_) return;
    if (SpecOf(kinds_, block->kind())) window_->ShowPage(block->kind());
    window_->ShowRecord(*block);
}

int CProject::Next() {
    // Returns -1 when it does not move onto another record: when already past the end, or when
    // stepping off the last record onto the append position.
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

int CProject::MoveTo(int position) {
    if (position < 0 || position >= count()) return -1;
    cursor_ = position;
    ShowCurrent();
    return 1;
}

void CProject::MoveToEnd() {
    // Puts the cursor on the append position without showing anything.
    cursor_ = count();
}

int CProject::Remove() {
    if (blocks_.empty()) return 0;
    // With the cursor past the end, the last record is the one removed.
    const int removed = cursor_ < count() ? cursor_ : count() - 1;
    const bool wasLast = removed == count() - 1;
    const int newCount = count() - 1;

    // Bring the file in line first, in one replacement that a crash cannot leave half done;
    // memory changes only when it could.
    if (file_) {
        std::vector<std::uint8_t> tail;
        tail.reserve(static_cast<std::size_t>(newCount - removed) * kBlockSize);
        // Example: removing record 1 of 5 writes records 2, 3 and 4, numbered 1, 2 and 3, from the
        // offset of record 1. They are copied so that memory keeps its old numbers until the file
        // has taken the change.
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

    // The block is copied before the erase, since a loaded block lives in the shared buffer.
    removed_ = Removed{*blocks_[static_cast<size_t>(removed)], removed};
    blocks_.erase(blocks_.begin() + removed);
    for (int i = removed; i < newCount; ++i) blocks_[static_cast<size_t>(i)]->setIndex(i);
    if (wasLast) {
        // Example: with 3 records and the cursor on record 2, removing it puts the cursor on 1.
        // With the cursor past the end at 3, it falls to 2, which equals the new count, so it
        // stays past the end and the shown page is reset.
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
    return 1;
}

int CProject::UndoRemove() {
    // On a failed insert the removed record is kept, so the undo can be tried again.
    if (!removed_ || Insert(removed_->block, removed_->position) != 1) return 0;
    removed_.reset();
    return 1;
}

int CProject::Insert(const RecordBlock& block, int position) {
    // Example: inserting at 1 among 3 records writes the new block as 1, then the old records 1
    // and 2 as 2 and 3, from the offset of record 1.
    position = std::clamp(position, 0, count());
    BlockPtr in(new RecordBlock(block));
    in->setIndex(position);

    // The file first, in one replacement, as a delete does it.
    if (file_) {
        std::vector<std::uint8_t> tail;
        tail.reserve(static_cast<std::size_t>(count() - position + 1) * kBlockSize);
        tail.insert(tail.end(), in->image.begin(), in->image.end());
        for (int i = position; i < count(); ++i) {
            RecordBlock moved = *blocks_[static_cast<size_t>(i)];
            moved.setIndex(i + 1);
            tail.insert(tail.end(), moved.image.begin(), moved.image.end());
        }
        if (!file_->ReplaceTail(static_cast<std::int64_t>(position) * kBlockSize, tail)) {
            messages_.Show(kAppCaption, WithCause(kWriteFailedText, file_->error()));
            return 0;
        }
    }

    blocks_.insert(blocks_.begin() + position, std::move(in));
    for (int i = position + 1; i < count(); ++i) blocks_[static_cast<size_t>(i)]->setIndex(i);
    // The inserted record becomes the current one.
    cursor_ = position;
    ShowCurrent();
    return 1;
}

}  // namespace vela
