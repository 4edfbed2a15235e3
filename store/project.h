// The project: the chain of records, the cursor and the editing commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "store/payload.h"
#include "store/record_block.h"
#include "store/type_registry.h"

namespace vela {

class Form;
class MessageSink;
class ProjectFile;
class ProjectWindow;
class SectionBuffers;
struct ModIdentity;
struct GenerateResult;
struct PackageTexts;

inline constexpr std::string_view kWriteFailedText = "写入工程文件失败！";

// How a kind's save is checked before it changes anything.
struct SaveRules {
    RecordKind kind = RecordKind::Building;
    const TypeRegistry* capacity = nullptr;  // the registry the save adds to, if any
    std::string_view capacityText;
    std::string_view overflowCaption = "内容过于复杂";
    std::string_view overflowText = "您填写的内容过多或过于复杂，请精简后再试！";
};

class CProject {
  public:
    // An empty project. `file` may be null (nothing is then written).
    CProject(Registries& registries, MessageSink& messages, ProjectFile* file);
    ~CProject();
    CProject(const CProject&) = delete;
    CProject& operator=(const CProject&) = delete;

    // Reads every whole block of `file` into the chain and registers each record's type after
    // the reference rows. nullptr when the file cannot be read.
    static std::unique_ptr<CProject> Load(ProjectFile& file, Registries& registries,
                                          MessageSink& messages);
    // The same from the bytes of a project file; `file` (may be null) receives later writes.
    static std::unique_ptr<CProject> FromBytes(std::span<const std::uint8_t> bytes,
                                               Registries& registries, MessageSink& messages,
                                               ProjectFile* file);

    void SetWindow(ProjectWindow* window) { window_ = window; }

    int count() const { return static_cast<int>(blocks_.size()); }
    bool empty() const { return blocks_.empty(); }
    int cursor() const { return cursor_; }
    bool AtEndPosition() const { return !empty() && cursor_ == count(); }
    // The block under the cursor (the last block at the end position); null when empty.
    const RecordBlock* current() const;
    const RecordBlock& block(int position) const { return *blocks_[static_cast<size_t>(position)]; }

    const std::vector<TraitLink>& traitLinks() const { return traitLinks_; }
    std::vector<TraitLink>& traitLinks() { return traitLinks_; }
    // Rebuilds the links from the tails of the civilization and leader records, in chain order.
    void RebuildTraitLinks();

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

    // A whole save: the cursor rule, the capacity check, the payload composed by `compose`, the
    // record written to the file and taken into the chain, then `afterStore` (registration and
    // trait links). Returns whether the record was stored; a refusal changes nothing.
    bool SaveRecord(const SaveRules& rules, const std::function<void(PayloadWriter&)>& compose,
                    const std::function<void()>& afterStore);

    // The step after a successful save: lists refilled, the cursor moved on.
    void CommitCurrent();

    int Next();
    int Previous();
    int Remove();
    void MoveToEnd();

    // Generation; defined by the package writer. ComposePackage fills the buffers and forms the
    // four file texts without touching the disk; Generate also writes them.
    GenerateResult Generate(const ModIdentity& identity);
    GenerateResult ComposePackage(const ModIdentity& identity, PackageTexts& texts);
    SectionBuffers& sections();

    // Building records (defined with their field list in the generator).
    bool SaveBuilding(const Form& page);
    void ShowBuilding(Form& page, const RecordBlock& block);
    void WriteBuildingRows(const std::uint8_t* payload, std::int32_t used);

  private:
    void RegisterLoaded(const RecordBlock& block);
    void ShowCurrent();
    void SetButtonsFromCursor();
    void Enable(int id, bool on);

    Registries& registries_;
    MessageSink& messages_;
    ProjectFile* file_;
    ProjectWindow* window_ = nullptr;
    std::vector<std::unique_ptr<RecordBlock>> blocks_;
    int cursor_ = 0;
    std::vector<TraitLink> traitLinks_;
    std::shared_ptr<SectionBuffers> sections_;
};

}  // namespace vela
