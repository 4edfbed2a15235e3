// A page: a dialog template (its controls by ID, in dialog units) and the handlers of its user
// actions. Pages never include Qt; the same page runs on widgets or on a ControlModel.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"

namespace vela {

class CProject;
class MessageSink;
struct Registries;

inline constexpr int kNoId = -1;  // a static label the program never addresses

struct ControlTemplate {
    int id = kNoId;
    ControlKind kind = ControlKind::Static;
    std::string_view caption;                  // label, button text, or the initial text of an edit
    int x = 0, y = 0, width = 0, height = 0;   // dialog units
    std::vector<std::string_view> items = {};  // fixed lines of a combo, list box or tab strip
    bool visible = true;
    bool enabled = true;
    bool defaultButton = false;
    int group = 0;  // radio buttons of one group exclude each other
};

struct DialogTemplate {
    int resource = 0;            // the dialog resource number
    std::string_view className;  // DLG_JianZhu, ...
    std::string_view caption;    // tab caption, or the window caption of the main window
    int width = 0, height = 0;   // dialog units
    std::string_view fontName;
    int fontPoints = 8;
    std::vector<ControlTemplate> controls;

    const ControlTemplate* Find(int id) const;
};

// Makes the headless form of a template: every control with an ID, in its initial state.
void BuildControlModel(const DialogTemplate& dialog, ControlModel& model);

enum class UserAction {
    Click,        // a button, check box or radio button was clicked (its state already changed)
    Select,       // the user picked a line of a combo box, list box or tab strip
    DoubleClick,  // the user double-clicked a line of a list box
};

// What a page may reach beyond its own controls.
class PageContext {
  public:
    virtual ~PageContext() = default;
    virtual CProject* project() = 0;
    virtual Registries& registries() = 0;
    virtual MessageSink& messages() = 0;
};

class Page {
  public:
    Page(const DialogTemplate& dialog, PageContext& context) : dialog_(dialog), context_(context) {}
    virtual ~Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    const DialogTemplate& dialog() const { return dialog_; }
    void Attach(Form& form) { form_ = &form; }
    Form& form() { return *form_; }
    bool attached() const { return form_ != nullptr; }

    // Puts every control back into its state after a reset.
    virtual void Reset() {}
    // Runs the handler of a user action. Setting controls from code never comes here.
    virtual void OnUserAction(int /*id*/, UserAction /*action*/, int /*line*/) {}

  protected:
    PageContext& context() { return context_; }

  private:
    const DialogTemplate& dialog_;
    PageContext& context_;
    Form* form_ = nullptr;
};

// The fourteen pages in tab order (index = record kind).
std::vector<std::unique_ptr<Page>> CreatePages(PageContext& context);

// The user's own actions on a form, as the user performs them: the control changes, then the
// page's handler runs. Used by the script runner; the widgets do the same through their signals.
void UserClick(Page& page, int id);
void UserSetChecked(Page& page, int id, bool checked);  // clicks only when the state differs
void UserPick(Page& page, int id, int line);
void UserDoubleClick(Page& page, int id, int line);

}  // namespace vela
