/*
 * Gives each of five resource numbers a dialog template with a fixed size and font. The class name
 * of each template comes from a switch on the resource number.
 */
#include "editor/pages/pages.h"

namespace vela {
namespace {

// Any number outside these five gives an empty class name.
std::string_view ClassName(int resource) {
    switch (resource) {
        case 131:
            return "DLG_QiGuan";
        case 134:
            return "DLG_KeJi";
        case 140:
            return "DLG_DanWei";
        case 141:
            return "DLG_ZhengCe";
        case 142:
            return "DLG_XinTiao";
    }
    return {};
}

}  // namespace

template <int Resource>
const DialogTemplate& PendingPage<Resource>::Template() {
    // Built on the first call and returned again by later calls for the same Resource.
    static const DialogTemplate dialog = {.resource = Resource,
                                          .className = ClassName(Resource),
                                          .width = 480,
                                          .height = 250,
                                          .fontName = "MS Shell Dlg",
                                          .fontPoints = 8};
    return dialog;
}

// Template is defined in this file, so these lines emit it for the five numbers that ClassName
// knows.
template class PendingPage<131>;
template class PendingPage<134>;
template class PendingPage<140>;
template class PendingPage<141>;
template class PendingPage<142>;

}  // namespace vela
