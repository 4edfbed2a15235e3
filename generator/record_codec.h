// The save and show of a record kind, derived from its layout: the one object the table of kinds
// holds for them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generator/record_layout.h"
#include "store/kinds.h"
#include "store/record_block.h"

namespace vela {

class CProject;

// What a page keeps beside its controls (the requirement rows of a requirement set, say).
// A save takes it from the page; a show gives it back.
struct PageState {
    virtual ~PageState() = default;
};

// The page state of a kind whose record has fields kept by the page (`Kept`): the record itself,
// of which only those fields matter.
template <class R>
struct RecordState : PageState {
    R record;
};

class RecordCodec {
  public:
    virtual ~RecordCodec() = default;

    // Page -> payload: the page's controls and the state it keeps beside them, then the fields
    // the save works out itself (trait links, say) from the registries.
    virtual void Compose(const Form& page, const PageState* state, const Registries& registries,
                         PayloadWriter& out) const = 0;
    // Payload -> page: the controls of a page that has just been reset, and its state.
    virtual void Show(const RecordBlock& block, Form& page, PageState* state) const = 0;
    // The controls the fields use, for the checks that hold the page template to the record.
    virtual std::vector<ControlUse> Uses() const = 0;
    // The name that identifies the record in messages, when it is not its leading name; nullopt
    // for kinds led by their name.
    virtual std::optional<std::string> Name(const RecordBlock& block) const = 0;

    // Whether the fields read from the payload without running past its used length.
    virtual bool Reads(const RecordBlock& block) const = 0;

    // For the tests every kind plugs into: a block (of kind 0) whose every field is away from its
    // default (seed 0, or another such record with seed 1), or the default record (seed -1).
    virtual RecordBlock Sample(int seed, const Registries& registries) const = 0;
    // The block decoded and encoded again.
    virtual RecordBlock Reencode(const RecordBlock& block) const = 0;
};

template <class R, class L>
class Codec final : public RecordCodec {
  public:
    using Prepare = void (*)(R& record, const Registries& registries);
    using NameOf = std::string (*)(const R& record);

    constexpr Codec(const L& layout, Prepare prepare = nullptr, NameOf name = nullptr)
        : layout_(layout), prepare_(prepare), name_(name) {}

    const L& layout() const { return layout_; }
    R Decode(const RecordBlock& block) const { return DecodeRecord<R>(layout_, block); }

    void Compose(const Form& page, const PageState* state, const Registries& registries,
                 PayloadWriter& out) const override {
        R record{};
        if (const auto* kept = dynamic_cast<const RecordState<R>*>(state)) record = kept->record;
        layout_.Read(page, record);
        if (prepare_) prepare_(record, registries);
        layout_.Encode(record, out);
    }
    void Show(const RecordBlock& block, Form& page, PageState* state) const override {
        const R record = Decode(block);
        layout_.Show(record, page);
        if (auto* kept = dynamic_cast<RecordState<R>*>(state)) kept->record = record;
    }
    std::vector<ControlUse> Uses() const override { return layout_.Uses(); }
    std::optional<std::string> Name(const RecordBlock& block) const override {
        if (!name_) return std::nullopt;
        return name_(Decode(block));
    }
    bool Reads(const RecordBlock& block) const override {
        PayloadReader reader(block);
        reader.SkipTexts();
        layout_.Decode(reader);
        return !reader.exhausted();
    }
    RecordBlock Sample(int seed, const Registries& registries) const override {
        R record{};
        if (seed >= 0) layout_.Sample(record, seed);
        if (prepare_) prepare_(record, registries);
        return Encoded(record, 0);
    }
    RecordBlock Reencode(const RecordBlock& block) const override {
        return Encoded(Decode(block), block.kind());
    }

  private:
    RecordBlock Encoded(const R& record, std::int32_t kind) const {
        PayloadWriter writer;
        layout_.Encode(record, writer);
        RecordBlock block;
        block.setKind(kind);
        block.setUsed(writer.used());
        std::copy_n(writer.data(), writer.used(), block.payload());
        return block;
    }

    const L& layout_;
    Prepare prepare_;
    NameOf name_;
};

// The save of a page that edits records of `kind`: its controls, and the state it keeps beside
// them, composed by the kind's codec into the record the project stores (CProject::SaveRecord).
bool SavePageRecord(CProject& project, RecordKind kind, const Form& page, const PageState* state);

// What is wrong with the payload of a block of this kind, as its decoder finds it; empty when it
// reads whole. For the project's check at start (ProjectSession's PayloadCheck).
std::string PayloadProblem(const KindSpec& spec, const RecordBlock& block);

// The name of a record for messages and for telling a saved record from a nameless block: what
// its codec says, else its leading name.
std::string RecordName(const KindSpec& spec, const RecordBlock& block);

}  // namespace vela
