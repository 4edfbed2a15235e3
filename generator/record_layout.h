// A record kind described once: its fields in stored order, each with the member of the record
// struct that holds it and the page control it comes from. Encoding (record -> payload),
// decoding (payload -> record), reading a page (page -> record) and showing a record on a page
// all walk the same description, so a field cannot be stored in one order and read in another.
//
//   struct ThingRecord { std::string name; std::int32_t cost = 1; };
//   inline constexpr auto kThingLayout = MakeLayout<ThingRecord>(
//       Field(&ThingRecord::name, Edit{1006}),
//       Tagged(0, &ThingRecord::cost, Edit{1009}));  // default: ThingRecord{}.cost
//
// A tagged field's default is the member's initial value in the record struct, stated there
// once; the pair is stored only when the value differs from it.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/form.h"
#include "store/payload.h"
#include "store/type_registry.h"

namespace vela {

// ---------------------------------------------------------------------------------------------
// Values a record keeps.

// The line of a combo box that the program fills from a registry. With the "无" line first,
// line i stands for registry position i (0: none); without it, line i stands for position i + 1.
template <RegistryId Id, ComboForm Form = ComboForm::WithNone>
struct RegistryPick {
    static constexpr ListSource kSource = FromRegistry(Id, Form);
    std::int32_t line = 0;

    std::int32_t position() const { return Form == ComboForm::WithNone ? line : line + 1; }
    bool operator==(const RegistryPick&) const = default;
};

// The line of a combo box that the program fills from a catalogue of modifier or requirement
// types: line i stands for row i.
template <CatalogueId Id>
struct CataloguePick {
    static constexpr ListSource kSource = FromCatalogue(Id);
    std::int32_t line = 0;

    bool operator==(const CataloguePick&) const = default;
};

// A combo line that stands for an entry of a list the program fills: stored, read and shown as
// the line's number.
template <class T>
concept ListLine = requires(T v) {
    { T::kSource } -> std::convertible_to<ListSource>;
    { v.line } -> std::convertible_to<std::int32_t>;
};

// The unique building's and the unique unit's trait links that end civilization and leader
// records.
using TraitLinkSlots = std::array<std::optional<TraitLink>, 2>;

// ---------------------------------------------------------------------------------------------
// Where a field lives on the page.

struct Edit {  // the text as typed; a number is read as an integer and shown in decimal
    int id;
};
struct Pick {  // the selected line of a combo box or list box
    int id;
};
struct Check {  // 1 ticked, 0 not
    int id;
};
struct CheckedEdit {  // the edit's number while the box is ticked, else 0
    int box;
    int edit;
};
struct RadioChoice {
    int id;
    std::int32_t value;
};
template <std::size_t N>
struct Radios {  // the value of the radio button that is checked (0 when none is)
    std::array<RadioChoice, N> choices;
};
struct Lines {  // every line of a list box, top to bottom
    int id;
};
struct ComboText {  // what a combo box's edit field shows
    int id;
};
template <std::size_t N>
struct Edits {  // one string per edit box, in this order
    std::array<int, N> ids;
};
struct Kept {};  // kept by the page beside its controls, in its state (no control of its own)

// What a field does with a control, for the checks that hold a page template to its record.
enum class ControlRole { Text, Number, Line, Flag, CheckedNumber, Radio, ListLines, ComboText };
struct ControlUse {
    int id;
    ControlRole role;
    ListSource source;  // a registry line: the registry the combo must be filled from
};

// A stored text goes back into combo box `id` by selecting the line that shows it; only when no
// line does, the text goes into the edit field. Show then save keeps the value either way.
inline void PutComboText(Form& f, int id, std::string_view text) {
    const std::vector<std::string> lines = f.items(id);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == text) {
            f.select(id, static_cast<int>(i));
            return;
        }
    }
    f.setText(id, text);
}

// ---------------------------------------------------------------------------------------------
// How a member of each type is stored, read from a page and shown on it.

