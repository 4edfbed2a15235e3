// The project: the chain of records, the cursor and the editing commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/large_buffer.h"
#include "store/kinds.h"
#include "store/payload.h"
#include "store/record_block.h"
#include "store/type_registry.h"

namespace vela {

class MessageSink;
class ProjectFile;
class ProjectWindow;

inline constexpr std::string_view kWriteFailedText = "写入工程文件失败！";

// What a record's kind finds wrong with its payload when it decodes it (the upper layers know
// the decoders); empty when the payload reads whole.
using PayloadCheck = std::function<std::string(const KindSpec& spec, const RecordBlock& block)>;

// A block of the chain: one a save made, which the chain owns, or one of the blocks loaded
// together, which live in one allocation of the project's.
struct BlockDeleter {
    bool owned = true;
    void operator()(RecordBlock* block) const {
        if (owned) delete block;
    }
};
using BlockPtr = std::unique_ptr<RecordBlock, BlockDeleter>;

class CProject {
  public:
    // An empty project. `file` may be null (nothing is then written).
    CProject(KindTable kinds, Registries& registries, MessageSink& messages, ProjectFile* file);
    ~CProject();
    CProject(const CProject&) = delete;
    CProject& operator=(const CProject&) = delete;

    // Reads every whole block of `file` into the chain and registers each record's type after
    // the reference rows. nullptr when the file cannot be read.
    static std::unique_ptr<CProject> Load(KindTable kinds, ProjectFile& file,
                                          Registries& registries, MessageSink& messages);
    // The same from the bytes of a project file; `file` (may be null) receives later writes.
    static std::unique_ptr<CProject> FromBytes(KindTable kinds, std::span<const std::uint8_t> bytes,
                                               Registries& registries, MessageSink& messages,
                                               ProjectFile* file);

    KindTable kinds() const { return kinds_; }

    void SetWindow(ProjectWindow* window) { window_ = window; }

    int count() const { return static_cast<int>(blocks_.size()); }
    bool empty() const { return blocks_.empty(); }
    int cursor() const { return cursor_; }
    bool AtEndPosition() const { return !empty() && cursor_ == count(); }
    // The block under the cursor (the last block at the end position); null when empty.
    const RecordBlock* current() const;
    const RecordBlock& block(int position) const { return *blocks_[static_cast<size_t>(position)]; }

    // The damaged records of the chain, in chain order, each as "第 N 条（kind）：what is wrong":
    // a kind outside the table, a used length outside the payload, an index that is not the
    // record's position, a payload that `check` (may be empty) finds wrong.
    std::vector<std::string> DamagedRecords(const PayloadCheck& check) const;

    const std::vector<TraitLink>& traitLinks() const { return traitLinks_; }
    std::vector<TraitLink>& traitLinks() { return traitLinks_; }
    // The links of the tails of the civilization and leader records now in the chain, in chain
    // order: the list as loading the project would make it.
    std::vector<TraitLink> ChainTraitLinks() const;

    Registries& registries() { return registries_; }
    const Registries& registries() const { return registries_; }
    MessageSink& messages() { return messages_; }

    // Where the next save of a kind goes: appended at `position`, or over the record there.
    struct Target {
        int position;
        bool append;
    };
    // The cursor rule that every save starts with; shows the cursor message on refusal.
    std::optional<Target> BeginRecord(RecordKind kind);

    // A whole save of a record of `kind`: the cursor rule, the payload composed by `compose`,
    // the capacity check of the registry it enters, the record written to the file and taken
    // into the chain, then its registration and trait links, as the loader makes them. Returns
    // whether the record was stored; a refusal changes nothing.
    bool SaveRecord(RecordKind kind, const std::function<void(PayloadWriter&)>& compose);

    // The step after a successful save: lists refilled, the cursor moved on, then the window
    // told of the save.
    void CommitCurrent();

    int Next();
    int Previous();
    // Moves the cursor onto the record at `position` and shows it; -1 when there is none there.
    int MoveTo(int position);
    int Remove();
    void MoveToEnd();

    // Whether the record the last delete took out can still be put back: until the next save,
    // delete or undo.
    bool CanUndoRemove() const { return removed_.has_value(); }
    // Puts that record back at its place (Insert); 1 when it is back, 0 when there is none or
    // the file could not take it.
    int UndoRemove();
    // Puts `block` in at `position` (at most count()), the later records one place on, in one
    // replacement a crash cannot leave half done, as a delete; the cursor goes to it and it is
    // shown. Returns 1; 0, with the message shown and nothing changed, when the file could not
    // take it.
    int Insert(const RecordBlock& block, int position);
    // The position the last delete took a record from, while it can be put back.
    int removedPosition() const { return removed_ ? removed_->position : -1; }

  private:
    // A project whose chain is the `count` blocks that fill `loaded`, which it keeps.
    static std::unique_ptr<CProject> Assemble(KindTable kinds, LargeBuffer loaded,
                                              std::size_t count, Registries& registries,
                                              MessageSink& messages, ProjectFile* file);
    void ShowCurrent();

    KindTable kinds_;
    Registries& registries_;
    MessageSink& messages_;
    ProjectFile* file_;
    ProjectWindow* window_ = nullptr;
    LargeBuffer loaded_;  // the blocks read at the start, one after another
    std::vector<BlockPtr> blocks_;
    int cursor_ = 0;
    std::vector<TraitLink> traitLinks_;
    // The record the last delete took out, with the position it stood at.
    struct Removed {
        RecordBlock block;
        int position;
    };
    std::optional<Removed> removed_;
};

}  // namespace vela
