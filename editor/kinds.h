// The table of kinds: what each record kind is, its page, its save, show and rows.
#pragma once

#include <memory>
#include <string_view>

#include "store/kinds.h"

namespace vela {

// Every kind, in tab order: a kind's number is its line.
KindTable Kinds();

// The kind whose tab has `caption`; a number outside the table when none has.
RecordKind KindOf(std::string_view caption);

class Page;
class PageContext;
struct DialogTemplate;

// The page of `kind`, on its dialog template: the page's own controls, the combo boxes of its
// record's fields filled from the lists the kind's description gives.
std::unique_ptr<Page> CreatePage(RecordKind kind, PageContext& context);
const DialogTemplate& PageTemplate(RecordKind kind);

// Shows the record on its page: the page's reset, then the record's fields and the state the
// page keeps beside them, then the page's own follow-up.
void ShowRecordOnPage(Page& page, const KindSpec& spec, const RecordBlock& block);

}  // namespace vela