namespace layout_detail {

template <class T>
struct IsStringArray : std::false_type {};
template <std::size_t N>
struct IsStringArray<std::array<std::string, N>> : std::true_type {};

inline void Put(PayloadWriter& w, std::int32_t v) {
    w.PutInt(v);
}
inline void Put(PayloadWriter& w, const std::string& v) {
    w.PutString(v);
}
template <ListLine T>
void Put(PayloadWriter& w, const T& v) {
    w.PutInt(v.line);
}
inline void Put(PayloadWriter& w, const std::vector<std::string>& v) {
    w.PutInt(static_cast<std::int32_t>(v.size()));
    for (const std::string& s : v) w.PutString(s);
}
template <std::size_t N>
void Put(PayloadWriter& w, const std::array<std::string, N>& v) {
    for (const std::string& s : v) w.PutString(s);
}

inline void Get(PayloadReader& r, std::int32_t& v) {
    v = r.GetInt();
}
inline void Get(PayloadReader& r, std::string& v) {
    v = r.GetString();
}
template <ListLine T>
void Get(PayloadReader& r, T& v) {
    v.line = r.GetInt();
}
// A count from a damaged file may be anything: the reader stops at the end of the payload.
inline void Get(PayloadReader& r, std::vector<std::string>& v) {
    const std::int32_t count = r.GetInt();
    v.clear();
    for (std::int32_t i = 0; i < count && !r.exhausted(); ++i) {
        std::string s = r.GetString();
        if (!r.exhausted()) v.push_back(std::move(s));
    }
}
template <std::size_t N>
void Get(PayloadReader& r, std::array<std::string, N>& v) {
    for (std::string& s : v) s = r.GetString();
}

// Page -> value.
inline void Read(const Form& f, const Edit& b, std::string& v) {
    v = f.text(b.id);
}
inline void Read(const Form& f, const Edit& b, std::int32_t& v) {
    v = ParseEditInteger(f.text(b.id));
}
inline void Read(const Form& f, const Pick& b, std::int32_t& v) {
    v = f.selection(b.id);
}
template <ListLine T>
void Read(const Form& f, const Pick& b, T& v) {
    v.line = f.selection(b.id);
}
inline void Read(const Form& f, const Check& b, std::int32_t& v) {
    v = f.checked(b.id) ? 1 : 0;
}
inline void Read(const Form& f, const CheckedEdit& b, std::int32_t& v) {
    v = f.checked(b.box) ? ParseEditInteger(f.text(b.edit)) : 0;
}
template <std::size_t N>
void Read(const Form& f, const Radios<N>& b, std::int32_t& v) {
    v = 0;
    for (const RadioChoice& c : b.choices)
        if (f.checked(c.id)) v = c.value;
}
inline void Read(const Form& f, const Lines& b, std::vector<std::string>& v) {
    v = f.items(b.id);
}
inline void Read(const Form& f, const ComboText& b, std::string& v) {
    v = f.text(b.id);
}
template <std::size_t N>
void Read(const Form& f, const Edits<N>& b, std::array<std::string, N>& v) {
    for (std::size_t i = 0; i < N; ++i) v[i] = f.text(b.ids[i]);
}
template <class T>
void Read(const Form&, const Kept&, T&) {}

// Value -> page, on a page that has just been reset.
inline void Show(Form& f, const Edit& b, const std::string& v) {
    f.setText(b.id, v);
}
inline void Show(Form& f, const Edit& b, std::int32_t v) {
    f.setText(b.id, std::to_string(v));
}
inline void Show(Form& f, const Pick& b, std::int32_t v) {
    f.select(b.id, v);
}
template <ListLine T>
void Show(Form& f, const Pick& b, const T& v) {
    f.select(b.id, v.line);
}
inline void Show(Form& f, const Check& b, std::int32_t v) {
    f.setChecked(b.id, v != 0);
}
inline void Show(Form& f, const CheckedEdit& b, std::int32_t v) {
    if (v == 0) return;
    f.setText(b.edit, std::to_string(v));
    f.setEnabled(b.edit, true);
    f.setChecked(b.box, true);
}
template <std::size_t N>
void Show(Form& f, const Radios<N>& b, std::int32_t v) {
    for (const RadioChoice& c : b.choices) f.setChecked(c.id, c.value == v);
}
inline void Show(Form& f, const Lines& b, const std::vector<std::string>& v) {
    f.setItems(b.id, v);
}
inline void Show(Form& f, const ComboText& b, const std::string& v) {
    PutComboText(f, b.id, v);
}
template <std::size_t N>
void Show(Form& f, const Edits<N>& b, const std::array<std::string, N>& v) {
    for (std::size_t i = 0; i < N; ++i) f.setText(b.ids[i], v[i]);
}
template <class T>
void Show(Form&, const Kept&, const T&) {}

// The controls a binding uses.
template <class M>
void Use(std::vector<ControlUse>& out, const Edit& b) {
    out.push_back(
        {b.id, std::is_same_v<M, std::string> ? ControlRole::Text : ControlRole::Number, {}});
}
template <class M>
void Use(std::vector<ControlUse>& out, const Pick& b) {
    ListSource source;
    if constexpr (ListLine<M>) source = M::kSource;
    out.push_back({b.id, ControlRole::Line, source});
}
template <class M>
void Use(std::vector<ControlUse>& out, const Check& b) {
    out.push_back({b.id, ControlRole::Flag, {}});
}
template <class M>
void Use(std::vector<ControlUse>& out, const CheckedEdit& b) {
    out.push_back({b.box, ControlRole::Flag, {}});
    out.push_back({b.edit, ControlRole::CheckedNumber, {}});
}
template <class M, std::size_t N>
void Use(std::vector<ControlUse>& out, const Radios<N>& b) {
    for (const RadioChoice& c : b.choices) out.push_back({c.id, ControlRole::Radio, {}});
}
template <class M>
void Use(std::vector<ControlUse>& out, const Lines& b) {
    out.push_back({b.id, ControlRole::ListLines, {}});
}
template <class M>
void Use(std::vector<ControlUse>& out, const ComboText& b) {
    out.push_back({b.id, ControlRole::ComboText, {}});
}
template <class M, std::size_t N>
void Use(std::vector<ControlUse>& out, const Edits<N>& b) {
    for (int id : b.ids) out.push_back({id, ControlRole::Text, {}});
}
template <class M>
void Use(std::vector<ControlUse>&, const Kept&) {}

// A value away from the default, for the tests every kind plugs into: `base` is the default,
// `seed` tells two samples apart, `id` makes texts unique.
inline void Sample(std::int32_t& v, std::int32_t base, int seed) {
    v = base + 2 + seed;
}
inline void Sample(std::string& v, int id, int seed) {
    v = "样" + std::to_string(id) + (seed ? "乙" : "甲");
}
inline void SampleFor(const Edit& b, std::string& v, int seed) {
    Sample(v, b.id, seed);
}
inline void SampleFor(const Edit&, std::int32_t& v, int seed, std::int32_t base) {
    Sample(v, base, seed);
}
// Line 1 for both samples: a fixed list may have no more than two lines (all or any).
inline void SampleFor(const Pick&, std::int32_t& v, int, std::int32_t) {
    v = 1;
}
template <RegistryId Id, ComboForm F>
void SampleFor(const Pick&, RegistryPick<Id, F>& v, int seed) {
    v.line = 1 + seed;
}
// Line 1 for both samples: the catalogues of the tests' reference database have two rows.
template <CatalogueId C>
void SampleFor(const Pick&, CataloguePick<C>& v, int) {
    v.line = 1;
}
inline void SampleFor(const Check&, std::int32_t& v, int, std::int32_t) {
    v = 1;
}
inline void SampleFor(const CheckedEdit&, std::int32_t& v, int seed, std::int32_t) {
    v = 5 + seed;
}
template <std::size_t N>
void SampleFor(const Radios<N>& b, std::int32_t& v, int seed, std::int32_t) {
    v = b.choices[static_cast<std::size_t>(seed + 1) % N].value;
}
inline void SampleFor(const Lines&, std::vector<std::string>& v, int seed) {
    v = {"1:甲" + std::to_string(seed), "2:乙" + std::to_string(seed)};
}
inline void SampleFor(const ComboText& b, std::string& v, int seed) {
    Sample(v, b.id, seed);
}
template <std::size_t N>
void SampleFor(const Edits<N>& b, std::array<std::string, N>& v, int seed) {
    for (std::size_t i = 0; i < N; ++i) Sample(v[i], b.ids[i], seed);
}
inline void SampleFor(const Kept&, std::int32_t& v, int seed, std::int32_t base) {
    Sample(v, base, seed);
}
inline void SampleFor(const Kept&, std::string& v, int seed) {
    Sample(v, 0, seed);
}
inline void SampleFor(const Kept&, std::vector<std::string>& v, int seed) {
    SampleFor(Lines{0}, v, seed);
}
template <ListLine T>
void SampleFor(const Kept&, T& v, int) {
    v.line = 1;
}

inline std::int32_t& IntOf(std::int32_t& v) {
    return v;
}
inline std::int32_t IntOf(const std::int32_t& v) {
    return v;
}
template <ListLine T>
std::int32_t& IntOf(T& v) {
    return v.line;
}
template <ListLine T>
std::int32_t IntOf(const T& v) {
    return v.line;
}

template <class R>
const R& Defaults() {
    static const R defaults{};
    return defaults;
}

}  // namespace layout_detail

