#include "editor/pages/pages.h"

namespace vela {
namespace {

std::string_view ClassName(int resource) {
    switch (resource) {
        case 156:
            return "DLG_TiaoJian";
        case 157:
            return "DLG_TeXing";
    }
    return {};
}

}  // namespace

template <int Resource>
const DialogTemplate& PendingPage<Resource>::Template() {
    static const DialogTemplate dialog = {.resource = Resource,
                                          .className = ClassName(Resource),
                                          .width = 480,
                                          .height = 250,
                                          .fontName = "MS Shell Dlg",
                                          .fontPoints = 8};
    return dialog;
}

template class PendingPage<156>;
template class PendingPage<157>;

}  // namespace vela
