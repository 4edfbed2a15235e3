// The table of kinds: what each record kind is, its page, its save, show and rows.
#pragma once

#include "store/kinds.h"

namespace vela {

const KindTable& Kinds();

class Page;
// Shows the record on its page: the page's reset, then the record's fields and the state the
// page keeps beside them, then the page's own follow-up.
void ShowRecordOnPage(Page& page, const KindSpec& spec, const RecordBlock& block);

}  // namespace vela