// ---------------------------------------------------------------------------------------------
// Fields.

// A field that is always stored: an integer, a string, a registry line, a counted list of
// strings (a list box's lines) or a fixed number of strings.
template <class R, class M, class B>
struct PlainField {
    M R::*member;
    B bind;

    void Encode(const R& r, PayloadWriter& w) const { layout_detail::Put(w, r.*member); }
    void Decode(PayloadReader& rd, R& r) const { layout_detail::Get(rd, r.*member); }
    void Read(const Form& f, R& r) const { layout_detail::Read(f, bind, r.*member); }
    void Show(const R& r, Form& f) const { layout_detail::Show(f, bind, r.*member); }
    void Uses(std::vector<ControlUse>& out) const { layout_detail::Use<M>(out, bind); }
    void Sample(R& r, int seed) const {
        if constexpr (std::is_same_v<M, std::int32_t>) {
            layout_detail::SampleFor(bind, r.*member, seed, layout_detail::Defaults<R>().*member);
        } else {
            layout_detail::SampleFor(bind, r.*member, seed);
        }
    }
    constexpr bool TagsAscending(int& last) const { return last < 0; }
};

// An optional integer: the pair (tag, value) is stored only when the value differs from the
// member's initial value in the record struct.
template <class R, class M, class B>
struct TaggedField {
    std::int32_t tag;
    M R::*member;
    B bind;

    std::int32_t Default() const {
        return layout_detail::IntOf(layout_detail::Defaults<R>().*member);
    }
    void Encode(const R& r, PayloadWriter& w) const {
        w.PutTagged(tag, layout_detail::IntOf(r.*member), Default());
    }
    void Decode(PayloadReader& rd, R& r) const {
        layout_detail::IntOf(r.*member) = rd.TakeTagged(tag, Default());
    }
    void Read(const Form& f, R& r) const { layout_detail::Read(f, bind, r.*member); }
    // The page shows the default after its reset already.
    void Show(const R& r, Form& f) const {
        if (layout_detail::IntOf(r.*member) != Default()) layout_detail::Show(f, bind, r.*member);
    }
    void Uses(std::vector<ControlUse>& out) const { layout_detail::Use<M>(out, bind); }
    void Sample(R& r, int seed) const {
        if constexpr (std::is_same_v<M, std::int32_t>) {
            layout_detail::SampleFor(bind, r.*member, seed, Default());
        } else {
            layout_detail::SampleFor(bind, r.*member, seed);
        }
    }
    // Pairs stand in ascending tag order, or the reader skips the later ones.
    constexpr bool TagsAscending(int& last) const {
        const bool ok = tag > last;
        last = tag;
        return ok;
    }
};

// A flag-guarded group: 1 and the group's fields when the flag is set, or 0 alone.
template <class R, class B, class... Inner>
struct GuardedGroup {
    std::int32_t R::*flag;
    B bind;
    std::tuple<Inner...> inner;

    void Encode(const R& r, PayloadWriter& w) const {
        w.PutInt(r.*flag != 0 ? 1 : 0);
        if (r.*flag != 0) std::apply([&](const auto&... f) { (f.Encode(r, w), ...); }, inner);
    }
    void Decode(PayloadReader& rd, R& r) const {
        r.*flag = rd.GetInt();
        if (r.*flag != 0) std::apply([&](const auto&... f) { (f.Decode(rd, r), ...); }, inner);
    }
    void Read(const Form& f, R& r) const {
        layout_detail::Read(f, bind, r.*flag);
        std::apply([&](const auto&... g) { (g.Read(f, r), ...); }, inner);
    }
    void Show(const R& r, Form& f) const {
        layout_detail::Show(f, bind, r.*flag);
        if (r.*flag != 0) std::apply([&](const auto&... g) { (g.Show(r, f), ...); }, inner);
    }
    void Uses(std::vector<ControlUse>& out) const {
        layout_detail::Use<std::int32_t>(out, bind);
        std::apply([&](const auto&... g) { (g.Uses(out), ...); }, inner);
    }
    void Sample(R& r, int seed) const {
        r.*flag = 1;
        std::apply([&](const auto&... g) { (g.Sample(r, seed), ...); }, inner);
    }
    constexpr bool TagsAscending(int& last) const { return last < 0; }
};

// Fields that stand in the record only when an integer stored before them is 0 (`whenZero`)
// or only when it is not (`whenSet`). A page has the controls of both; the one not chosen keeps
// what it shows.
template <class R, class Zero, class Set>
struct BranchFields {
    std::int32_t R::*selector;
    Zero whenZero;  // std::tuple of fields
    Set whenSet;

    template <class Fn>
    void Chosen(const R& r, Fn&& fn) const {
        if (r.*selector != 0) {
            std::apply([&](const auto&... f) { (fn(f), ...); }, whenSet);
        } else {
            std::apply([&](const auto&... f) { (fn(f), ...); }, whenZero);
        }
    }
    template <class Fn>
    void Both(Fn&& fn) const {
        std::apply([&](const auto&... f) { (fn(f), ...); }, whenZero);
        std::apply([&](const auto&... f) { (fn(f), ...); }, whenSet);
    }
    void Encode(const R& r, PayloadWriter& w) const {
        Chosen(r, [&](const auto& f) { f.Encode(r, w); });
    }
    void Decode(PayloadReader& rd, R& r) const {
        Chosen(r, [&](const auto& f) { f.Decode(rd, r); });
    }
    void Read(const Form& form, R& r) const {
        Both([&](const auto& f) { f.Read(form, r); });
    }
    void Show(const R& r, Form& form) const {
        Chosen(r, [&](const auto& f) { f.Show(r, form); });
    }
    void Uses(std::vector<ControlUse>& out) const {
        Both([&](const auto& f) { f.Uses(out); });
    }
    void Sample(R& r, int seed) const {
        Both([&](const auto& f) { f.Sample(r, seed); });
    }
    constexpr bool TagsAscending(int& last) const { return last < 0; }
};

// A counted list of elements that are records of their own (an integer and a string, say),
// kept by the page beside its controls.
template <class R, class E, class ElementLayout>
struct ElementList {
    std::vector<E> R::*member;
    ElementLayout element;

    void Encode(const R& r, PayloadWriter& w) const {
        w.PutInt(static_cast<std::int32_t>((r.*member).size()));
        for (const E& e : r.*member) element.Encode(e, w);
    }
    void Decode(PayloadReader& rd, R& r) const {
        const std::int32_t count = rd.GetInt();
        (r.*member).clear();
        for (std::int32_t i = 0; i < count && !rd.exhausted(); ++i) {
            E e = element.Decode(rd);
            if (!rd.exhausted()) (r.*member).push_back(std::move(e));
        }
    }
    void Read(const Form&, R&) const {}
    void Show(const R&, Form&) const {}
    void Uses(std::vector<ControlUse>&) const {}
    void Sample(R& r, int seed) const {
        (r.*member).assign(2, E{});
        element.Sample((r.*member)[0], seed);
        element.Sample((r.*member)[1], seed + 1);
    }
    constexpr bool TagsAscending(int& last) const { return last < 0; }
};

// The trait-link tail that ends the record: the links the save works out from the record's
// unique building and unit (see RecordCodec's prepare step). Read from the end of the payload.
template <class R>
struct TraitTail {
    TraitLinkSlots R::*member;

    void Encode(const R& r, PayloadWriter& w) const {
        w.BeginTail();
        for (const auto& link : r.*member) {
            w.PutLink(link.has_value(), link ? link->kind : 0, link ? link->item : "",
                      link ? link->trait : "");
        }
        w.EndTail();
    }
    void Decode(PayloadReader& rd, R& r) const {
        r.*member = rd.TailLinkSlots().value_or(TraitLinkSlots{});
    }
    void Read(const Form&, R&) const {}
    void Show(const R&, Form&) const {}
    void Uses(std::vector<ControlUse>&) const {}
    void Sample(R& r, int seed) const {
        r.*member = {TraitLink{0, "BUILDING_" + std::to_string(seed), "TRAIT_B"},
                     TraitLink{1, "UNIT_" + std::to_string(seed), "TRAIT_U"}};
    }
    constexpr bool TagsAscending(int& last) const { return last < 0; }
};

// ---------------------------------------------------------------------------------------------
// Making fields.

template <class R, class M, class B>
constexpr PlainField<R, M, B> Field(M R::*member, B bind) {
    return {member, bind};
}
template <class R, class M, class B>
constexpr TaggedField<R, M, B> Tagged(std::int32_t tag, M R::*member, B bind) {
    return {tag, member, bind};
}
template <class R, class B, class... Inner>
constexpr GuardedGroup<R, B, Inner...> Guarded(std::int32_t R::*flag, B bind, Inner... inner) {
    return {flag, bind, {inner...}};
}
template <class R, class... Z, class... S>
constexpr BranchFields<R, std::tuple<Z...>, std::tuple<S...>> Branch(std::int32_t R::*selector,
                                                                     std::tuple<Z...> whenZero,
                                                                     std::tuple<S...> whenSet) {
    return {selector, whenZero, whenSet};
}
template <class R, class E, class L>
constexpr ElementList<R, E, L> Elements(std::vector<E> R::*member, L element) {
    return {member, element};
}
template <class R>
constexpr TraitTail<R> Tail(TraitLinkSlots R::*member) {
    return {member};
}

// The whole field sequence of one record struct.
template <class R, class... F>
struct Layout {
    std::tuple<F...> fields;

    template <class Fn>
    void Each(Fn&& fn) const {
        std::apply([&](const auto&... f) { (fn(f), ...); }, fields);
    }
    void Encode(const R& r, PayloadWriter& w) const {
        Each([&](const auto& f) { f.Encode(r, w); });
    }
    R Decode(PayloadReader& rd) const {
        R r{};
        Each([&](const auto& f) { f.Decode(rd, r); });
        return r;
    }
    void Read(const Form& form, R& r) const {
        Each([&](const auto& f) { f.Read(form, r); });
    }
    void Show(const R& r, Form& form) const {
        Each([&](const auto& f) { f.Show(r, form); });
    }
    std::vector<ControlUse> Uses() const {
        std::vector<ControlUse> out;
        Each([&](const auto& f) { f.Uses(out); });
        return out;
    }
    void Sample(R& r, int seed) const {
        Each([&](const auto& f) { f.Sample(r, seed); });
    }
    // Tagged pairs stand in ascending tag order and after every other field: the reader skips a
    // pair whose tag is lower than the one before, and takes a value that follows the pairs for
    // a pair when it equals a tag not stored.
    constexpr bool TagsAscending() const {
        int last = -1;
        bool ok = true;
        std::apply([&](const auto&... f) { ((ok = f.TagsAscending(last) && ok), ...); }, fields);
        return ok;
    }
};

template <class R, class... F>
constexpr Layout<R, F...> MakeLayout(F... fields) {
    return {{fields...}};
}

template <class R, class L>
R DecodeRecord(const L& layout, const RecordBlock& block) {
    PayloadReader reader(block);
    return layout.Decode(reader);
}

}  // namespace vela
